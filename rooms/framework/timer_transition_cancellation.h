#pragma once
// The two stashes that hold a room's running timers and tweens under short tags, shared by
// every scene, so a room can cancel all of them when it leaves.
#include <map>
#include <string>

#include "engine/timers.h"

namespace game {

using TimerStash = std::map<std::string, qm::TimerHandle>;
using TransitionStash = std::map<std::string, qm::TweenHandle>;

TimerStash& timerStash();
TransitionStash& transitionStash();
// Cancels everything held and starts the stash over empty.
void cancelAllTimers();
void cancelAllTransitions();

}  // namespace game
