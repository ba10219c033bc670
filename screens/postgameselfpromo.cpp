/*
 * Offers three sibling games as tiles with captions, rebuilt from the studio's list on each
 * showing. One index ties the parts together: tile i, kTiles[i] and siblings[i] belong to the same
 * game, and the touch handler passes i on to offerSiblingGame. Tiles have their handlers only
 * between showDid and hideWill, so a tap during the change of scene opens no alert.
 */
#include "screens/postgameselfpromo.h"

#include <string>

#include "game/context.h"
#include "game/globals.h"
#include "screens/artassets.h"
#include "screens/store_links.h"

namespace game {

namespace {
constexpr float kTileSize = 110, kHeadlineSize = 19, kCaptionSize = 15;
constexpr float kHeadline1Y = 108, kHeadline2Y = 134;
// The caption hugs its tile, so that under the lower tile it still clears the banner that
// stays up along the bottom 30 units of the screen.
constexpr float kCaption1Gap = 6, kCaptionLineStep = 15;
const qm::Color kHeadlineInk{1, 0.88f, 0.56f, 1};
const qm::Color kCaptionInk{0.97f, 0.95f, 0.9f, 1};

struct Tile {
  float x, y;
  const char* message;
};
// Part 1 and part 2 of the series on the upper row, the studio's latest game under part 1.
const Tile kTiles[3] = {
    {90, 215, "Do you want to download part 1 of this game for free?"},
    {230, 215, "Do you want to download part 2 of this game for free?"},
    {90, 370, "Do you want to download our latest game for free?"},
};

class PromoScene : public qm::Scene {
 public:
  void showWill() override {
    // The same scene object can be shown more than once, so the pieces of the last visit go first.
    view().clear();
    const Globals& g = globals();
    view().insert(artassets::getBackground2());
    for (auto [text, y] :
         {std::pair<const char*, float>{"You do great in escape games !", kHeadline1Y},
          {"Limited Time Offer: 3 free games.", kHeadline2Y}}) {
      auto headline = qm::newText(text, g._hW, y, kHeadlineSize, true, kHeadlineInk);
      headline->fitWidth = g._W - 16;
      view().insert(headline);
    }
    for (int i = 0; i < 3; ++i) {
      const SiblingGame& game = services().studio.siblings[i];
      tiles_[i] = engine().picture(game.icon, kTileSize, kTileSize, kTiles[i].x, kTiles[i].y);
      tiles_[i]->name = "tile " + std::to_string(i + 1);
      tiles_[i]->pressable = true;
      view().insert(tiles_[i]);
    }
    for (int i = 0; i < 3; ++i) {
      const SiblingGame& game = services().studio.siblings[i];
      // For the lower tile at y 370 this is 370 + 55 + 6 = 431, with the second line at 446. The
      // upper row gets 276 and 291, clear of the lower tile's top edge at 315.
      float top = kTiles[i].y + kTileSize / 2 + kCaption1Gap;
      view().insert(qm::newText(game.caption1, kTiles[i].x, top, kCaptionSize, true, kCaptionInk));
      view().insert(qm::newText(game.caption2, kTiles[i].x, top + kCaptionLineStep, kCaptionSize,
                                true, kCaptionInk));
    }
    view().insert(artassets::getBackIcon(50, 50));
  }
  void showDid() override {
    for (int i = 0; i < 3; ++i) {
      const char* message = kTiles[i].message;
      // Both captures are copies, so the handler does not lean on the loop's variables; message
      // points at a string literal, which lives as long as the program.
      tiles_[i]->addTouchHandler([i, message](qm::TouchEvent& e) {
        if (e.phase == qm::TouchPhase::Ended) offerSiblingGame(i, message);
        return true;
      });
    }
  }
  void hideWill() override {
    for (auto& t : tiles_)
      if (t) t->clearTouchHandlers();
  }

 private:
  qm::PicturePtr tiles_[3];
};
}  // namespace

void registerPostGameSelfPromo() {
  engine().scenes().add("postgameselfpromo", [] { return std::make_unique<PromoScene>(); });
}

}  // namespace game
