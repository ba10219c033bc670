#pragma once
// Simulated advert components for the desktop build and tests: console lines, a fill switch
// per network, and a stand-in interstitial that the game draws and the player closes.
#include <functional>
#include <string>

#include "engine/port/services.h"
#include "platform/ads.h"

namespace qm {

struct SimulatedAdsConfig {
  bool fillA = true, fillB = true, fillC = true, fillBanner = true;
};

class SimulatedAds {
 public:
  // presentInterstitial draws the stand-in for a network ("A", "B", "C");
  // presentBanner draws the stand-in strip at (x, y).
  SimulatedAds(Log* log, std::function<void(const std::string& network)> presentInterstitial,
               std::function<void(float x, float y)> presentBanner);
  ~SimulatedAds();
  AdComponents components();
  SimulatedAdsConfig fill;
  void setFill(char network, bool on);

  struct A;
  struct B;
  struct C;
  struct Banner;

 private:
  Log* log_;
  std::function<void(const std::string&)> presentInterstitial_;
  std::function<void(float, float)> presentBanner_;
  A* a_;
  B* b_;
  C* c_;
  Banner* banner_;
  friend struct A;
  friend struct B;
  friend struct C;
  friend struct Banner;
};

}  // namespace qm
