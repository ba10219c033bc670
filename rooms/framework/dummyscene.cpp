/*
 * Rebuilds a room by way of an empty scene, which purges hidden scenes as it comes in and then
 * opens the one named in sceneToReLoad.
 */
#include "rooms/framework/dummyscene.h"

#include "game/context.h"
#include "game/globals.h"

namespace game {

namespace {
class DummyScene : public qm::Scene {
 public:
  void showWill() override { engine().scenes().purgeHidden(); }
  void showDid() override { engine().scenes().gotoScene(globals().sceneToReLoad); }
};
}  // namespace

void registerDummyScene() {
  engine().scenes().add("dummyscene", [] { return std::make_unique<DummyScene>(); });
}

}  // namespace game
