#pragma once
// The rules a room view's taps follow, as plain data (shared with the art tool).
#include <string>

#include "rooms/framework/hit_rect.h"

namespace game {

// What a tap on a room view does when it ends inside `rect` and the condition holds.
struct ViewRule {
  enum class When { Always, ItemHidden, ItemShownAndSelected };
  int view = 0;  // index into the room views, main view 0
  HitRect rect;
  When when = When::Always;
  std::string item;       // the pickup item the condition and the actions name
  int goToView = -1;      // show this view (hiding the visible one)
  bool slidePad = false;  // slide the code pad in
  bool pickUp = false;    // show the item in its slot
  bool useItem = false;   // hide the item (used)
  int custom = -1;        // a family's own action (customAction)
};

// The two rules most rooms are made of: a rectangle that slides the code pad in, and one that
// runs a family's own action.
inline ViewRule padRule(HitRect rect, int view = 0) {
  ViewRule r;
  r.view = view;
  r.rect = rect;
  r.slidePad = true;
  return r;
}
inline ViewRule actionRule(HitRect rect, int custom, int view = 0) {
  ViewRule r;
  r.view = view;
  r.rect = rect;
  r.custom = custom;
  return r;
}

// A rectangle that leads to another view.
inline ViewRule viewRule(int view, HitRect rect, int target) {
  ViewRule r;
  r.view = view;
  r.rect = rect;
  r.goToView = target;
  return r;
}

}  // namespace game
