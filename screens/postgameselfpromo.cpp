#include "screens/postgameselfpromo.h"

#include <string>

#include "engine/text_layout.h"
#include "game/context.h"
#include "game/globals.h"
#include "screens/artassets.h"
#include "screens/store_links.h"

namespace game {

namespace {
constexpr float kHeadlineSize = 19, kCaptionSize = 15;
struct Layout {
  float tileSize, upperY, lowerY, headline1Y, headline2Y;
};
constexpr Layout kUsual = {110, 215, 370, 108, 134};
// With large text the headlines wrap and stack below the back icon, and the tiles, one under
// another, share what is left above the banner.
constexpr float kBelowBackIcon = 84, kAboveBanner = 446, kGap = 4, kLargeTileLeft = 40;
// The caption hugs its tile, so that under the lower tile it still clears the banner that
// stays up along the bottom 30 units of the screen.
constexpr float kCaption1Gap = 6, kCaptionLineStep = 15;
const qm::Color kHeadlineInk{1, 0.88f, 0.56f, 1};
const qm::Color kCaptionInk{0.97f, 0.95f, 0.9f, 1};

struct Tile {
  float x;
  bool upper;
  const char* message;
};
// Part 1 and part 2 of the series on the upper row, the studio's latest game under part 1.
const Tile kTiles[3] = {
    {90, true, "Do you want to download part 1 of this game for free?"},
    {230, true, "Do you want to download part 2 of this game for free?"},
    {90, false, "Do you want to download our latest game for free?"},
};

class PromoScene : public qm::Scene {
 public:
  void showWill() override {
    view().clear();
    const Globals& g = globals();
    const float k = qm::textScale();
    view().insert(artassets::getBackground2());
    const char* const headlines[2] = {"You do great in escape games !",
                                      "Limited Time Offer: 3 free games."};
    const Layout& at = kUsual;
    float top = kBelowBackIcon;
    for (int i = 0; i < 2; ++i) {
      auto headline = qm::newText(headlines[i], g._hW, i ? at.headline2Y : at.headline1Y,
                                  kHeadlineSize * k, true, kHeadlineInk);
      if (k > 1) {
        headline->wrapWidth = g._W - 16;
        headline->anchorY = 0;
        headline->y = top;
        const size_t lines = qm::wrapText(headlines[i], headline->fontSize, true, g._W - 16).size();
        top += lines * qm::measureText("Ag", headline->fontSize, true).y + kGap;
      } else {
        headline->fitWidth = g._W - 16;
      }
      view().insert(headline);
    }
    // With large text the tiles stand one under another, each with its caption beside it.
    const float tileSize =
        k > 1 ? std::min(kUsual.tileSize, (kAboveBanner - top) / 3 - kGap) : kUsual.tileSize;
    for (int i = 0; i < 3; ++i) {
      const SiblingGame& game = services().studio.siblings[i];
      float x = kTiles[i].x, y = kTiles[i].upper ? kUsual.upperY : kUsual.lowerY;
      if (k > 1) {
        x = kLargeTileLeft + tileSize / 2;
        y = top + i * (tileSize + kGap) + tileSize / 2;
      }
      tiles_[i] = engine().picture(game.icon, tileSize, tileSize, x, y);
      tiles_[i]->name = "tile " + std::to_string(i + 1);
      tiles_[i]->label = std::string(game.caption1) + " " + game.caption2;
      tiles_[i]->pressable = true;
      view().insert(tiles_[i]);
      const float step = kCaptionLineStep * k;
      const char* const captions[2] = {game.caption1.c_str(), game.caption2.c_str()};
      for (int line = 0; line < 2; ++line) {
        qm::TextPtr t;
        if (k > 1) {
          t = qm::newText(captions[line], x + tileSize / 2 + kGap * 3, y + (line - 0.5f) * step,
                          kCaptionSize * k, true, kCaptionInk);
          t->anchorX = 0;
        } else {
          t = qm::newText(captions[line], x, y + tileSize / 2 + kCaption1Gap + line * step,
                          kCaptionSize, true, kCaptionInk);
        }
        view().insert(t);
      }
    }
    view().insert(artassets::getBackIcon(50, 50));
  }
  void showDid() override {
    engine().narration().say("You do great in escape games! Limited Time Offer: 3 free games.");
    for (int i = 0; i < 3; ++i) {
      const char* message = kTiles[i].message;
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
