#pragma once
// The focus ring: keyboard and gamepad play. It moves through what can be tapped on the
// screen in front of the player, found in the display tree (objects with touch handlers and
// the invisible spots objects declare), and taps it by a real touch at its centre through
// the same dispatch as a finger, so every rule, sound and gate runs as written.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/listeners.h"
#include "engine/port/draw_list.h"

namespace qm {

class Engine;

// One thing the ring can sit on: an object, or one spot of an object.
struct FocusTarget {
  std::shared_ptr<DisplayObject> object;  // the object, or the owner of the spot
  int spot = -1;                          // -1: the object itself
  Box box;                                // stage units, cut to the canvas
  Point at;                               // where a tap lands
  std::string label;
  bool drop = false;
};

// The touch id the ring's taps and drags use, apart from every finger's.
constexpr int kFocusTouchId = 90;
// The wheel's notch in content units: one turn of a dial, one step of a strip.
constexpr float kWheelNotch = 40;

// Key names the ring takes: Tab, Shift+Tab, the arrows, Return, space, KP_Enter, BackSpace,
// the digits and the keypad's (KP_0 ...).
bool isRingKey(const std::string& name);
// Every key name the engine knows: the ring's, and "back" (or "Escape", the same key).
const std::vector<std::string>& knownKeyNames();
// Every gamepad button name.
const std::vector<std::string>& buttonNames();
// A gamepad button's key (A: Return, B: back, the shoulders: Shift+Tab and Tab, the d-pad:
// the arrows), or "" for a button that means nothing here; nullptr for no such button.
const char* keyForButton(const std::string& button);

class FocusRing {
 public:
  explicit FocusRing(Engine& e) : engine_(e) {}

  // A key event; true when the ring took it (the key listeners then never see it).
  bool key(const std::string& name, const std::string& phase);
  // A real finger or click: the ring hides until the next key or button.
  void touched() { shown_ = false; }
  bool shown() const { return shown_; }
  // The wheel turned by `dy` (content units, positive: the content moves up) over a point.
  void wheel(float x, float y, float dy);
  // After events and frames: moves a ring that lost its target to the nearest one left.
  void refresh();

  // What can take the ring now, in reading order; `modal`: whether a modal object keeps it.
  std::vector<FocusTarget> targets(bool* modal = nullptr) const;
  // The target the ring is on, when it is still on screen and can be reached.
  bool current(FocusTarget* out) const;
  DisplayObject* focusedObject() const;
  bool carrying() const { return !carried_.expired(); }

  // Called whenever the ring moves to another target (for speech).
  using Listener = std::function<void(const FocusTarget&)>;
  int onChange(Listener l) { return listeners_.add(std::move(l)); }
  void removeListener(int id) { listeners_.remove(id); }

  // The ring, drawn above everything else when shown.
  void draw(DrawList& out) const;

 private:
  struct Id {
    std::weak_ptr<DisplayObject> object;
    int spot = -1;
    Box box;
  };
  using Shown = std::vector<std::weak_ptr<DisplayObject>>;
  // The targets, and every object in sight that claims the ring.
  std::vector<FocusTarget> collect(bool* modal, Shown* claiming) const;
  // Moves the ring onto a claiming object that came into sight since the last look.
  bool claim(const std::vector<FocusTarget>& all, Shown claiming);
  bool resolve(const Id& id, const std::vector<FocusTarget>& all, FocusTarget* out) const;
  void moveTo(const FocusTarget& t);
  void step(int by);
  void arrow(const std::string& dir);
  void activate(bool keypadEnter);
  bool shortcut(const std::string& key);
  void drop(const FocusTarget& spot);
  void tap(Point at);

  Engine& engine_;
  bool shown_ = false;
  Id current_;
  Point lastCentre_{-1, -1};
  std::weak_ptr<DisplayObject> carried_;
  Shown claimsSeen_;  // the claiming objects in sight at the last look
  float wheelSum_ = 0;
  Listeners<Listener> listeners_;
};

// A finger's path made by the engine for the keys: a touch that begins at the first point,
// moves through the rest and ends at the last, through the same dispatch as a finger.
void syntheticDrag(Engine& e, const std::vector<Point>& path);
// A turn of `degrees` (clockwise) about a centre, from the angle `fromDeg`, at radius r.
void syntheticTurn(Engine& e, Point centre, float r, float fromDeg, float degrees);

}  // namespace qm
