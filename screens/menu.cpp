#include "screens/menu.h"

#include "app/context.h"
#include "app/sfx.h"

namespace game {

namespace {
// A plain stand-in for the main menu until the real one is drawn: it names itself as such.
class MenuScene : public qm::Scene {
 public:
  void create() override {
    view().insert(qm::newRect(160, 240, 384, 568, {0.12f, 0.1f, 0.14f, 1}));
    view().insert(qm::newText("Quillmere", 160, 200, 30, true, {0.95f, 0.85f, 0.6f, 1}));
    view().insert(qm::newText("(menu under construction)", 160, 240, 14, false, {1, 1, 1, 0.7f}));
  }
  void showWill() override { sfx::init(); }
  void showDid() override {
    engine().scenes().purgeHidden();
    sfx::playBackgroundMusic();
  }
};
}  // namespace

void registerMenu() {
  engine().scenes().add("menu", [] { return std::make_unique<MenuScene>(); });
}

}  // namespace game
