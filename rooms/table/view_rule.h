#pragma once
// What a tap on a room view does, as plain data (shared with the art tool). A rule holds when
// the touch ends inside its rectangle on its view and what it needs is there; it then plays
// the touch sound once and does everything it names, in this order: the items it uses go, the
// items it gives appear, the view changes, the named action runs.
#include <vector>

#include "rooms/table/hit_rect.h"

namespace game {

// What a rule needs before it acts.
enum class Need {
  Nothing,
  ItemSelected,          // the item is selected, in the bar or used up (its selection stays)
  ItemShownAndSelected,  // the item is in the bar (shown) and selected
  ItemHidden,            // the item is not in the bar
};

// The named actions a rule can run besides moving between views.
enum class Action {
  None,
  SlidePad,            // slide the code pad in
  OpenDial,            // open the room's dial over everything
  OpenSlider,          // open the room's strips
  OpenPanel,           // show the puzzle panel and its OK button
  ShowExit,            // the door opens at once (a key used on its lock)
  ShowAnswerText,      // show the room's answer text over the views
  GoToRememberedView,  // go back to the view the room last remembered
};

// goToView for "stay on this view".
constexpr int kStay = -1;

struct ViewRule {
  int view = 0;  // index into the room views, main view 0
  HitRect rect;
  Need need = Need::Nothing;
  const char* needItem = "";
  std::vector<const char*> uses;   // items hidden (used up); their selection stays as it was
  std::vector<const char*> gives;  // items shown in the bar
  int goToView = kStay;            // show this view, hiding the visible one
  Action action = Action::None;
  int remembers = kStay;  // this view becomes the one GoToRememberedView leads back to
  // What the focus ring says of the rectangle: a few words for the thing drawn inside it.
  const char* label = "";

  ViewRule labelled(const char* text) const {
    ViewRule r = *this;
    r.label = text;
    return r;
  }
};

// The three rules most rooms are made of.
inline ViewRule padRule(HitRect rect, int view = 0) {
  ViewRule r;
  r.view = view;
  r.rect = rect;
  r.action = Action::SlidePad;
  return r;
}
inline ViewRule actionRule(HitRect rect, Action action, int view = 0) {
  ViewRule r;
  r.view = view;
  r.rect = rect;
  r.action = action;
  return r;
}
inline ViewRule viewRule(int view, HitRect rect, int target) {
  ViewRule r;
  r.view = view;
  r.rect = rect;
  r.goToView = target;
  return r;
}

}  // namespace game
