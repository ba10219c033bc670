#pragma once
// A vertical scroll view: a clipped viewport over a content group. A child's touch handler
// can hand its touch over (takeOver), after which the view follows the finger, keeps some
// momentum after release, brakes and springs back when flung past an end, and comes to
// rest inside its content.
#include <memory>
#include <vector>

#include "engine/display.h"

namespace qm {

class Engine;

class ScrollView : public Group {
 public:
  // Builds a view and registers it with the engine, which advances its momentum each frame.
  // The viewport stays where it is built: left, top, width and height are stage units.
  static std::shared_ptr<ScrollView> make(Engine& e, float left, float top, float width,
                                          float height, float contentHeight);
  ScrollView(Engine& e, float left, float top, float width, float height, float contentHeight);

  Group& content() { return *content_; }
  GroupPtr contentPtr() { return content_; }
  // Hands a touch in progress to the view: it takes focus and, from the point where the
  // touch began, follows the finger from here on.
  void takeOver(const TouchEvent& e);
  // How far the content is scrolled up; 0 at the top, maxScroll() at the bottom, outside
  // that range only while pulled or flung past an end.
  float scrollY() const { return -content_->y; }
  void setScrollY(float y);  // clamped to the content, stops any momentum
  float maxScroll() const;
  // Scroll speed in units per ms (positive: the content moves up).
  float velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }
  // Advances momentum and the spring back by ms; called by the engine every frame.
  void step(double ms);
  // True while the view moves on its own (momentum or springing back).
  bool moving() const;
  bool hits(float sx, float sy) const override;
  // Off (Reduce motion): the content stops where the finger leaves it, and a pull past an
  // end is undone at once instead of springing back.
  bool coasts = true;

 private:
  struct Sample {
    double t;
    float y;
  };
  bool onTouch(TouchEvent& e);
  void beginDrag(float fingerY);
  void dragTo(float fingerY);
  void endDrag();
  void advance(float ms);
  Engine& engine_;
  GroupPtr content_;
  float viewH_, contentH_;
  bool dragging_ = false;
  float lastY_ = 0;
  float velocity_ = 0;
  std::vector<Sample> samples_;  // the finger's recent path, for the speed at release
};

using ScrollViewPtr = std::shared_ptr<ScrollView>;

}  // namespace qm
