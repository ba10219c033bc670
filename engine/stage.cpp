#include "engine/stage.h"

#include <cmath>

namespace qm {

Stage::Stage()
    : root_(newGroup()),
      scenes_(newGroup()),
      overlays_(newGroup()),
      alerts_(newGroup()),
      debug_(newGroup()) {
  root_->insert(scenes_);
  root_->insert(overlays_);
  root_->insert(alerts_);
  root_->insert(debug_);
}

static void collect(Group& g, float x, float y, std::vector<ObjectPtr>& out) {
  if (!g.visible) return;
  const auto& kids = g.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    const ObjectPtr& c = *it;
    if (!c->visible) continue;
    if (c->kind() == Kind::Group) {
      auto& sub = static_cast<Group&>(*c);
      if (sub.clip && sub.clipTouches && !sub.clipBox.contains(x, y)) {
        if (sub.hasTouchHandlers() && sub.hits(x, y)) out.push_back(c);
        continue;
      }
      collect(sub, x, y, out);
      if (sub.hasTouchHandlers() && sub.hits(x, y)) out.push_back(c);
    } else if (c->hasTouchHandlers() && c->hits(x, y)) {
      out.push_back(c);
    }
  }
}

std::vector<ObjectPtr> hitList(Group& root, float x, float y) {
  std::vector<ObjectPtr> out;
  collect(root, x, y, out);
  return out;
}

void Stage::setFocus(DisplayObject* obj, int touchId) {
  if (!obj) {
    focus_.erase(touchId);
    return;
  }
  focus_[touchId] = obj->shared_from_this();
}

void Stage::releaseFocus(int touchId) {
  focus_.erase(touchId);
}

DisplayObject* Stage::focusOf(int touchId) const {
  auto it = focus_.find(touchId);
  if (it == focus_.end()) return nullptr;
  auto p = it->second.lock();
  return p ? p.get() : nullptr;
}

void Stage::dispatchTouch(TouchPhase phase, int id, float x, float y) {
  if (phase == TouchPhase::Began) {
    focus_.erase(id);
    unpress(id);
    // A touch that begins off the canvas, in a window's margin, is not a touch on the game:
    // the margins show only pictures that overhang the canvas, and nothing there is meant to
    // be tapped. Nothing gets any of its phases, wherever the finger goes after.
    if (!kCanvas.contains(x, y)) {
      offCanvas_.insert(id);
      starts_.erase(id);
      return;
    }
    offCanvas_.erase(id);
    starts_[id] = {x, y};
  } else if (offCanvas_.count(id)) {
    if (phase != TouchPhase::Moved) offCanvas_.erase(id);
    return;
  }
  Point start = starts_.count(id) ? starts_[id] : Point{x, y};
  TouchEvent e;
  e.phase = phase;
  e.id = id;
  e.x = x;
  e.y = y;
  e.xStart = start.x;
  e.yStart = start.y;

  auto it = focus_.find(id);
  if (it != focus_.end()) {
    auto holder = it->second.lock();
    if (holder && !holder->removed()) {
      holder->dispatchTouch(e);
    } else {
      focus_.erase(id);  // the holder is gone: the rest of the touch goes nowhere
    }
  } else if (kCanvas.contains(x, y)) {
    // Off the canvas nothing is hit: what lies there (a parked code pad, say) is not on the
    // screen, even where a wide window's margin would show that spot.
    auto hits = hitList(*root_, x, y);
    bool pressing = phase == TouchPhase::Began;
    for (auto& obj : hits) {
      if (!obj->effectivelyVisible()) continue;  // hidden by an earlier handler
      // The first button the touch reaches looks pressed, whether or not it claims it.
      if (pressing && press(id, *obj)) pressing = false;
      if (obj->dispatchTouch(e)) break;
      // A handler that took focus owns the touch from here on.
      if (focus_.count(id)) break;
    }
  }
  if (phase == TouchPhase::Moved) {
    auto held = pressed_.find(id);
    if (held != pressed_.end()) {
      auto button = held->second.button.lock();
      auto target = held->second.target.lock();
      DisplayObject* holder = focusOf(id);
      if (holder && holder != target.get()) {
        unpress(id);  // something else took the touch over (a scroll view, say)
      } else if (button && target) {
        button->pressed = target->effectivelyVisible() && target->hits(x, y);
      }
    }
  }
  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
    focus_.erase(id);
    starts_.erase(id);
    unpress(id);
  }
}

bool Stage::press(int touchId, DisplayObject& target) {
  // The button is the object that took the touch, or the nearest group holding it that is
  // marked as one (a button drawn as a frame and a label).
  for (DisplayObject* o = &target; o; o = o->parent()) {
    if (!o->pressable) continue;
    o->pressed = true;
    pressed_[touchId] = {o->shared_from_this(), target.shared_from_this()};
    return true;
  }
  return false;
}

void Stage::unpress(int touchId) {
  auto it = pressed_.find(touchId);
  if (it == pressed_.end()) return;
  if (auto button = it->second.button.lock()) button->pressed = false;
  pressed_.erase(it);
}

}  // namespace qm
