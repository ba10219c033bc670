#pragma once
// What the simulated advert components show: a full-screen test interstitial that the
// player closes with its "Close" button at (280, 40), and a banner strip that stays up.
#include <string>

#include "engine/engine.h"

namespace game {

constexpr float kInterstitialCloseX = 280, kInterstitialCloseY = 40;
constexpr float kBannerHeight = 30;

// Names of the stand-ins on the overlay layer, for tests and dumps.
std::string interstitialStandInName(const std::string& network);
constexpr const char* kBannerStandInName = "banner";

void showInterstitialStandIn(qm::Engine& e, const std::string& network);
// The banner's left edge at x and its top at y; it spans the screen's width, which on a
// tablet reaches past the canvas as far to the right as x lies to the left of it.
void showBannerStandIn(qm::Engine& e, float x, float y);

}  // namespace game
