#pragma once
// Plays a script (docs/scripts.md) against the real game on the headless backend: real
// touches and keys, a virtual clock, expectations checked as the script goes.
#include <iosfwd>
#include <string>

#include "app/game_host.h"

namespace game {

struct ScriptOptions {
  std::string shotsDir;  // shot and dump files go here (dump: relative paths only)
  float shotScale = 1;
};

enum ScriptResult { kScriptPassed = 0, kExpectationFailed = 1, kScriptUnreadable = 2 };

class ScriptRunner {
 public:
  ScriptRunner(GameHost& host, ScriptOptions options, std::ostream& err);
  // `name` appears in messages ("walkthrough.qms:12: ...").
  ScriptResult run(const std::string& text, const std::string& name);
  ScriptResult runFile(const std::string& path);

 private:
  struct Impl;
  GameHost& host_;
  ScriptOptions options_;
  std::ostream& err_;
};

// Splits a line into words; "quoted text" is one word. Returns false on an unclosed quote.
bool splitScriptLine(const std::string& line, std::vector<std::string>* words);

}  // namespace game
