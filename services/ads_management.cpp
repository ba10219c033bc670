/*
 * Chooses whether a placement may show an interstitial and which network supplies it, and starts
 * and preloads the advert components. An offer passes the placement rule first, then network A's
 * draw, then B, then C. Every component pointer is tested before use, so an absent one is skipped.
 * The outcome stays in g_lastShown until the next offer.
 */
#include "services/ads_management.h"

#include <random>
#include <set>

#include "game/context.h"
#include "game/globals.h"

namespace game {

namespace {
// Seeded from the machine on first use; seedAdDraw reseeds this same generator.
std::mt19937& drawSource() {
  static std::mt19937 source{std::random_device{}()};
  return source;
}
std::string g_lastShown;

// Names must match exactly, case included; an unknown placement is refused.
bool eligible(const std::string& placement, const LeavingRoom& room) {
  if (placement == "Level End") return room.levelEndAdvert;
  if (placement == "Home From Level") return !room.homeLeadsToPromo;
  return false;
}
}  // namespace

void seedAdDraw(unsigned seed) {
  drawSource().seed(seed);
}
const std::string& lastOfferShown() {
  return g_lastShown;
}

void cacheInterstitial() {
  auto& ads = services().ads;
  if (ads.b) ads.b->preload();
  if (ads.a) ads.a->preload();
  if (ads.c) ads.c->preloadInterstitial();
}

void showInterstitialSequentially(const std::string& placement, const LeavingRoom& room) {
  auto& ads = services().ads;
  // Cleared before the placement rule, so a refused offer reads as "" and not as the previous
  // network.
  g_lastShown.clear();
  if (!eligible(placement, room)) return;
  if (ads.a && ads.a->isLoaded()) {
    // Network A gets four chances in ten, drawn only when it has an advert.
    int draw = std::uniform_int_distribution<int>(1, 10)(drawSource());
    // Draws 1 to 4 win. After a losing draw A is not tried again, even if B and C have nothing.
    if (draw < 5) {
      ads.a->show();
      g_lastShown = "A";
      return;
    }
  }
  if (ads.b && ads.b->isReady()) {
    ads.b->show();
    g_lastShown = "B";
  } else if (ads.c && ads.c->hasCachedInterstitial()) {
    ads.c->showInterstitial();
    g_lastShown = "C";
  }
}

void startAdComponents() {
  auto& ads = services().ads;
  auto& g = globals();
  qm::Engine& e = engine();
  if (ads.b) {
    ads.b->setAndroidKey(g.networkBAndroidId);
    ads.b->setIosKey(g.networkBiOSId);
    if (g.adTestingEnabled) ads.b->setTestMode();
  }
  if (ads.c) ads.c->start(g.networkCAppID, g.networkCAppSig, [](const std::string&) {});
  // The callback holds the engine by reference, so the engine must outlive the component.
  if (ads.a) ads.a->start([&e](const std::string& phase) { e.log("[ads] network A: " + phase); });
  e.onResume([] {
    auto& g = globals();
    if (services().ads.c) services().ads.c->restartSession(g.networkCAppID, g.networkCAppSig);
  });
  if (ads.banner) {
    ads.banner->start(g.bannerAdUnitID, [&e](const qm::BannerEvent& ev) {
      const std::string stars(44, '*');
      e.log(stars);
      e.log("response: " + ev.response);
      e.log("provider: " + ev.provider);
      e.log(std::string("isError: ") + (ev.isError ? "true" : "false"));
      e.log("type: " + ev.type);
      e.log("name: " + ev.name);
      e.log(stars);
      if (ev.isError) e.log("Failed to receive an ad");
    });
  }
}

void showBanner() {
  auto& ads = services().ads;
  if (!ads.banner) return;
  float x = platform().device.model == "iPad" ? -20.f : 0.f;
  // The 30 matches kBannerHeight and puts the strip's lower edge at _H; change both together.
  ads.banner->show(x, globals()._H - 30, globals().bannerAdUnitID, globals().adTestingEnabled);
}

}  // namespace game
