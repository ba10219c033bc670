#pragma once
// Timers and tweens on the engine clock (real time in a window, virtual time headless).
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display.h"
#include "engine/lifetime.h"

namespace qm {

struct TimerRecord;
struct TweenRecord;
using TimerHandle = std::shared_ptr<TimerRecord>;
using TweenHandle = std::shared_ptr<TweenRecord>;

class Timers {
 public:
  // Calls fn after delayMs, `iterations` times (0: forever). With an owner, the timer
  // stops silently once the owner is gone.
  TimerHandle after(double delayMs, std::function<void()> fn, int iterations = 1,
                    Lifetime owner = {});
  void cancel(const TimerHandle& h);
  void advance(double ms);
  size_t active() const;
  double now() const { return now_; }

 private:
  std::vector<TimerHandle> timers_;
  double now_ = 0;
};

enum class Easing { Linear, OutElastic };
double ease(Easing e, double t);

struct TweenTo {
  std::optional<float> x, y, alpha, rotation;
};

class Tweens {
 public:
  // Moves the target's properties to the given values over durationMs. A zero duration
  // sets them on the next advance. A removed or destroyed target ends the tween silently.
  TweenHandle to(const std::shared_ptr<DisplayObject>& target, TweenTo values, double durationMs,
                 Easing easing = Easing::Linear, std::function<void()> onComplete = {});
  void cancel(const TweenHandle& h);
  void advance(double ms);
  size_t active() const;

 private:
  std::vector<TweenHandle> tweens_;
};

bool isRunning(const TimerHandle& h);
bool isRunning(const TweenHandle& h);

}  // namespace qm
