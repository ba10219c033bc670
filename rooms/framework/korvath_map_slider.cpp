// The slider overlay: four side-by-side strips; a finger that starts on a strip holds it
// until lifted, sliding a movable strip up and down or lighting a fixed one.
#include <algorithm>
#include <memory>

#include "game/context.h"
#include "rooms/framework/korvath_map.h"

namespace game::Korvath_Map {

namespace {

// What one strip knows about the touch it holds.
struct StripHold {
  bool holding = false;
  int id = 0;
  float startY = 0;  // the strip's y when the touch began
};

struct Bounds {
  float top, bottom;
};

bool onStripTouch(qm::Picture& strip, bool movable, const Bounds& bounds, StripHold& hold,
                  qm::TouchEvent& e) {
  switch (e.phase) {
    case qm::TouchPhase::Began:
      engine().stage().setFocus(&strip, e.id);
      hold = {true, e.id, strip.y};
      if (!movable) strip.setHighlight(true);
      return true;
    case qm::TouchPhase::Moved:
      if (!hold.holding || hold.id != e.id) return false;
      if (strip.y >= bounds.top && strip.y <= bounds.bottom) {
        float y = std::clamp(hold.startY + (e.y - e.yStart), bounds.top, bounds.bottom);
        if (movable) strip.y = y;
      }
      return true;
    case qm::TouchPhase::Ended:
      if (!hold.holding || hold.id != e.id) return false;
      engine().stage().releaseFocus(e.id);
      hold.holding = false;
      if (!movable) strip.setHighlight(false);
      return true;
    case qm::TouchPhase::Cancelled:
      // Left open by the rules; treated as an end so nothing stays held or lit.
      if (hold.holding && hold.id == e.id) {
        engine().stage().releaseFocus(e.id);
        hold.holding = false;
        if (!movable) strip.setHighlight(false);
      }
      return true;
  }
  return false;
}

}  // namespace

qm::GroupPtr puzzleRect(const std::array<qm::PicturePtr, 4>& strips,
                        const std::array<bool, 4>& movable) {
  auto overlay = qm::newGroup();
  overlay->name = "slider overlay";
  // Taken once, from strip 1, and used for all four strips.
  const Bounds bounds{strips[0]->y - strips[0]->height, strips[0]->y + strips[0]->height};
  for (size_t k = 0; k < strips.size(); ++k) {
    const qm::PicturePtr& strip = strips[k];
    overlay->insert(strip);
    auto hold = std::make_shared<StripHold>();
    std::weak_ptr<qm::Picture> weak = strip;
    const bool canMove = movable[k];
    // Keys and the wheel slide the strip by the same handler, a short drag from a point of it.
    strip->focus.onKey = [canMove](const std::string& key, qm::Point at) {
      const bool up = key == "Up" || key == "WheelUp";
      if (!canMove || (!up && key != "Down" && key != "WheelDown")) return false;
      qm::syntheticDrag(engine(), {at, {at.x, at.y + (up ? -kStepUnits : kStepUnits)}});
      return true;
    };
    strip->focus.value = [weak] {
      auto self = weak.lock();
      return self ? self->y : 0.f;
    };
    strip->addTouchHandler([weak, canMove, bounds, hold](qm::TouchEvent& e) {
      auto self = weak.lock();
      return self ? onStripTouch(*self, canMove, bounds, *hold, e) : false;
    });
  }
  return overlay;
}

}  // namespace game::Korvath_Map
