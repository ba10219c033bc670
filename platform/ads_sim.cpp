/*
 * Implements the advert interfaces without any network: the fill switches decide the outcomes, and
 * showing is passed on to two callbacks given at construction. Each nested component holds a
 * reference to its owning SimulatedAds and reaches the shared switches, log and callbacks through
 * it. Listeners run synchronously, inside the preload or show call that triggers them, and only
 * network A and the banner report through one.
 */
#include "platform/ads_sim.h"

// What the simulated networks do goes to the log as details: the game's own ad lines (network
// A's events, the banner's blocks) are written by the game, services/ads_management.cpp.

namespace qm {

struct SimulatedAds::A : InterstitialNetworkA {
  SimulatedAds& s;
  AdListener listener;
  bool loaded = false;
  explicit A(SimulatedAds& o) : s(o) {}
  void start(AdListener l) override {
    listener = std::move(l);
    s.log_->detail("[ads] network A: started");
  }
  void preload() override {
    loaded = s.fill.fillA;
    s.log_->detail(std::string("[ads] network A: preload, ") + (loaded ? "loaded" : "no fill"));
    // The listener runs before preload returns, so a caller must be ready for "loaded" or "failed"
    // during the call itself.
    if (listener) listener(loaded ? "loaded" : "failed");
  }
  bool isLoaded() override { return s.fill.fillA; }
  void show() override {
    s.log_->detail("[ads] network A: showing interstitial");
    if (listener) listener("displayed");
    s.presentInterstitial_("A");
  }
};

struct SimulatedAds::B : InterstitialNetworkB {
  SimulatedAds& s;
  bool test = false;
  explicit B(SimulatedAds& o) : s(o) {}
  // The keys are account identifiers: only their presence is logged.
  void setAndroidKey(const std::string& k) override {
    s.log_->detail(std::string("[ads] network B: Android key ") + (k.empty() ? "missing" : "set"));
  }
  void setIosKey(const std::string& k) override {
    s.log_->detail(std::string("[ads] network B: iOS key ") + (k.empty() ? "missing" : "set"));
  }
  void setTestMode() override {
    test = true;
    s.log_->detail("[ads] network B: test mode on");
  }
  void preload() override { s.log_->detail("[ads] network B: preload"); }
  bool isReady() override { return s.fill.fillB; }
  void show() override {
    s.log_->detail("[ads] network B: showing interstitial");
    s.presentInterstitial_("B");
  }
};

struct SimulatedAds::C : InterstitialNetworkC {
  SimulatedAds& s;
  explicit C(SimulatedAds& o) : s(o) {}
  void start(const std::string&, const std::string&, AdListener) override {
    s.log_->detail("[ads] network C: started");
  }
  void restartSession(const std::string&, const std::string&) override {
    s.log_->detail("[ads] network C: session restarted");
  }
  void preloadInterstitial() override { s.log_->detail("[ads] network C: preload"); }
  bool hasCachedInterstitial() override { return s.fill.fillC; }
  void showInterstitial() override {
    s.log_->detail("[ads] network C: showing interstitial");
    s.presentInterstitial_("C");
  }
};

struct SimulatedAds::Banner : BannerProvider {
  SimulatedAds& s;
  std::function<void(const BannerEvent&)> listener;
  explicit Banner(SimulatedAds& o) : s(o) {}
  void start(const std::string&, std::function<void(const BannerEvent&)> l) override {
    listener = std::move(l);
    s.log_->detail("[ads] banner: started");
  }
  void show(float x, float y, const std::string&, bool testMode) override {
    // With fillBanner off the event is {"no fill", "simulated", "banner", "show", true} and no
    // strip is drawn; with it on, the listener hears "filled" before the strip appears.
    BannerEvent ev{s.fill.fillBanner ? "filled" : "no fill", "simulated", "banner", "show",
                   !s.fill.fillBanner};
    if (listener) listener(ev);
    if (s.fill.fillBanner) s.presentBanner_(x, y);
  }
};

// The log must not be null and both callbacks must be callable, since the components use them
// unchecked. Passing *this this early works because the component constructors only bind the
// reference.
SimulatedAds::SimulatedAds(Log* log, std::function<void(const std::string&)> presentInterstitial,
                           std::function<void(float, float)> presentBanner)
    : log_(log),
      presentInterstitial_(std::move(presentInterstitial)),
      presentBanner_(std::move(presentBanner)),
      a_(new A(*this)),
      b_(new B(*this)),
      c_(new C(*this)),
      banner_(new Banner(*this)) {}

// The nested types are complete only in this source file, so the deletes have to be here rather
// than in the header.
SimulatedAds::~SimulatedAds() {
  delete a_;
  delete b_;
  delete c_;
  delete banner_;
}

AdComponents SimulatedAds::components() {
  return {a_, b_, c_, banner_};
}

void SimulatedAds::setFill(char network, bool on) {
  switch (network) {
    case 'A':
      fill.fillA = on;
      break;
    case 'B':
      fill.fillB = on;
      break;
    case 'C':
      fill.fillC = on;
      break;
    // Every character other than 'A', 'B' and 'C' switches the banner, a lowercase 'a' included.
    default:
      fill.fillBanner = on;
      break;
  }
}

}  // namespace qm
