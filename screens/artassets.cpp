/*
 * Builds the background and icon pictures of the menu screens and gives each icon a touch handler
 * that carries out its action. The screens insert and hold the pictures; nothing is kept here.
 * Only the sound toggle has state to follow: the saved preference decides, and the icon's opacity
 * and label are set from it when it is built, after its own touch, and through showSoundState.
 */
#include "screens/artassets.h"

#include "game/context.h"
#include "game/gamesettings.h"
#include "game/globals.h"
#include "game/sfx.h"
#include "screens/store_links.h"

namespace game::artassets {

namespace {
// Buttons and icons act when a touch ends on them and keep the touch to themselves.
void onTouchEnd(const qm::PicturePtr& p, std::function<void()> action) {
  p->addTouchHandler([action = std::move(action)](qm::TouchEvent& e) {
    if (e.phase == qm::TouchPhase::Ended) action();
    return true;
  });
}

}  // namespace

// Returns the new state and leaves the drawing to the caller: the icon's handler repaints itself,
// the options screen rebuilds its rows.
bool switchSound() {
  GameSettings& s = gamesettings();
  if (s.soundOn()) {
    s.setSoundOn(false);
    sfx::stopMusic();
    s.save();
    return false;
  }
  s.setSoundOn(true);
  s.save();
  sfx::playBackgroundMusic();
  return true;
}

namespace {
// What the focus ring says of the sound toggle.
std::string soundLabel(bool on) {
  return on ? "Sound, on" : "Sound, off";
}
}  // namespace

void showSoundState(qm::DisplayObject& icon) {
  const bool on = gamesettings().soundOn();
  // Any opacity but full counts as off, and an icon that already agrees is left alone: one dimmed
  // to 0.5 by a touch stays at 0.5, while a bright one found with sound off drops to 0.3.
  if (on != (icon.alpha == kSoundOnAlpha)) icon.alpha = on ? kSoundOnAlpha : kSoundOffAtStartAlpha;
  icon.label = soundLabel(on);
}

qm::PicturePtr getBackground() {
  const Globals& g = globals();
  auto p = engine().picture("assets/background.jpg", 384, 568, g._hW, g._hH);
  p->name = "background";
  p->bleed = true;
  return p;
}

qm::PicturePtr getBackground2() {
  const Globals& g = globals();
  auto p = engine().picture("assets/background2.jpg", 384, 568, g._hW, g._hH);
  p->name = "background2";
  p->bleed = true;
  return p;
}

qm::PicturePtr getSoundIcon(float x, float y) {
  auto p = engine().picture("assets/speaker.png", 48, 48, x, y);
  p->name = "sound icon";
  p->pressable = true;
  p->alpha = gamesettings().soundOn() ? kSoundOnAlpha : kSoundOffAtStartAlpha;
  p->label = soundLabel(gamesettings().soundOn());
  // The picture holds this handler, so a strong pointer captured in it would keep the picture
  // alive for ever.
  std::weak_ptr<qm::Picture> weak = p;
  // The toggle itself plays no touch sound.
  onTouchEnd(p, [weak] {
    bool on = switchSound();
    if (auto icon = weak.lock()) {
      icon->alpha = on ? kSoundOnAlpha : kSoundSwitchedOffAlpha;
      icon->label = soundLabel(on);
    }
  });
  return p;
}

qm::PicturePtr getPlayIcon(float x, float y) {
  auto p = engine().picture("assets/play.png", 92, 92, x, y);
  p->name = "play icon";
  p->label = "Play";
  p->pressable = true;
  onTouchEnd(p, [] { engine().scenes().gotoScene("levels"); });
  return p;
}

qm::PicturePtr getOptionsIcon(float x, float y) {
  auto p = engine().picture("assets/gear.png", 48, 48, x, y);
  p->name = "options icon";
  p->label = "Options";
  p->pressable = true;
  onTouchEnd(p, [] { engine().scenes().gotoScene("options"); });
  return p;
}

qm::PicturePtr getMoreAppsIcon(float x, float y) {
  auto p = engine().picture("assets/more-apps.png", 48, 48, x, y);
  p->name = "more-apps icon";
  p->label = "More apps";
  p->pressable = true;
  onTouchEnd(p, [] {
    engine().alerts().show(
        "More Apps", "Will you like to see our wonderful Apps and Game collection?",
        {"Yes, Sure", "No, Thanks"}, [](int button) {
          // Only button 0, the yes, goes on to the store page.
          if (button != 0) return;
          const Globals& g = globals();
          platform().outward->openUrl(isIOS() ? g.iTunes_DevPage : g.googlePlay_DevPage);
        });
  });
  return p;
}

qm::PicturePtr getPreviousGameLink() {
  auto p = engine().picture("assets/download-btn.png", 235, 51, globals()._hW, kDownloadButtonY);
  p->name = "download button";
  p->label = "Download part 1 for free";
  p->pressable = true;
  // Part 1 of the series is the first entry of the studio's list of sibling games.
  onTouchEnd(p,
             [] { offerSiblingGame(0, "Do you want to download part 1 of this game for free?"); });
  return p;
}

// The sound icon must stay first: the menu passes the front entry to showSoundState as the toggle.
std::vector<qm::PicturePtr> getMenuSceneIcons() {
  return {getSoundIcon(kSoundIconX, kIconRowY), getPlayIcon(kPlayIconX, kIconRowY),
          getMoreAppsIcon(kMoreAppsIconX, kIconRowY), getOptionsIcon(kOptionsIconX, kOptionsIconY)};
}

qm::PicturePtr getBackIcon(float x, float y) {
  auto p = engine().picture("assets/back.png", 57, 57, x, y);
  p->name = "back icon";
  p->label = "Back";
  p->pressable = true;
  // A default target: the options pages clear this handler and attach one that leads to their own
  // parent scene.
  onTouchEnd(p, [] { engine().scenes().gotoScene("menu"); });
  return p;
}

}  // namespace game::artassets
