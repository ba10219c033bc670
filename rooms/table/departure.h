#pragma once
// Plain data, shared with the art tool: no engine types here.
namespace game {

// Where a room departs from the ordinary level-complete step.
enum class Departure {
  None,
  SponsorsAlert,      // the "Sponsors" alert after the save, the next room opens behind it
  FeedbackAlert,      // the "Feedback" alert (mail to support) before the step
  NotificationAlert,  // the "Notification" alert (mail to support) before the step
  RatingGate,         // the rating gate after the interstitial step
  FinalRoom,          // the last row's, set by the table: the promotion screen, no next room
};

}  // namespace game
