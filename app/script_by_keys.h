#pragma once
// Plays a script's touches by the focus ring instead: every tap becomes the Tab presses that
// bring the ring onto what the finger would have touched and an Enter; a drag of a sorting
// item, a finger round a dial and a slide of a strip become the keys that do the same. It
// writes the script it played, the touch lines replaced by those keys, so a touch script
// turns into a keyboard-only (or gamepad-only) one that plays on its own.
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace game {

class ByKeys {
 public:
  // `gamepad`: buttons instead of keys (the shoulders for Tab, A for Enter, the d-pad, B).
  ByKeys(qm::Engine& e, bool gamepad) : e_(e), gamepad_(gamepad) {}

  // A phase of a touch the script asked for; the keys go in when it ends. Fails (throws
  // ExpectationFailed) when the ring cannot reach what the touch would.
  void touch(qm::TouchPhase phase, float x, float y);
  // A code pad key ("0" to "9", "clear", "enter") the script asked for.
  void padKey(const std::string& key);
  // A key the script pressed itself (the back key).
  void key(const std::string& name);
  // The lines pressed since the last call, and whether the ring played anything (a touch
  // that begins or moves presses nothing yet).
  std::string take(bool* played);

 private:
  void press(const std::string& key);
  // Tab (or Shift+Tab, whichever is fewer presses) until the ring is on a target `pick` takes.
  void ringTo(const std::function<bool(const qm::FocusTarget&)>& pick, const std::string& what);
  // The smallest target holding the point.
  bool targetAt(qm::Point p, bool drops, qm::FocusTarget* out) const;
  void gesture();
  // Presses `more` or `less` until the target's value has moved `by`, give or take half a
  // notch.
  void turnTo(const qm::FocusTarget& t, float by, float notch, const char* more, const char* less);

  qm::Engine& e_;
  bool gamepad_;
  std::vector<qm::Point> path_;  // the touch in progress
  std::string out_;
  bool played_ = false;
};

}  // namespace game
