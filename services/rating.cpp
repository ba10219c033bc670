/*
 * Asks for a rating in two ways that share one saved state: a prompt counted by menu visits and a
 * gate before room 25. The answers arrive later in callbacks, which fetch the settings anew and
 * save what they change. The state "Yes" ends both the prompt and the gate.
 */
#include "services/rating.h"

#include "game/context.h"
#include "game/gamesettings.h"
#include "game/globals.h"

namespace game {

void openRatingPopup() {
  const Globals& g = globals();
  platform().outward->showRatingPopup(g.iOSAddId, g.googlePlayPackageName, {"google"});
}

void ratingPromptStep() {
  GameSettings& s = gamesettings();
  // Counted and saved before the test, so a visit counts even when nothing is asked. With a limit
  // of 30, visit 31 asks, and "Later" starts the count again from 0.
  s.setRatedUsCount(s.ratedUsCount() + 1);
  s.save();
  if (s.ratedUsOnAppStore() != "No" || s.ratedUsCount() <= globals().rateUsPopupFrequency) return;
  // The answers touch only the settings and the popup, so they need no scene to arrive in.
  engine().alerts().show("Rate our game", "Take a second to rate our game! Thank you :)",
                         {"Sure", "Later", "Never"}, [](int button) {
                           GameSettings& s = gamesettings();
                           if (button == 0) {
                             openRatingPopup();
                             s.setRatedUsOnAppStore("Yes");
                           } else if (button == 1) {
                             s.setRatedUsCount(0);
                           } else if (button == 2) {
                             s.setRatedUsOnAppStore("Never");
                           } else {
                             return;  // closed without an answer: asked again next visit
                           }
                           s.save();
                         });
}

bool isCell25Gated() {
  const GameSettings& s = gamesettings();
  return s.lastLevelOpened() == 25 && s.ratedUsOnAppStore() == "No";
}

void showRatingGateAlert(GatePlace where) {
  // Room 24's alert is answered over the menu, after its room has gone: no owner.
  engine().alerts().show("Rate us", "Please rate us on store to unlock the rest of the levels.",
                         {"Sure", "No, Thanks"}, [where](int button) {
                           if (button != 0) return;
                           openRatingPopup();
                           gamesettings().setRatedUsOnAppStore("Yes");
                           gamesettings().save();
                           // The level select builds its cells when it is shown, so leaving it
                           // lets the next visit draw cell 25 without the gate.
                           if (where == GatePlace::LevelSelect) engine().scenes().gotoScene("menu");
                         });
}

bool passRatingGateAfterRoom24() {
  GameSettings& s = gamesettings();
  if (s.ratedUsOnAppStore() == "Yes" || s.lastLevelOpened() > 24) return true;
  // With levelInPlay 24 this opens 25. The saved value lets a later completion of room 24 pass the
  // test above, and cell 25 becomes the gate while the state is "No".
  s.raiseLastLevelOpened(globals().levelInPlay + 1);
  s.save();
  showRatingGateAlert(GatePlace::AfterRoom24);
  engine().scenes().gotoScene("menu");
  return false;
}

}  // namespace game
