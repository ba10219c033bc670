#include "app/scene_registry.h"

#include "rooms/framework/dummyscene.h"
#include "screens/menu.h"

namespace game {

void registerScenes() {
  registerMenu();
  registerDummyScene();
}

}  // namespace game
