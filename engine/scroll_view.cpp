#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace qm {

namespace {
const float kFriction = 0.0035f;   // fraction of speed lost per ms
const float kStopSpeed = 0.02f;    // units per ms
const float kSpring = 0.012f;      // pull back per ms when past an end
const float kOverscroll = 0.5f;    // finger resistance past an end
}  // namespace

ScrollView::ScrollView(Engine& e, float left, float top, float width, float height,
                       float contentHeight)
    : engine_(e), content_(newGroup()), viewH_(height), contentH_(contentHeight) {
  x = left;
  y = top;
  this->width = width;
  this->height = height;
  clip = true;
  clipBox = {left, top, width, height};
  insert(content_);
  addTouchHandler([this](TouchEvent& ev) { return onTouch(ev); });
}

bool ScrollView::hits(float sx, float sy) const {
  Point o = worldPosition();
  return Box{o.x, o.y, width, height}.contains(sx, sy);
}

float ScrollView::maxScroll() const { return std::max(0.f, contentH_ - viewH_); }

void ScrollView::setScrollY(float s) {
  content_->y = -std::clamp(s, 0.f, maxScroll());
  velocity_ = 0;
}

void ScrollView::takeOver(const TouchEvent& e) {
  engine_.stage().setFocus(this, e.id);
  dragging_ = true;
  velocity_ = 0;
  lastY_ = e.yStart;  // catch up with the finger's travel so far
  lastT_ = engine_.timers().now();
  TouchEvent moved = e;
  moved.phase = TouchPhase::Moved;
  onTouch(moved);
}

bool ScrollView::onTouch(TouchEvent& e) {
  double now = engine_.timers().now();
  switch (e.phase) {
    case TouchPhase::Began:
      engine_.stage().setFocus(this, e.id);
      dragging_ = true;
      velocity_ = 0;
      lastY_ = e.y;
      lastT_ = now;
      break;
    case TouchPhase::Moved: {
      if (!dragging_) break;
      float dy = e.y - lastY_;
      float s = scrollY();
      if (s < 0 || s > maxScroll()) dy *= kOverscroll;
      content_->y += dy;
      double dt = std::max(1.0, now - lastT_);
      float v = static_cast<float>(dy / dt);
      velocity_ = now - lastT_ > 0 ? 0.6f * v + 0.4f * velocity_ : velocity_ + dy / 33.f;
      lastY_ = e.y;
      lastT_ = now;
      break;
    }
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      engine_.stage().releaseFocus(e.id);
      dragging_ = false;
      if (now - lastT_ > 100) velocity_ = 0;  // the finger rested before lifting
      break;
  }
  return true;
}

void ScrollView::step(double ms) {
  if (dragging_ || ms <= 0) return;
  float s = scrollY();
  if (s < 0 || s > maxScroll()) {
    float target = s < 0 ? 0 : maxScroll();
    float k = static_cast<float>(std::min(1.0, kSpring * ms * 8));
    float ns = s + (target - s) * k;
    if (std::fabs(ns - target) < 0.5f) ns = target;
    content_->y = -ns;
    velocity_ = 0;
    return;
  }
  if (velocity_ == 0) return;
  content_->y += static_cast<float>(velocity_ * ms);
  velocity_ *= static_cast<float>(std::pow(1.0 - kFriction, ms));
  if (std::fabs(velocity_) < kStopSpeed) velocity_ = 0;
  float ns = scrollY();
  if (ns < -40 || ns > maxScroll() + 40) velocity_ = 0;
}

}  // namespace qm
