#pragma once
// The design canvas and the studio's account settings (store ids, links, the support
// address, advert and analytics identifiers), read from assets/config.json.
#include <string>

namespace game {

namespace config {
constexpr float kWidth = 320, kHeight = 480;
constexpr int kFramesPerSecond = 30;
constexpr float kHighResScale = 2.5f;  // "@2x" pictures from this screen scale on
}  // namespace config

struct SiblingGame {
  std::string iosId, androidPackage, icon, caption1, caption2;
};

struct StudioSettings {
  std::string iOSAddId, googlePlayPackageName, iTunes_DevPage, googlePlay_DevPage, guideLink;
  // guideLink is the game's own walkthrough guide (no guideLink in the file): Show Answer
  // opens it at the room.
  bool guideIsOurs = false;
  std::string supportEmail;
  std::string bannerAdUnitIDiOS, bannerAdUnitIDAndroid;
  std::string networkCAppIDiOS, networkCAppIDAndroid, networkCAppSigiOS, networkCAppSigAndroid;
  std::string networkBiOSId, networkBAndroidId;
  std::string analyticsKey, analyticsSecretKey;
  // What the simulated ad networks answer when no --ads flag says: players of the desktop
  // package and the page have no network behind them, so "none" unless the studio asks.
  bool simulatedAdsFill = false;
  SiblingGame siblings[3];
};

// Reads the file; members it lacks keep built-in placeholders of the right form, and a
// missing or broken file logs one line (the game still starts).
StudioSettings loadStudioSettings(const std::string& path, std::string* problem);

}  // namespace game
