#pragma once
// A vertical scroll view: a clipped viewport over a content group. A child's touch handler
// can hand its touch over (takeOver), after which the view follows the finger, keeps some
// momentum after release and stops at the ends.
#include <memory>

#include "engine/display.h"

namespace qm {

class Engine;

class ScrollView : public Group {
 public:
  ScrollView(Engine& e, float left, float top, float width, float height, float contentHeight);
  Group& content() { return *content_; }
  GroupPtr contentPtr() { return content_; }
  // Hands a touch in progress to the view: it takes focus and scrolls from here on.
  void takeOver(const TouchEvent& e);
  float scrollY() const { return -content_->y; }
  void setScrollY(float y);
  float maxScroll() const;
  // Advances momentum; called by the engine every frame.
  void step(double ms);
  bool moving() const { return velocity_ != 0 && !dragging_; }
  bool hits(float sx, float sy) const override;

 private:
  bool onTouch(TouchEvent& e);
  Engine& engine_;
  GroupPtr content_;
  float viewH_, contentH_;
  bool dragging_ = false;
  float lastY_ = 0, velocity_ = 0;  // units per ms
  double lastT_ = 0;
};

using ScrollViewPtr = std::shared_ptr<ScrollView>;

}  // namespace qm
