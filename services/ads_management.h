#pragma once
// When interstitials are preloaded and offered, and the start-up of the advert components.
#include <string>

namespace game {

void cacheInterstitial();
void showInterstitialSequentially(const std::string& placement);
// Starts network B, C, A, the resume hook of C and the banner provider, in that order.
void startAdComponents();
// Shows the banner at the bottom of the screen (left 0, or -20 on an iPad).
void showBanner();
// The random source of network A's draw; seeded from the machine unless a test fixes it.
void seedAdDraw(unsigned seed);
// Which network's interstitial the latest offer showed: "A", "B", "C", or "" for none.
const std::string& lastOfferShown();

}  // namespace game
