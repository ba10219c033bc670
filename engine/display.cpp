/*
 * Keeps the display tree consistent and answers questions about it: who gets a touch, where an
 * object lies on the stage, and whether a point hits it. Groups own their children through
 * shared_ptr, while a child has only a raw pointer to its parent, so insertAt(), remove() and
 * clear() update both sides together with the removed_ flag. Stage positions are found on demand
 * by adding offsets up the parent chain, so moving a group needs no update of its children.
 */
#include "engine/display.h"

#include <algorithm>
#include <cmath>

namespace qm {

const char* phaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began:
      return "began";
    case TouchPhase::Moved:
      return "moved";
    case TouchPhase::Ended:
      return "ended";
    case TouchPhase::Cancelled:
      return "cancelled";
  }
  return "?";
}

const char* kindName(Kind k) {
  switch (k) {
    case Kind::Picture:
      return "picture";
    case Kind::Group:
      return "group";
    case Kind::Rect:
      return "rect";
    case Kind::RoundedRect:
      return "roundedRect";
    case Kind::Circle:
      return "circle";
    case Kind::Polygon:
      return "polygon";
    case Kind::Text:
      return "text";
  }
  return "?";
}

int DisplayObject::addTouchHandler(TouchHandler h) {
  int id = nextHandler_++;
  handlers_.push_back({id, std::move(h)});
  return id;
}

void DisplayObject::removeTouchHandler(int id) {
  handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                 [id](const Entry& e) { return e.id == id; }),
                  handlers_.end());
}

bool DisplayObject::dispatchTouch(TouchEvent& e) {
  // A snapshot: handlers added or removed by a handler take effect from the next event.
  auto snapshot = handlers_;
  // A handler may remove this object and drop its last owner; the extra reference keeps it alive
  // until the loop has read removed_. This requires the object to be owned by a shared_ptr
  // already.
  auto keep = shared_from_this();
  for (auto& h : snapshot) {
    e.target = this;
    if (h.fn(e)) return true;
    // Once a handler has detached the object, its remaining handlers are skipped, and the event
    // still counts as unclaimed.
    if (removed_) break;
  }
  return false;
}

void DisplayObject::removeSelf() {
  if (parent_) parent_->remove(this);
}

bool DisplayObject::effectivelyVisible() const {
  for (const DisplayObject* o = this; o; o = o->parent_) {
    if (!o->visible) return false;
  }
  return !removed_;
}

Point DisplayObject::worldPosition() const {
  Point p{x, y};
  // Only the x and y of the ancestors count: a group's rotation and anchor do not move its
  // children.
  for (const Group* g = parent_; g; g = g->parent()) {
    p.x += g->x;
    p.y += g->y;
  }
  return p;
}

Point DisplayObject::worldOrigin() const {
  Point p = worldPosition();
  // With the default centre anchor, a 100x50 object at (160, 240) has its top-left corner at (110,
  // 215).
  return {p.x - anchorX * width, p.y - anchorY * height};
}

bool DisplayObject::hits(float sx, float sy) const {
  Point o = worldOrigin();
  return Box{o.x, o.y, width, height}.contains(sx, sy);
}

bool Shape::hits(float sx, float sy) const {
  if (kind() == Kind::Circle) {
    // The circle lies around the anchor point itself, whatever anchorX and anchorY say, as the
    // drawing code has it. Squared distances avoid a root, and the edge counts as a hit.
    Point c = worldPosition();
    float dx = sx - c.x, dy = sy - c.y;
    return dx * dx + dy * dy <= radius * radius;
  }
  return DisplayObject::hits(sx, sy);
}

void Group::insert(ObjectPtr child) {
  insertAt(children_.size(), std::move(child));
}

void Group::insertAt(size_t index, ObjectPtr child) {
  if (!child) return;
  // Must come before the two assignments below, because remove() clears parent_ and sets removed_.
  if (child->parent_) child->parent_->remove(child.get());
  child->parent_ = this;
  child->removed_ = false;
  // Clamped after the removal, since the old parent may be this very group. Inserting the first of
  // three children again asks for index 3, but only two are left by now, so it lands at 2, on top.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<long>(index), std::move(child));
}

void Group::remove(DisplayObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const ObjectPtr& c) { return c.get() == child; });
  if (it == children_.end()) return;
  ObjectPtr keep = *it;  // the child may be the one running this call
  children_.erase(it);
  keep->parent_ = nullptr;
  keep->removed_ = true;
}

void Group::clear() {
  // The list is emptied first, so the group holds no children by the time they are marked and
  // released.
  auto old = std::move(children_);
  children_.clear();
  for (auto& c : old) {
    c->parent_ = nullptr;
    c->removed_ = true;
  }
}

Picture::Picture(std::string path, float w, float h)
    : DisplayObject(Kind::Picture), path_(std::move(path)) {
  width = w;
  height = h;
}

Text::Text(std::string t, float size, bool b)
    : DisplayObject(Kind::Text), text(std::move(t)), fontSize(size), bold(b) {}

PicturePtr newPicture(const std::string& path, float w, float h, float x, float y) {
  auto p = std::make_shared<Picture>(path, w, h);
  p->x = x;
  p->y = y;
  return p;
}

GroupPtr newGroup() {
  return std::make_shared<Group>();
}

static ShapePtr shape(Kind k, float x, float y, float w, float h, Color fill) {
  auto s = std::make_shared<Shape>(k);
  s->x = x;
  s->y = y;
  s->width = w;
  s->height = h;
  s->fill = fill;
  return s;
}

ShapePtr newRect(float x, float y, float w, float h, Color fill) {
  return shape(Kind::Rect, x, y, w, h, fill);
}

ShapePtr newRoundedRect(float x, float y, float w, float h, float r, Color fill) {
  auto s = shape(Kind::RoundedRect, x, y, w, h, fill);
  s->cornerRadius = r;
  return s;
}

ShapePtr newCircle(float x, float y, float r, Color fill) {
  auto s = shape(Kind::Circle, x, y, 2 * r, 2 * r, fill);
  s->radius = r;
  return s;
}

ShapePtr newPolygon(float x, float y, std::vector<Point> points, Color fill) {
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  // The first point seeds all four extremes; starting from 0 would stretch the box to the origin.
  // Points with x from 5 to 9 give a width of 4, not 9, and an empty list gives a box of size 0.
  for (size_t i = 0; i < points.size(); ++i) {
    const Point& p = points[i];
    if (i == 0 || p.x < minX) minX = p.x;
    if (i == 0 || p.x > maxX) maxX = p.x;
    if (i == 0 || p.y < minY) minY = p.y;
    if (i == 0 || p.y > maxY) maxY = p.y;
  }
  auto s = shape(Kind::Polygon, x, y, maxX - minX, maxY - minY, fill);
  s->points = std::move(points);
  return s;
}

TextPtr newText(const std::string& text, float x, float y, float size, bool bold, Color color) {
  auto t = std::make_shared<Text>(text, size, bold);
  t->x = x;
  t->y = y;
  t->fill = color;
  return t;
}

void walk(DisplayObject& root, const std::function<void(DisplayObject&, int)>& fn, int depth) {
  // Called before the child list is copied, so children that fn adds to this group here are still
  // visited.
  fn(root, depth);
  if (root.kind() == Kind::Group) {
    auto children = static_cast<Group&>(root).children();  // copy: fn may change the tree
    for (auto& c : children) walk(*c, fn, depth + 1);
  }
}

}  // namespace qm
