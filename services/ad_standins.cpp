#include "services/ad_standins.h"

namespace game {

void showInterstitialStandIn(qm::Engine& e, const std::string& network) {
  auto g = qm::newGroup();
  g->name = "interstitial:" + network;
  auto back = qm::newRect(160, 240, 384, 568, {0.08f, 0.09f, 0.12f, 1});
  back->addTouchHandler([](qm::TouchEvent&) { return true; });
  g->insert(back);
  g->insert(qm::newText("Advertisement", 160, 200, 22, true, {1, 1, 1, 1}));
  g->insert(qm::newText("network " + network, 160, 236, 15, false, {0.8f, 0.8f, 0.85f, 1}));
  auto close = qm::newRoundedRect(280, 40, 64, 28, 8, {0.95f, 0.95f, 0.95f, 1});
  std::weak_ptr<qm::Group> weak = g;
  close->addTouchHandler([weak](qm::TouchEvent& t) {
    if (t.phase == qm::TouchPhase::Ended)
      if (auto s = weak.lock()) s->removeSelf();
    return true;
  });
  g->insert(close);
  g->insert(qm::newText("Close", 280, 40, 14, true, {0.1f, 0.1f, 0.1f, 1}));
  e.stage().overlays().insert(g);
}

void showBannerStandIn(qm::Engine& e, float x, float y) {
  for (auto& c : e.stage().overlays().children()) {
    if (c->name == "banner") {
      c->x = x;
      c->y = y;
      return;
    }
  }
  auto g = qm::newGroup();
  g->name = "banner";
  g->x = x;
  g->y = y;
  g->insert(qm::newRect(160, 25, 320, 50, {0.15f, 0.16f, 0.2f, 0.95f}));
  g->insert(qm::newText("Banner advert", 160, 25, 13, false, {0.9f, 0.9f, 0.9f, 1}));
  e.stage().overlays().insertAt(0, g);
}

}  // namespace game
