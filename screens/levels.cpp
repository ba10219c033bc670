#include "screens/levels.h"

#include "game/context.h"
#include "game/globals.h"
#include "rooms/table/room_table.h"
#include "screens/artassets.h"
#include "screens/level_grid.h"

namespace game {

namespace {
// The viewport covers y 80 to 435 of the screen.
constexpr float kViewTop = 80, kViewHeight = 355;
constexpr float kBackIconX = 50, kBackIconY = 50;

class LevelsScene : public qm::Scene {
 public:
  void showWill() override {
    // Built from the settings as they are now; never two grids at once.
    view().clear();
    const Globals& g = globals();
    scroll_ = qm::ScrollView::make(engine(), 0, kViewTop, g._W, kViewHeight, gridContentHeight());
    scroll_->name = "level grid";
    auto back = artassets::getBackIcon(kBackIconX, kBackIconY);
    cells_ = buildLevelGrid(scroll_);
    view().insert(artassets::getBackground2());
    view().insert(scroll_);
    view().insert(back);
  }
  void showDid() override {
    // A room's panel must be solved again on every visit from the grid.
    for (const RoomEntry& room : roomTable().entries())
      if (room.hasPanel()) globals().puzzle1Completed[room.number] = false;
    keyListener_ = engine().keys().add([this](const qm::KeyEvent& e) { return onKey(e); });
  }
  void hideDid() override { stopListening(); }
  void destroy() override {
    stopListening();
    cells_.clear();
    scroll_.reset();
  }

 private:
  // The press is kept from the platform; the release goes to the menu. On Android the
  // app-level listener asks for the menu too, and the one pending change opens it once.
  bool onKey(const qm::KeyEvent& e) {
    if (e.keyName != "back") return false;
    if (e.phase == "up" && e.scene == name()) engine().scenes().gotoScene("menu");
    return true;
  }
  void stopListening() {
    if (keyListener_ >= 0) engine().keys().remove(keyListener_);
    keyListener_ = -1;
  }
  qm::ScrollViewPtr scroll_;
  std::vector<LevelCell> cells_;
  int keyListener_ = -1;
};
}  // namespace

void registerLevels() {
  engine().scenes().add("levels", [] { return std::make_unique<LevelsScene>(); });
}

}  // namespace game
