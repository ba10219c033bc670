#pragma once
// The root of the display tree and the touch dispatch: topmost first, handlers in turn
// until one claims, focus capture, hidden objects take nothing.
#include <map>
#include <memory>
#include <set>

#include "engine/display.h"

namespace qm {

class Stage {
 public:
  Stage();
  // Layers, bottom to top: scenes, overlays (dial overlay, advert stand-ins), alerts, debug.
  Group& root() { return *root_; }
  Group& scenes() { return *scenes_; }
  Group& overlays() { return *overlays_; }
  Group& alerts() { return *alerts_; }
  Group& debug() { return *debug_; }
  GroupPtr scenesPtr() { return scenes_; }
  GroupPtr overlaysPtr() { return overlays_; }

  void setFocus(DisplayObject* obj, int touchId);
  void releaseFocus(int touchId);
  DisplayObject* focusOf(int touchId) const;

  // Delivers one phase of a touch. A touch that begins off the canvas (in a window's margin)
  // is ignored to its end; a touch point off the canvas hits nothing; a touch that holds
  // focus still follows the finger there.
  void dispatchTouch(TouchPhase phase, int id, float x, float y);

 private:
  // Marks the button that `target` is or belongs to as pressed; false when it is none.
  bool press(int touchId, DisplayObject& target);
  void unpress(int touchId);
  struct Press {
    std::weak_ptr<DisplayObject> button, target;
  };
  std::map<int, Press> pressed_;
  GroupPtr root_, scenes_, overlays_, alerts_, debug_;
  std::map<int, std::weak_ptr<DisplayObject>> focus_;
  std::map<int, Point> starts_;
  std::set<int> offCanvas_;  // touches that began off the canvas
};

// The visible objects with handlers under a stage point, topmost first.
std::vector<ObjectPtr> hitList(Group& root, float x, float y);

}  // namespace qm
