/*
 * Runs delayed callbacks and property animations, both driven by calls to advance with the elapsed
 * milliseconds. Scheduling only appends a shared record, and the returned handle is that same
 * record, so cancelling just sets a flag. Each advance passes over flagged records, does the work
 * that is due and erases the ended ones last. Timers fire in order of due time, while tweens step
 * in the order they were added.
 */
#include "engine/timers.h"

#include <algorithm>
#include <cmath>

namespace qm {

struct TimerRecord {
  double delay;
  // Absolute time on the now_ clock, not a countdown.
  double due;
  int remaining;  // 0: forever
  std::function<void()> fn;
  Lifetime owner;
  bool hasOwner;
  bool cancelled = false;
  bool done = false;
};

struct TweenRecord {
  std::weak_ptr<DisplayObject> target;
  TweenTo from, to;
  double duration, elapsed = 0;
  Easing easing;
  std::function<void()> onComplete;
  bool started = false, cancelled = false, done = false;
};

bool isRunning(const TimerHandle& h) {
  return h && !h->cancelled && !h->done;
}
bool isRunning(const TweenHandle& h) {
  return h && !h->cancelled && !h->done;
}

TimerHandle Timers::after(double delayMs, std::function<void()> fn, int iterations,
                          Lifetime owner) {
  auto t = std::make_shared<TimerRecord>();
  t->delay = std::max(0.0, delayMs);
  t->due = now_ + t->delay;
  t->remaining = iterations;
  t->fn = std::move(fn);
  // Decided once here, so that an owner expiring later can be told from a timer that had no live
  // owner to begin with.
  t->hasOwner = !owner.expired();
  t->owner = owner;
  timers_.push_back(t);
  return t;
}

void Timers::cancel(const TimerHandle& h) {
  if (h) h->cancelled = true;
}

size_t Timers::active() const {
  return std::count_if(timers_.begin(), timers_.end(),
                       [](const TimerHandle& t) { return isRunning(t); });
}

void Timers::advance(double ms) {
  double end = now_ + std::max(0.0, ms);
  // Fire in time order; a callback may add or cancel timers.
  for (;;) {
    TimerHandle next;
    // Searched afresh on each pass because the last callback may have changed the list. The strict
    // comparison lets the timer added first win a tie.
    for (auto& t : timers_) {
      if (!isRunning(t) || t->due > end) continue;
      if (!next || t->due < next->due) next = t;
    }
    if (!next) break;
    // The clock stops at each due time, so a timer added by a callback counts from that firing. In
    // advance(100), a 30 ms timer that adds a 50 ms one makes both fire, at 30 and 80.
    now_ = std::max(now_, next->due);
    if (next->hasOwner && next->owner.expired()) {
      next->done = true;
      continue;
    }
    if (next->remaining == 1) {
      next->done = true;
    } else {
      if (next->remaining > 1) --next->remaining;
      // Steps from the due time, not from the end of the advance, so a repeating timer doesn't
      // drift. The 1 ms minimum keeps an endless zero-delay timer from holding this loop forever.
      next->due += std::max(next->delay, 1.0);
    }
    auto fn = next->fn;  // the timer may be cancelled from inside
    fn();
  }
  now_ = end;
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                               [](const TimerHandle& t) { return !isRunning(t); }),
                timers_.end());
}

double ease(Easing e, double t) {
  t = std::clamp(t, 0.0, 1.0);
  if (e == Easing::Linear) return t;
  if (t == 0 || t == 1) return t;
  const double period = 0.3;
  // Overshoots and settles around 1: at t = 0.15 the sine is 1 and the result is about 1.35.
  return std::pow(2.0, -10 * t) * std::sin((t - period / 4) * (2 * M_PI) / period) + 1;
}

TweenHandle Tweens::to(const std::shared_ptr<DisplayObject>& target, TweenTo values,
                       double durationMs, Easing easing, std::function<void()> onComplete) {
  auto t = std::make_shared<TweenRecord>();
  t->target = target;
  t->to = values;
  t->duration = std::max(0.0, durationMs);
  t->easing = easing;
  t->onComplete = std::move(onComplete);
  tweens_.push_back(t);
  return t;
}

void Tweens::cancel(const TweenHandle& h) {
  if (h) h->cancelled = true;
}

size_t Tweens::active() const {
  return std::count_if(tweens_.begin(), tweens_.end(),
                       [](const TweenHandle& t) { return isRunning(t); });
}

static void apply(const std::optional<float>& from, const std::optional<float>& to, float& v,
                  double k) {
  if (from && to) v = static_cast<float>(*from + (*to - *from) * k);
}

void Tweens::advance(double ms) {
  // Iterates over a copy, as growing tweens_ would invalidate the loop; a tween started by a
  // completion first moves on the next advance.
  auto snapshot = tweens_;  // completions may start new tweens
  for (auto& t : snapshot) {
    if (!isRunning(t)) continue;
    auto obj = t->target.lock();
    if (!obj || obj->removed()) {  // its object is gone: end silently
      t->done = true;
      continue;
    }
    // Start values are read on the first advance, so the tween sets out from wherever the object
    // is by then.
    if (!t->started) {
      t->started = true;
      t->from.x = t->to.x ? std::optional<float>(obj->x) : std::nullopt;
      t->from.y = t->to.y ? std::optional<float>(obj->y) : std::nullopt;
      t->from.alpha = t->to.alpha ? std::optional<float>(obj->alpha) : std::nullopt;
      t->from.rotation = t->to.rotation ? std::optional<float>(obj->rotation) : std::nullopt;
    }
    t->elapsed += ms;
    double k = t->duration <= 0 ? 1.0 : ease(t->easing, t->elapsed / t->duration);
    bool finished = t->duration <= 0 || t->elapsed >= t->duration;
    if (finished) k = 1.0;
    apply(t->from.x, t->to.x, obj->x, k);
    apply(t->from.y, t->to.y, obj->y, k);
    apply(t->from.alpha, t->to.alpha, obj->alpha, k);
    apply(t->from.rotation, t->to.rotation, obj->rotation, k);
    if (finished) {
      // Set before the callback, which therefore sees this tween as no longer running.
      t->done = true;
      if (t->onComplete) t->onComplete();
    }
  }
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                               [](const TweenHandle& t) { return !isRunning(t); }),
                tweens_.end());
}

}  // namespace qm
