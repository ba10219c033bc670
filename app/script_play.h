#pragma once
// What a script's commands act on: the game on the headless backend, and the few moves they
// share (a touch, the clock, finding what is on screen).
#include <functional>
#include <memory>
#include <string>

#include "app/game_host.h"
#include "app/script_by_keys.h"
#include "app/script_line.h"
#include "app/script_runner.h"

namespace game {

struct ExpectationFailed {
  std::string what;
};

struct ScriptPlay {
  GameHost& host;
  ScriptOptions& options;
  qm::Engine& e;
  size_t saidChecked = 0;  // lines said before this one were read by an earlier expect said

  ScriptPlay(GameHost& h, ScriptOptions& o) : host(h), options(o), e(h.engine()) {}
  // When set, touches and code pad keys are played by the focus ring instead.
  std::unique_ptr<ByKeys> byKeys;

  [[noreturn]] static void failed(const std::string& what) { throw ExpectationFailed{what}; }

  // Each input is followed by delivery of its events.
  void step() { e.frame(0); }
  void touch(qm::TouchPhase p, float x, float y);
  void tap(float x, float y);
  // A key pressed and let go.
  void key(const std::string& name);
  void wait(double ms);

  std::shared_ptr<qm::Picture> findPicture(const std::string& suffix);
  // The topmost visible object that `match` picks, or null.
  qm::DisplayObject* topmostVisible(const std::function<bool(qm::DisplayObject&)>& match);
  static bool pathEndsWith(qm::DisplayObject& o, const std::string& suffix);
  void tapCentreOf(qm::DisplayObject& o);
  // Taps `key` (a digit, "clear" or "enter") of the code pad on screen.
  void tapPadKey(const std::string& key);
  bool textOnScreen(const std::string& text);
  // NAME (a plain relative name, checked before the run) in the shots folder, with `ext` when
  // it has none; a shots folder that cannot be made is a line that cannot be played.
  std::string pathIn(const std::string& name, const std::string& ext);
};

}  // namespace game
