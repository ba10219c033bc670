#pragma once
// The display tree: pictures, groups and shapes in content units of the 320x480 canvas.
// Objects are shared_ptr-owned by their parent group; asynchronous work (tweens, timers) keeps
// only weak references, so nothing outlives what it points at.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace qm {

class Group;
class DisplayObject;
class PictureHandle;

enum class TouchPhase { Began, Moved, Ended, Cancelled };
const char* phaseName(TouchPhase p);

struct TouchEvent {
  TouchPhase phase = TouchPhase::Began;
  int id = 0;          // which finger
  float x = 0, y = 0;  // current point, content units
  float xStart = 0, yStart = 0;
  DisplayObject* target = nullptr;  // the object whose handler is being called
};

// Returns true to claim the event: no object beneath gets it.
using TouchHandler = std::function<bool(TouchEvent&)>;

enum class Kind { Picture, Group, Rect, RoundedRect, Circle, Polygon, Text };

// How the focus ring (engine/focus.h) treats an object.
enum class FocusMode {
  Auto,   // a target when it has touch handlers
  Skip,   // never a target; lets the ring through to what lies beneath
  Cover,  // never a target; hides the targets beneath it (a modal dimmer, a pad's back)
};

// An invisible focus target on an object: a hit rectangle that does something there, or a
// place an item can be dropped. Stage units.
struct FocusSpot {
  Box box;
  std::string label;
  bool drop = false;  // reached only while an item is carried
  // Where a tap lands, when the middle of the box is not the place (an earlier rectangle
  // there takes the tap first); x < 0: anywhere in the box that a touch reaches.
  Point at{-1, -1};
};

// What the keyboard and gamepad need to know about an object beyond its touch handlers.
struct FocusTraits {
  FocusMode mode = FocusMode::Auto;
  // While it shows, nothing drawn beneath it takes the ring (an open panel): the ring keeps
  // to it and what lies above it, and moves into it when it opens over the ring.
  bool modal = false;
  // A key that taps the object wherever the ring is ("1", "BackSpace"), while it can be
  // reached.
  std::string shortcut;
  // Enter takes the object up; the ring then moves between drop spots and Enter drops it
  // there, by a drag from the object to the spot's centre.
  bool carried = false;
  // It takes the ring as it comes into sight while the ring shows (a room's open door), so
  // Enter takes it at once; not while the ring is hidden, nor when it shows under something
  // that keeps the ring (an alert, the code pad, a dial) or while an item is carried.
  bool claimsRing = false;
  // A key given to the object while it has the ring ("Left", "Right", "Up", "Down"), or the
  // wheel turned over it ("WheelUp", "WheelDown"); `at` is a stage point on the object where
  // a touch reaches it. True: it used the key.
  std::function<bool(const std::string& key, Point at)> onKey;
  // What those keys change, as a number (a ring's angle, a strip's height): for whatever
  // tells the player or plays by keys.
  std::function<float()> value;
  // Invisible targets on the object; an object with spots is no target itself.
  std::function<std::vector<FocusSpot>()> spots;
};
const char* kindName(Kind k);

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  explicit DisplayObject(Kind k) : kind_(k) {}
  virtual ~DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  Kind kind() const { return kind_; }

  // Position of the anchor point in the parent's coordinates.
  float x = 0, y = 0;
  float width = 0, height = 0;
  float anchorX = 0.5f, anchorY = 0.5f;
  float rotation = 0;  // degrees, clockwise on screen
  float alpha = 1;
  bool visible = true;
  Color fill{1, 1, 1, 1};
  Color stroke{0, 0, 0, 0};
  float strokeWidth = 0;
  bool additive = false;
  float exposure = 0;  // highlight: 0 normal, 1.2 highlighted
  std::string name;    // free label, shown in dumps
  // What the object is to a player ("Play", "Hint", "Key 7"): said when it takes the focus
  // ring. Empty: the name stands in.
  std::string label;
  FocusTraits focus;
  // Drawn in a window's margins too (room pictures and backdrops overhang the canvas on
  // purpose); everything else is cut off at the canvas edge.
  bool bleed = false;
  // A button or key: drawn darker while a finger that began on it rests on it. The stage
  // sets `pressed`; it changes nothing about how touches are dispatched.
  bool pressable = false;
  bool pressed = false;

  void setHighlight(bool on) { exposure = on ? 1.2f : 0.f; }
  bool highlighted() const { return exposure > 0; }

  // Handlers are called in the order added; the first that claims stops the dispatch.
  int addTouchHandler(TouchHandler h);
  void removeTouchHandler(int id);
  void clearTouchHandlers() { handlers_.clear(); }
  bool hasTouchHandlers() const { return !handlers_.empty(); }
  bool dispatchTouch(TouchEvent& e);

  Group* parent() const { return parent_; }
  // Detaches from the parent; the object is gone once nothing else holds it.
  void removeSelf();
  // Visible itself and through every ancestor up to the root.
  bool effectivelyVisible() const;
  // Top-left of the unrotated bounds, in content (stage) coordinates.
  Point worldOrigin() const;
  Point worldPosition() const;  // the anchor point in stage coordinates
  // Whether a stage point hits this object (a circle by radius, everything else by bounds).
  virtual bool hits(float sx, float sy) const;
  bool removed() const { return removed_; }

 protected:
  friend class Group;
  Kind kind_;
  Group* parent_ = nullptr;
  bool removed_ = false;
  struct Entry {
    int id;
    TouchHandler fn;
  };
  std::vector<Entry> handlers_;
  int nextHandler_ = 1;
};

using ObjectPtr = std::shared_ptr<DisplayObject>;

class Group : public DisplayObject {
 public:
  Group() : DisplayObject(Kind::Group) { anchorX = anchorY = 0; }
  void insert(ObjectPtr child);
  void insertAt(size_t index, ObjectPtr child);
  void remove(DisplayObject* child);
  void clear();
  const std::vector<ObjectPtr>& children() const { return children_; }
  bool hits(float, float) const override { return false; }
  // When set, children are drawn clipped to this box (stage coordinates), and, unless
  // clipTouches is off, only touches inside it reach them.
  bool clip = false;
  bool clipTouches = true;
  Box clipBox;

 private:
  std::vector<ObjectPtr> children_;
};
using GroupPtr = std::shared_ptr<Group>;

class Picture : public DisplayObject {
 public:
  Picture(std::string path, float w, float h);
  const std::string& path() const { return path_; }
  const std::shared_ptr<PictureHandle>& handle() const { return handle_; }
  void setHandle(std::shared_ptr<PictureHandle> h) { handle_ = std::move(h); }
  // The file's picture reaches this far above and below the object's box (content units):
  // drawn there, never hit there. Width, height and anchor stay those of the box.
  float overdrawTop = 0, overdrawBottom = 0;

 private:
  std::string path_;
  std::shared_ptr<PictureHandle> handle_;  // keeps the texture alive while this picture exists
};
using PicturePtr = std::shared_ptr<Picture>;

class Shape : public DisplayObject {
 public:
  explicit Shape(Kind k) : DisplayObject(k) {}
  float cornerRadius = 0;     // rounded rectangles
  float radius = 0;           // circles
  std::vector<Point> points;  // polygons, relative to the anchor point
  bool hits(float sx, float sy) const override;
};
using ShapePtr = std::shared_ptr<Shape>;

class Text : public DisplayObject {
 public:
  Text(std::string text, float fontSize, bool bold);
  std::string text;
  float fontSize;
  bool bold;
  float wrapWidth = 0;  // 0: one line; otherwise lines are wrapped to this width and centred
  // When set, a line wider than this is drawn smaller so that it fits (fonts differ in width
  // between platforms; a headline must never run off the screen).
  float fitWidth = 0;
};
using TextPtr = std::shared_ptr<Text>;

// Factories. Each returns an object positioned at (x, y) with the default centre anchor.
PicturePtr newPicture(const std::string& path, float w, float h, float x = 0, float y = 0);
GroupPtr newGroup();
ShapePtr newRect(float x, float y, float w, float h, Color fill);
ShapePtr newRoundedRect(float x, float y, float w, float h, float r, Color fill);
ShapePtr newCircle(float x, float y, float r, Color fill);
ShapePtr newPolygon(float x, float y, std::vector<Point> points, Color fill);
TextPtr newText(const std::string& text, float x, float y, float size, bool bold = false,
                Color color = {0, 0, 0, 1});

// Depth-first walk, parents before children, in drawing order.
void walk(DisplayObject& root, const std::function<void(DisplayObject&, int depth)>& fn,
          int depth = 0);

}  // namespace qm
