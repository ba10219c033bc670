#pragma once
// The rating prompt of the main menu and the rating gate in front of room 25. Both lean on
// the rating state ratedUsOnAppStore ("No", "Yes" or "Never") kept in the settings file.
namespace game {

// The store's rating popup for this game.
void openRatingPopup();

// Every menu visit: counts the visit, saves, and every 31st visit while the state is "No"
// asks "Rate our game" with "Sure", "Later" and "Never".
void ratingPromptStep();

// Cell 25 of the level select stands as the gate while lastLevelOpened is exactly 25 and
// the player has neither rated nor declined.
bool isCell25Gated();

// The gate alert "Rate us". "Sure" opens the rating popup, sets the state to "Yes" and
// saves; from the level select it then goes to the menu. "No, Thanks" does nothing.
enum class GatePlace { LevelSelect, AfterRoom24 };
void showRatingGateAlert(GatePlace where);

// Room 24's completion, after its "Level End" interstitial step. Returns true when the
// gate lets the player through, and the room goes on with its ordinary level-complete step.
// Otherwise it has unlocked room 25, saved, opened the gate alert and gone to the menu,
// leaving levelInPlay as it was; the room must do nothing more.
bool passRatingGateAfterRoom24();

}  // namespace game
