#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace qm {

namespace {
const double kSpeedWindowMs = 100;  // the finger's speed is read over its last 100 ms
const float kFriction = 0.0035f;    // fraction of speed lost per ms while coasting
const float kBrake = 0.1f;          // fraction lost per ms once flung past an end
const float kStopSpeed = 0.02f;     // units per ms; slower than this the view rests
const float kMaxSpeed = 4.f;        // units per ms; a fling never goes faster
const float kSpringMs = 70;         // time constant of the pull back to an end
const float kOverscroll = 0.5f;     // the finger moves the content half as far past an end
const float kStepMs = 8;            // momentum is integrated in steps no longer than this
}  // namespace

std::shared_ptr<ScrollView> ScrollView::make(Engine& e, float left, float top, float width,
                                             float height, float contentHeight) {
  auto v = std::make_shared<ScrollView>(e, left, top, width, height, contentHeight);
  e.registerScrollView(v);
  return v;
}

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
  // The ring goes to the cells, never to the view.
  focus.mode = FocusMode::Skip;
  addTouchHandler([this](TouchEvent& ev) { return onTouch(ev); });
}

bool ScrollView::hits(float sx, float sy) const {
  Point o = worldPosition();
  return Box{o.x, o.y, width, height}.contains(sx, sy);
}

float ScrollView::maxScroll() const {
  return std::max(0.f, contentH_ - viewH_);
}

void ScrollView::setScrollY(float s) {
  content_->y = -std::clamp(s, 0.f, maxScroll());
  velocity_ = 0;
}

bool ScrollView::moving() const {
  if (dragging_) return false;
  float s = scrollY();
  return velocity_ != 0 || s < 0 || s > maxScroll();
}

void ScrollView::takeOver(const TouchEvent& e) {
  engine_.stage().setFocus(this, e.id);
  // Catch up with the finger's travel so far, so the content stays under it.
  beginDrag(e.yStart);
  dragTo(e.y);
}

void ScrollView::beginDrag(float fingerY) {
  dragging_ = true;
  velocity_ = 0;  // a touch on a coasting view stops it, as on a phone
  lastY_ = fingerY;
  samples_.assign(1, {engine_.timers().now(), fingerY});
}

void ScrollView::dragTo(float fingerY) {
  float dy = fingerY - lastY_;
  float s = scrollY();
  if (s < 0 || s > maxScroll()) dy *= kOverscroll;
  content_->y += dy;
  lastY_ = fingerY;
  double now = engine_.timers().now();
  samples_.push_back({now, fingerY});
  while (samples_.size() > 2 && now - samples_.front().t > kSpeedWindowMs)
    samples_.erase(samples_.begin());
}

void ScrollView::endDrag() {
  dragging_ = false;
  velocity_ = 0;
  if (!coasts) {
    samples_.clear();
    content_->y = -std::clamp(scrollY(), 0.f, maxScroll());
    return;
  }
  if (samples_.empty()) return;
  double now = engine_.timers().now();
  const Sample& last = samples_.back();
  // The oldest sample inside the window gives the speed at which the finger left.
  const Sample* from = nullptr;
  for (const Sample& s : samples_) {
    if (now - s.t <= kSpeedWindowMs) {
      from = &s;
      break;
    }
  }
  samples_.clear();
  // No time passed (a drag that happened all at once) or the finger rested before lifting:
  // the content stays where the finger left it.
  if (!from || now - last.t > kSpeedWindowMs) return;
  double dt = last.t - from->t;
  if (dt < 1) return;
  float fingerSpeed = static_cast<float>((last.y - from->y) / dt);
  velocity_ = std::clamp(-fingerSpeed, -kMaxSpeed, kMaxSpeed);
  if (std::fabs(velocity_) < kStopSpeed) velocity_ = 0;
}

bool ScrollView::onTouch(TouchEvent& e) {
  switch (e.phase) {
    case TouchPhase::Began:
      engine_.stage().setFocus(this, e.id);
      beginDrag(e.y);
      break;
    case TouchPhase::Moved:
      if (dragging_) dragTo(e.y);
      break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      engine_.stage().releaseFocus(e.id);
      if (dragging_) endDrag();
      break;
  }
  return true;
}

void ScrollView::step(double ms) {
  if (dragging_ || ms <= 0) return;
  float left = static_cast<float>(ms);
  while (left > 0 && moving()) {
    float dt = std::min(left, kStepMs);
    advance(dt);
    left -= dt;
  }
}

void ScrollView::advance(float dt) {
  float s = scrollY();
  float end = std::clamp(s, 0.f, maxScroll());
  if (s != end) {
    float past = s - end;
    if (velocity_ != 0 && (velocity_ > 0) == (past > 0)) {
      // Still flying outwards: brake hard, so the content only peeks past the end.
      s += velocity_ * dt;
      velocity_ *= std::pow(1.f - kBrake, dt);
      if (std::fabs(velocity_) < kStopSpeed) velocity_ = 0;
    } else {
      velocity_ = 0;
      past *= std::exp(-dt / kSpringMs);
      s = std::fabs(past) < 0.5f ? end : end + past;
    }
  } else {
    s += velocity_ * dt;
    velocity_ *= std::pow(1.f - kFriction, dt);
    if (std::fabs(velocity_) < kStopSpeed) velocity_ = 0;
  }
  content_->y = -s;
}

}  // namespace qm
