/*
 * Holds one timer stash and one tween stash for the whole program; cancelling first swaps the
 * stash out, so the loop walks a private map.
 */
#include "rooms/framework/timer_transition_cancellation.h"

#include "game/context.h"

namespace game {

TimerStash& timerStash() {
  static TimerStash stash;
  return stash;
}

TransitionStash& transitionStash() {
  static TransitionStash stash;
  return stash;
}

void cancelAllTimers() {
  TimerStash old;
  old.swap(timerStash());
  for (auto& [tag, t] : old) engine().timers().cancel(t);
}

void cancelAllTransitions() {
  TransitionStash old;
  old.swap(transitionStash());
  for (auto& [tag, t] : old) engine().tweens().cancel(t);
}

}  // namespace game
