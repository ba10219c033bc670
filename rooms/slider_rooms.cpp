// The slider rooms: a spot of the main view opens four strips that together form one
// picture; the movable ones slide up and down until it lines up and shows the answer, which
// the player types on the code pad after closing the strips with OK.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/context.h"
#include "game/globals.h"
#include "game/sfx.h"
#include "rooms/families.h"
#include "rooms/framework/korvath_map.h"
#include "rooms/framework/room_scene.h"

namespace game {

namespace {

constexpr float kStripBleed = 300;
// The panel's window: the four strips at rest cover x 10.5..309.5, y 20..320.
constexpr qm::Box kPanelWindow{10.5f, 20, 299, 300};

class SliderRoom : public RoomScene {
 public:
  explicit SliderRoom(const RoomEntry& entry) : RoomScene(entry), row_(entry.slider()) {}

 protected:
  // getKorvathArt: the four strips side by side, then the OK button; all hidden.
  void getKorvathArt() {
    const Globals& g = globals();
    const float xs[4] = {g._hW - 112, g._hW - 37, g._hW + 37, g._hW + 112};
    for (int k = 0; k < 4; ++k) {
      strips_[k] = engine().picture(roomPath(row_.strips[k]), 75, 300, xs[k], 170);
      strips_[k]->name = "strip " + std::to_string(k + 1);
      strips_[k]->visible = false;
      // A strip's file holds 300 units more of its picture above and below it, so the panel
      // never shows a gap wherever the strip is slid.
      strips_[k]->overdrawTop = strips_[k]->overdrawBottom = kStripBleed;
    }
    ok_ = engine().picture("assets/ok_btn.png", 90, 30, g._hW, 350);
    ok_->name = "slider OK";
    ok_->label = "OK, close the picture";
    ok_->pressable = true;
    ok_->visible = false;
  }

  void buildOwnObjects() override {
    getKorvathArt();
    overlay_ = Korvath_Map::puzzleRect(strips_, row_.movable);
    overlay_->visible = false;
    // The strips show only through the panel's window, where they stand side by side at rest;
    // a strip slid up or down is cut off at its edge, not drawn over the OK button or the
    // HUD. Touches still reach a strip by its own bounds.
    overlay_->clip = true;
    overlay_->clipTouches = false;
    overlay_->clipBox = kPanelWindow;
    layer(2).insert(overlay_);
    layer(2).insert(ok_);
  }

  void attachOwnHandlers() override {
    ok_->addTouchHandler([this](qm::TouchEvent& e) {
      // Claimed in every phase, so a strip slid beneath the button never takes its touch.
      if (e.phase == qm::TouchPhase::Ended && gateOpen() && ok_->effectivelyVisible()) {
        sfx::playTouchSound();
        overlay_->visible = false;
        ok_->visible = false;
        showView(0);
        refreshHotspots();
      }
      return true;
    });
  }
  void detachOwnHandlers() override {
    if (ok_) ok_->clearTouchHandlers();
  }

  void runAction(Action action) override {
    if (action != Action::OpenSlider) return RoomScene::runAction(action);
    views()[0]->visible = false;
    overlay_->visible = true;
    ok_->visible = true;
    // Where they were left: the strips' positions belong to the visit, not to the opening.
    for (auto& s : strips_) s->visible = true;
  }

  std::string spokenPlace() override {
    if (!overlay_ || !overlay_->effectivelyVisible()) return RoomScene::spokenPlace();
    bool whole = true;
    for (int k = 0; k < 4; ++k) {
      strips_[k]->label = stripLabel(k);
      whole = whole && std::fabs(offset(k)) < kInLineUnits;
    }
    if (whole && *row_.reads)
      return std::string("Every strip is in line: the picture is whole, and reads ") + row_.reads +
             ".";
    return row_.face;
  }

  void hideAllExtra() override {
    if (overlay_) overlay_->visible = false;
    if (ok_) ok_->visible = false;
  }

 private:
  // How far strip k lies below the height where it is in line.
  float offset(int k) const { return strips_[k]->y - row_.inLine[k]; }
  bool inLineWith(int a, int b) const { return std::fabs(offset(a) - offset(b)) < kInLineUnits; }
  std::string stripLabel(int k) const {
    std::string label = "Strip " + std::to_string(k + 1) + " of 4";
    label += row_.movable[k] ? ", slides" : ", fixed";
    const int moved = static_cast<int>(std::lround(kRestY - strips_[k]->y));
    label += moved == 0  ? ", at rest"
             : moved > 0 ? ", slid up " + std::to_string(moved)
                         : ", slid down " + std::to_string(-moved);
    const int beside = k == 0 ? 1 : k - 1;
    label += std::string(": its picture ") + (inLineWith(k, beside) ? "meets" : "does not meet") +
             (k == 0 ? " the strip right of it" : " the strip left of it");
    return label;
  }
  static constexpr float kRestY = 170, kInLineUnits = 3;

  const SliderPayload& row_;
  std::array<qm::PicturePtr, 4> strips_;
  qm::PicturePtr ok_;
  qm::GroupPtr overlay_;
};

}  // namespace

std::unique_ptr<RoomScene> makeSliderRoom(const RoomEntry& entry) {
  return std::make_unique<SliderRoom>(entry);
}

}  // namespace game
