#include "app/scene_registry.h"

#include "rooms/code_pad_rooms.h"
#include "rooms/dial_rooms.h"
#include "rooms/framework/dummyscene.h"
#include "rooms/slider_rooms.h"
#include "screens/levels.h"
#include "screens/menu.h"
#include "screens/postgameselfpromo.h"

namespace game {

void registerScenes() {
  registerMenu();
  registerLevels();
  registerPostGameSelfPromo();
  registerDummyScene();
  registerCodePadRooms();
  registerSliderRooms();
  registerDialRooms();
}

}  // namespace game
