#pragma once
// Plays a script (docs/scripts.md) against the real game on the headless backend: real
// touches and keys, a virtual clock, expectations checked as the script goes.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/game_host.h"

namespace game {

struct ScriptOptions {
  std::string shotsDir;  // shot and dump files go here (dump: relative paths only)
  float shotScale = 1;
  // When set, the touches are played by the focus ring's keys (or a gamepad's buttons) and the
  // script so played is written here (app/script_by_keys.h).
  std::string byKeysOut;
  bool byGamepad = false;
};

enum ScriptResult { kScriptPassed = 0, kExpectationFailed = 1, kScriptUnreadable = 2 };

class ScriptRunner {
 public:
  ScriptRunner(GameHost& host, ScriptOptions options, std::ostream& err);
  // `name` appears in messages ("walkthrough.qms:12: ...").
  // Every line is checked first: a line that cannot be read is exit 2 before anything plays.
  ScriptResult run(const std::string& text, const std::string& name);
  ScriptResult runFile(const std::string& path);

 private:
  GameHost& host_;
  ScriptOptions options_;
  std::ostream& err_;
};

// Reads a script file (or a pipe): text of at most kMaxScriptBytes. False, with the reason,
// for a folder, a file that cannot be opened or read, one that holds NUL bytes, or one past
// the limit.
constexpr size_t kMaxScriptBytes = size_t{64} << 20;
bool readScriptFile(const std::string& path, std::string* text, std::string* why);

// Checks every line of a script without playing it: false, with the first line that cannot be
// read and why, written to `err`.
bool checkScript(const std::string& text, const std::string& name, std::ostream& err);

}  // namespace game
