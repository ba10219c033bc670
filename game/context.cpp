/*
 * Holds the single Services object; the platform checks need its engine pointer set first.
 */
#include "game/context.h"

namespace game {

static Services g_services;
Services& services() {
  return g_services;
}
bool isAndroid() {
  return platform().device.platformName == "Android";
}

bool isBrowser() {
  return platform().device.platformName == "Emscripten";
}

}  // namespace game
