/*
 * Brings the game from a created engine to its first scene. Globals are filled first, then saved
 * settings are loaded and the options applied, then ads, the Android back key and the scenes are
 * set up before one is opened. Analytics starts last, and only when that service is present. The
 * order matters: setGlobals clears levelInPlay, so it must run before a chosen first scene sets
 * it.
 */
#include "app/startup.h"

#include "app/scene_registry.h"
#include "game/context.h"
#include "game/gamesettings.h"
#include "game/globals.h"
#include "game/options.h"
#include "rooms/table/room_table.h"
#include "services/ads_management.h"

namespace game {

static int g_appKeyListener = -1;
int appKeyListener() {
  return g_appKeyListener;
}

static void setGlobals() {
  Globals& g = globals();
  const StudioSettings& s = services().studio;
  g._W = config::kWidth;
  g._H = config::kHeight;
  g._hW = g._W * 0.5f;
  g._hH = g._H * 0.5f;
  g.rateUsPopupFrequency = 30;
  g.iOSAddId = s.iOSAddId;
  g.googlePlayPackageName = s.googlePlayPackageName;
  g.iTunes_DevPage = s.iTunes_DevPage;
  g.googlePlay_DevPage = s.googlePlay_DevPage;
  g.guideLink = s.guideLink;
  g.guideIsOurs = s.guideIsOurs;
  g.levelInPlay = 0;
  g.exitPicture.reset();
  g.sceneToReLoad.clear();
  // The iOS values are the default for these three; the Android branch below overwrites them.
  g.bannerAdUnitID = s.bannerAdUnitIDiOS;
  g.networkCAppID = s.networkCAppIDiOS;
  g.networkCAppSig = s.networkCAppSigiOS;
  g.networkBiOSId = s.networkBiOSId;
  g.networkBAndroidId = s.networkBAndroidId;
  if (isAndroid()) {
    g.bannerAdUnitID = s.bannerAdUnitIDAndroid;
    g.networkCAppID = s.networkCAppIDAndroid;
    g.networkCAppSig = s.networkCAppSigAndroid;
  }
  g.analyticsKey = s.analyticsKey;
  g.analyticsSecretKey = s.analyticsSecretKey;
  g.adTestingEnabled = false;
  g.analyticsTestingEnabled = false;
}

static void registerAppKeyListener() {
  qm::Engine& e = engine();
  g_appKeyListener = e.keys().add([&e](const qm::KeyEvent& ev) {
    // Only the release acts, so one press of the key moves one step: levels to menu, then menu to
    // exit. In other scenes the key is claimed but does nothing here.
    if (ev.keyName == "back" && ev.phase == "up") {
      if (ev.scene == "levels") {
        e.scenes().gotoScene("menu");
      } else if (ev.scene == "menu") {
        e.keys().remove(g_appKeyListener);
        g_appKeyListener = -1;
        e.platform().outward->requestExit();
      }
    }
    return true;  // every key event is claimed, so the platform does not leave the app
  });
}

bool startableScene(const std::string& name) {
  if (name == "menu" || name == "levels" || name == "postgameselfpromo" || name == "options" ||
      name == "controls")
    return true;
  // Any other name must lead to a row of the room table; without one the answer is false.
  return findRoom(roomOfScene(name)) != nullptr;
}

void startGame(const StartOptions& options) {
  qm::Engine& e = engine();
  qm::Platform& p = e.platform();
  if (p.outward) p.outward->hideStatusBar();
  setGlobals();
  // Settings must be loaded before options::apply, which puts them into effect. Without storage
  // the load is skipped and the options are still applied.
  if (p.storage) loadSettings(*p.storage, p.log);
  options::apply();
  // Logged only when the device asks for less motion and the player's own option is off, so the
  // log explains where the setting came from.
  if (p.log && p.device.reducesMotion && !gamesettings().option(options::kReduceMotion))
    p.log->line("options: Reduce motion is on, as the system asks");
  startAdComponents();
  g_appKeyListener = -1;
  if (isAndroid()) registerAppKeyListener();
  registerScenes();

  std::string first = "menu";
  if (!options.firstScene.empty()) {
    first = options.firstScene;
    // A result of 0 means the name is not a room's, and levelInPlay keeps the 0 from setGlobals.
    // For "level7" it becomes 7, before the scene opens.
    if (int room = roomOfScene(first)) globals().levelInPlay = room;
  }
  e.scenes().gotoScene(first);

  if (auto* a = services().analytics) {
    a->setDebug(globals().analyticsTestingEnabled);
    // Set after the first gotoScene, so a change reported during that call does not reach
    // analytics. The assignment replaces any handler set before.
    e.scenes().onChange = [a](const std::string& scene) { a->sceneChanged(scene); };
    a->start(globals().analyticsKey, globals().analyticsSecretKey, "1.0");
    a->enableSystemInfo();
  }
}

}  // namespace game
