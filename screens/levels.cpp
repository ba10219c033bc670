#include "screens/levels.h"

#include "game/context.h"
#include "game/gamesettings.h"
#include "game/globals.h"
#include "game/options.h"
#include "rooms/table/room_table.h"
#include "screens/artassets.h"
#include "screens/back_key.h"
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
    scroll_->coasts = !options::reduceMotion();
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
    keyListener_ = listenForBack(*this, "menu");
    const int open = gamesettings().lastLevelOpened();
    engine().narration().say("Level select: " +
                             (open > 1 ? "rooms 1 to " + std::to_string(open) + " are open."
                                       : std::string("room 1 is open.")));
  }
  void hideDid() override { stopListening(); }
  void destroy() override {
    stopListening();
    cells_.clear();
    scroll_.reset();
  }

 private:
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
