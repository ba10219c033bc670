#include "app/scene_registry.h"

#include "rooms/code_pad_rooms.h"
#include "rooms/framework/dummyscene.h"
#include "screens/menu.h"

namespace game {

void registerScenes() {
  registerMenu();
  registerDummyScene();
  registerCodePadRooms();
}

}  // namespace game
