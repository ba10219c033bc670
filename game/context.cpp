#include "game/context.h"

namespace game {

static Services g_services;
Services& services() {
  return g_services;
}
bool isAndroid() {
  return platform().device.platformName == "Android";
}

}  // namespace game
