#pragma once
// The run-time state shared by the whole game, never saved.
#include <map>
#include <memory>
#include <string>

#include "engine/display.h"

namespace game {

struct Globals {
  // Screen metrics of the content canvas.
  float _W = 320, _H = 480, _hW = 160, _hH = 240;

  int levelInPlay = 0;
  // The exit picture of the room on screen; the room owns it, so this only observes it.
  std::weak_ptr<qm::DisplayObject> exitPicture;
  std::string sceneToReLoad;
  // Panel flags level<N>puzzle1Completed of the panel rooms, by N.
  std::map<int, bool> puzzle1Completed;
  int rateUsPopupFrequency = 30;

  // Store and web links.
  std::string iOSAddId, googlePlayPackageName, iTunes_DevPage, googlePlay_DevPage, guideLink;
  bool guideIsOurs = false;  // guideLink is our own guide, whose rooms are index.html#room<N>

  // Advert and analytics identifiers and switches.
  std::string bannerAdUnitID, networkCAppID, networkCAppSig, networkBiOSId, networkBAndroidId;
  std::string analyticsKey, analyticsSecretKey;
  bool adTestingEnabled = false, analyticsTestingEnabled = false;
};

Globals& globals();
// Starts the shared state over (a new run of the game in the same process, as tests do).
void resetGlobals();

}  // namespace game
