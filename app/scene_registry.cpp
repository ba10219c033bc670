/*
 * Gathers the register functions of the screens and rooms into one call; a new scene module needs
 * its line here.
 */
#include "app/scene_registry.h"

#include "rooms/framework/dummyscene.h"
#include "rooms/framework/room_scene.h"
#include "screens/levels.h"
#include "screens/menu.h"
#include "screens/options.h"
#include "screens/postgameselfpromo.h"

namespace game {

void registerScenes() {
  registerMenu();
  registerLevels();
  registerOptions();
  registerPostGameSelfPromo();
  registerDummyScene();
  registerRooms();
}

}  // namespace game
