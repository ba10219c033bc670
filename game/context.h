#pragma once
// The process-wide services the game reaches: the engine, the platform, the advert
// components, the analytics client and the studio's settings. Set once by start-up.
#include "engine/engine.h"
#include "game/config.h"
#include "platform/ads.h"
#include "platform/analytics.h"

namespace game {

struct Services {
  qm::Engine* engine = nullptr;
  qm::AdComponents ads;
  qm::Analytics* analytics = nullptr;
  StudioSettings studio;
};

Services& services();
inline qm::Engine& engine() {
  return *services().engine;
}
inline qm::Platform& platform() {
  return services().engine->platform();
}
bool isAndroid();
// The WebAssembly build in a web page.
bool isBrowser();

}  // namespace game
