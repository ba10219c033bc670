#pragma once
// When interstitials are preloaded and offered, and the start-up of the advert components.
#include <string>

namespace game {

// What the placement rule reads of the room being left: its row's traits, handed over by the
// room (rooms/framework/leaving_room.h).
struct LeavingRoom {
  bool levelEndAdvert = false;    // "Level End" may show an interstitial
  bool homeLeadsToPromo = false;  // "Home From Level" never does
};

void cacheInterstitial();
void showInterstitialSequentially(const std::string& placement, const LeavingRoom& room);
// Starts network B, C, A, the resume hook of C and the banner provider, in that order.
void startAdComponents();
// Shows the banner at the bottom of the screen (left 0, or -20 on an iPad).
void showBanner();
// The random source of network A's draw; seeded from the machine unless a test fixes it.
void seedAdDraw(unsigned seed);
// Which network's interstitial the latest offer showed: "A", "B", "C", or "" for none.
const std::string& lastOfferShown();

}  // namespace game
