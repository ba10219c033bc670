#pragma once
// What the simulated advert components show: a full-screen stand-in interstitial with a
// "Close" button, and a banner strip that stays up.
#include <string>

#include "engine/engine.h"

namespace game {
void showInterstitialStandIn(qm::Engine& e, const std::string& network);
void showBannerStandIn(qm::Engine& e, float x, float y);
}  // namespace game
