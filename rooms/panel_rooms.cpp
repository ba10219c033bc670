// The panel rooms: a spot of a room view opens the puzzle panel; OK closes it, and opens the
// door when the panel check last found every item holding its answer. The room's views,
// rules and items are the template's; the panel and its OK button sit in layer 8.
#include <string>

#include "game/context.h"
#include "game/globals.h"
#include "game/sfx.h"
#include "rooms/families.h"
#include "rooms/framework/puzzle_panel.h"
#include "rooms/framework/room_scene.h"

namespace game {

namespace {

class PanelRoom : public RoomScene {
 public:
  explicit PanelRoom(const RoomEntry& entry) : RoomScene(entry), row_(entry.panel()) {}
  const PuzzlePanel* puzzlePanel() const override { return panel_.get(); }

 protected:
  void buildOwnObjects() override {
    RoomScene::buildOwnObjects();
    panel_ = getPuzzle(row_, number());
    layer(8).insert(panel_->group());
    layer(8).insert(panel_->okButton());
  }

  void attachOwnHandlers() override {
    panel_->okButton()->addTouchHandler([this](qm::TouchEvent& e) {
      if (e.phase == qm::TouchPhase::Ended && gateOpen() &&
          panel_->okButton()->effectivelyVisible())
        onOk();
      return false;
    });
  }
  void detachOwnHandlers() override {
    if (panel_) panel_->okButton()->clearTouchHandlers();
  }

  void runAction(Action action) override {
    if (action != Action::OpenPanel) return RoomScene::runAction(action);
    panel_->show();
  }

  void hideAllExtra() override {
    if (panel_ && row_.hiddenByHideAll) panel_->hide();
  }

 private:
  // The flag the last panel check wrote; a room whose panel was never checked is unsolved.
  bool solved() const {
    const auto& flags = globals().puzzle1Completed;
    auto it = flags.find(number());
    return it != flags.end() && it->second;
  }

  void onOk() {
    const bool right = solved();
    switch (row_.ok) {
      case PanelOk::ShowExit:
        sfx::playTouchSound();
        break;
      case PanelOk::ShowExitSilently:
        break;
      case PanelOk::ShowExitHidingMainView:
        if (right) {
          sfx::playTouchSound();
          views()[0]->visible = false;
        }
        break;
    }
    if (right)
      exitPicture()->visible = true;
    else
      engine().narration().say("The screen closes; the door stays shut.");
    panel_->hide();
    refreshHotspots();
  }

  // The open panel is said once as it opens; its items then say their own changes.
  std::string spokenPlace() override {
    if (!panel_ || !panel_->group()->effectivelyVisible()) {
      openedText_.clear();
      return RoomScene::spokenPlace();
    }
    if (openedText_.empty()) openedText_ = panel_->spoken();
    return openedText_;
  }

  const PanelPayload& row_;
  PuzzlePanelPtr panel_;
  std::string openedText_;
};

}  // namespace

std::unique_ptr<RoomScene> makePanelRoom(const RoomEntry& entry) {
  return std::make_unique<PanelRoom>(entry);
}

}  // namespace game
