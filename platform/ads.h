/*
 * Declares the abstract interfaces through which interstitials and banners are loaded and shown.
 * Networks A and C and the banner accept a callback in start, while B has none, so its readiness
 * can only be polled. AdComponents bundles one pointer to each.
 */
#pragma once
// The advert components the game talks to: three interstitial networks and a banner
// provider. The game only calls them; what they show and when they fill is theirs.
#include <functional>
#include <string>

namespace qm {

using AdListener = std::function<void(const std::string& phase)>;

class InterstitialNetworkA {
 public:
  virtual ~InterstitialNetworkA() = default;
  virtual void start(AdListener listener) = 0;
  virtual void preload() = 0;
  virtual bool isLoaded() = 0;
  virtual void show() = 0;
};

class InterstitialNetworkB {
 public:
  virtual ~InterstitialNetworkB() = default;
  virtual void setAndroidKey(const std::string& key) = 0;
  virtual void setIosKey(const std::string& key) = 0;
  virtual void setTestMode() = 0;
  virtual void preload() = 0;
  virtual bool isReady() = 0;
  virtual void show() = 0;
};

class InterstitialNetworkC {
 public:
  virtual ~InterstitialNetworkC() = default;
  virtual void start(const std::string& appId, const std::string& appSignature,
                     AdListener listener) = 0;
  virtual void restartSession(const std::string& appId, const std::string& appSignature) = 0;
  virtual void preloadInterstitial() = 0;
  virtual bool hasCachedInterstitial() = 0;
  virtual void showInterstitial() = 0;
};

// The simulated provider sets isError together with the response "no fill", and clears it with
// "filled".
struct BannerEvent {
  std::string response, provider, type, name;
  bool isError = false;
};

class BannerProvider {
 public:
  virtual ~BannerProvider() = default;
  virtual void start(const std::string& adUnitId, std::function<void(const BannerEvent&)> l) = 0;
  virtual void show(float x, float y, const std::string& adUnitId, bool testMode) = 0;
};

// Plain pointers that start null and delete nothing. Those handed out by SimulatedAds point to
// objects it owns, so they must not be used after it is destroyed.
struct AdComponents {
  InterstitialNetworkA* a = nullptr;
  InterstitialNetworkB* b = nullptr;
  InterstitialNetworkC* c = nullptr;
  BannerProvider* banner = nullptr;
};

}  // namespace qm
