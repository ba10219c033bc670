/*
 * Replays touches as key or gamepad presses on the engine's focus ring and records them as script
 * lines. The points of a touch gather in path_ until it ends; then the target under the first
 * point decides whether they become a tap, a carry to a bin or a run of value steps. All input to
 * the engine goes through press, which also writes it to out_; take hands those lines over and
 * leaves out_ empty.
 */
#include "app/script_by_keys.h"

#include <cmath>

#include "app/script_play.h"
#include "rooms/framework/korvath_map.h"

namespace game {

namespace {

// Inside, edges excluded: a room's rectangles leave out their edges, so a touch on one of
// them does nothing.
bool inside(const qm::Box& b, qm::Point p) {
  return p.x > b.x && p.x < b.x + b.w && p.y > b.y && p.y < b.y + b.h;
}

// The box is not compared, so a target whose box has moved still counts as the same one.
bool same(const qm::FocusTarget& a, const qm::FocusTarget& b) {
  return a.object == b.object && a.spot == b.spot;
}

std::string point(qm::Point p) {
  return "(" + std::to_string(static_cast<int>(p.x)) + ", " +
         std::to_string(static_cast<int>(p.y)) + ")";
}

// Null for a key outside the map, such as a digit or BackSpace; on a gamepad padKey reaches those
// by the ring instead.
const char* buttonFor(const std::string& key) {
  static const char* kMap[][2] = {
      {"Tab", "RightShoulder"}, {"Shift+Tab", "LeftShoulder"},
      {"Return", "A"},          {"back", "B"},
      {"Left", "DPadLeft"},     {"Right", "DPadRight"},
      {"Up", "DPadUp"},         {"Down", "DPadDown"},
  };
  for (auto& m : kMap)
    if (key == m[0]) return m[1];
  return nullptr;
}

}  // namespace

// A frame runs between down and up and another after, before ringTo and turnTo read the focus or
// the value again. The recorded line has the form the key and button commands take.
void ByKeys::press(const std::string& key) {
  if (gamepad_) {
    const char* b = buttonFor(key);
    if (!b) ScriptPlay::failed("a gamepad has no key " + key);
    e_.button(b, "down");
    e_.frame(0);
    e_.button(b, "up");
    out_ += std::string("button ") + b + "\n";
  } else {
    e_.key(key, "down");
    e_.frame(0);
    e_.key(key, "up");
    out_ += "key " + key + "\n";
  }
  e_.frame(0);
}

bool ByKeys::targetAt(qm::Point p, bool drops, qm::FocusTarget* out) const {
  bool found = false;
  for (const qm::FocusTarget& t : e_.focus().targets()) {
    if (t.drop != drops || !inside(t.box, p)) continue;
    // out is read only once found is true, so it may come in unset. A 10 by 10 target within a 100
    // by 50 one wins, 100 against 5000; of equal areas the first stays.
    if (!found || t.box.w * t.box.h < out->box.w * out->box.h) *out = t;
    found = true;
  }
  return found;
}

void ByKeys::ringTo(const std::function<bool(const qm::FocusTarget&)>& pick,
                    const std::string& what) {
  qm::FocusTarget now;
  if (e_.focus().shown() && e_.focus().current(&now) && pick(now)) return;
  auto all = e_.focus().targets();
  // at stays -1 while the ring is hidden or on none of the targets, which the step counts below
  // take as starting from nowhere.
  int at = -1, goal = -1, n = static_cast<int>(all.size());
  for (int i = 0; i < n; ++i) {
    if (e_.focus().shown() && e_.focus().current(&now) && same(all[i], now)) at = i;
    if (goal < 0 && pick(all[i])) goal = i;
  }
  if (goal < 0) ScriptPlay::failed("the focus ring cannot reach " + what);
  // From nowhere, Tab starts at the first and Shift+Tab at the last.
  int forward = at < 0 ? goal + 1 : (goal - at + n) % n;
  int backward = at < 0 ? n - goal : (at - goal + n) % n;
  // With five targets, at 1 and goal 4, forward is (4 - 1 + 5) % 5 = 3 and backward (1 - 4 + 5) %
  // 5 = 2, so Shift+Tab is taken.
  const std::string key = forward <= backward ? "Tab" : "Shift+Tab";
  for (int i = 0; i <= n; ++i) {
    press(key);
    if (e_.focus().current(&now) && pick(now)) return;
  }
  ScriptPlay::failed("Tab never brought the focus ring to " + what);
}

void ByKeys::touch(qm::TouchPhase phase, float x, float y) {
  played_ = true;
  if (phase == qm::TouchPhase::Began) path_.clear();
  path_.push_back({x, y});
  if (phase == qm::TouchPhase::Ended || phase == qm::TouchPhase::Cancelled) gesture();
}

void ByKeys::gesture() {
  const qm::Point from = path_.front(), to = path_.back();
  qm::FocusTarget t;
  if (!targetAt(from, false, &t)) {
    // A touch on nothing that acts: the ring has nothing to go to, and nothing happens
    // either way (the script's expectations say so).
    out_ += "# (nothing there for the ring)\n";
    return;
  }
  ringTo([&](const qm::FocusTarget& c) { return same(c, t); }, "what lies at " + point(from));
  const float moved = std::hypot(to.x - from.x, to.y - from.y);
  if (moved < 1) {
    press("Return");
    return;
  }
  if (t.spot < 0 && t.object->focus.carried) {
    press("Return");
    qm::FocusTarget bin;
    if (!targetAt(to, true, &bin)) ScriptPlay::failed("no bin at " + point(to));
    ringTo([&](const qm::FocusTarget& c) { return c.drop && inside(c.box, to); },
           "the bin at " + point(to));
    press("Return");
    return;
  }
  if (t.spot < 0 && t.object->kind() == qm::Kind::Circle) {
    // The angle the finger went round the ring's centre, step by step.
    const qm::Point c = t.object->worldPosition();
    double swept = 0;
    for (size_t i = 1; i < path_.size(); ++i) {
      double a = std::atan2(path_[i - 1].y - c.y, path_[i - 1].x - c.x);
      double b = std::atan2(path_[i].y - c.y, path_[i].x - c.x);
      // atan2 jumps between 180 and -180 degrees: from 170 to -170 the difference is -340, and
      // adding 360 gives the 20 that was swept. Neighbouring points must therefore lie less than
      // half a turn apart.
      double d = b - a;
      while (d > M_PI) d -= 2 * M_PI;
      while (d < -M_PI) d += 2 * M_PI;
      swept += d * 180 / M_PI;
    }
    turnTo(t, swept, Korvath_Map::kNotchDegrees, "Right", "Left");
    return;
  }
  turnTo(t, to.y - from.y, Korvath_Map::kStepUnits, "Down", "Up");
}

void ByKeys::turnTo(const qm::FocusTarget& t, float by, float notch, const char* more,
                    const char* less) {
  if (!t.object->focus.value) ScriptPlay::failed("the keys cannot drag what lies there");
  const float goal = t.object->focus.value() + by;
  // Notch by notch until the next one would overshoot the place the finger left it.
  for (int i = 0; i < 100; ++i) {
    // Read again before each press. With a goal of 25, a value of 0 and presses of 10, what is
    // left goes 25, 15, 5, and 5 is half a notch, so two presses do it.
    const float left = goal - t.object->focus.value();
    if (std::fabs(left) <= notch / 2) return;
    press(left > 0 ? more : less);
  }
  ScriptPlay::failed("the keys never brought it to where the finger did");
}

void ByKeys::padKey(const std::string& key) {
  played_ = true;
  if (!gamepad_) {
    press(key == "clear" ? "BackSpace" : key == "enter" ? "Return" : key);
    return;
  }
  // A gamepad has no digits: the ring goes to the pad's key.
  const std::string shortcut = key == "clear" ? "BackSpace" : key == "enter" ? "Return" : key;
  ringTo(
      [&](const qm::FocusTarget& c) { return c.spot < 0 && c.object->focus.shortcut == shortcut; },
      "the code pad's key " + key);
  press("Return");
}

void ByKeys::key(const std::string& name) {
  played_ = true;
  press(name == "Escape" ? "back" : name);
}

std::string ByKeys::take(bool* played) {
  *played = played_;
  played_ = false;
  std::string lines;
  lines.swap(out_);
  return lines;
}

}  // namespace game
