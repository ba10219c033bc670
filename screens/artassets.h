#pragma once
// The screen pieces of the shared art unit: the two backgrounds, the menu's icons and its
// download button, and the back icon of the level select and the promotion screen. Each
// factory builds its picture and attaches the touch handling that belongs to the picture.
#include <vector>

#include "engine/display.h"

namespace game::artassets {

// The menu background, 384x568, centred on the screen so it overhangs every edge.
qm::PicturePtr getBackground();
// The background of the level select and the promotion screen, 384x568, centred.
qm::PicturePtr getBackground2();
// The sound toggle, 48x48, centred at (x, y): bright with sound on, dimmed with it off.
qm::PicturePtr getSoundIcon(float x, float y);
// The play icon, 92x92, centred at (x, y): leads to the level select.
qm::PicturePtr getPlayIcon(float x, float y);
// The more-apps icon, 48x48, centred at (x, y): offers the developer's store page.
qm::PicturePtr getMoreAppsIcon(float x, float y);
// The options icon, 48x48, centred at (x, y): leads to the options screen.
qm::PicturePtr getOptionsIcon(float x, float y);
// The download button, 235x51, near the bottom: offers part 1 of the series for free.
qm::PicturePtr getPreviousGameLink();
// The row of icons a little below the middle: sound, play, more apps, in that order; then the
// options icon in the top left corner, clear of the title.
std::vector<qm::PicturePtr> getMenuSceneIcons();
// The back icon, 57x57, centred at (x, y): leads to the main menu.
qm::PicturePtr getBackIcon(float x, float y);
// Brings the sound toggle's opacity in line with the preference when another screen changed
// it: bright with sound on, as at start with it off.
void showSoundState(qm::DisplayObject& icon);
// Switches the sound preference as the menu's toggle does (music, save); returns whether
// sound is now on.
bool switchSound();

// Where the menu's pieces stand.
constexpr float kIconRowY = 300, kSoundIconX = 70, kPlayIconX = 160, kMoreAppsIconX = 250;
constexpr float kDownloadButtonY = 420;
constexpr float kOptionsIconX = 30, kOptionsIconY = 30;
// Opacity of the sound toggle: on; off when the icon was built; switched off by a touch.
constexpr float kSoundOnAlpha = 1, kSoundOffAtStartAlpha = 0.3f, kSoundSwitchedOffAlpha = 0.5f;

}  // namespace game::artassets
