/*
 * Lays the members of a JSON file over default-built settings, one by one, so a bad member costs
 * only itself. Only a file that cannot be opened or is not a JSON object sets the problem text,
 * and the defaults are then returned untouched.
 */
#include "game/config.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace game {

StudioSettings loadStudioSettings(const std::string& path, std::string* problem) {
  StudioSettings s;
  std::ifstream in(path);
  if (!in) {
    if (problem) *problem = "studio settings " + path + " not found; using placeholders";
    return s;
  }
  // With exceptions turned off, a syntax error yields a discarded value, which is not an object
  // either, so the one check below catches both cases.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object()) {
    if (problem) *problem = "studio settings " + path + " is not a JSON object; using placeholders";
    return s;
  }
  auto text = [&](const char* key, std::string& out) {
    if (j.contains(key) && j[key].is_string()) out = j[key].get<std::string>();
  };
  text("iOSAddId", s.iOSAddId);
  text("googlePlayPackageName", s.googlePlayPackageName);
  text("iTunes_DevPage", s.iTunes_DevPage);
  text("googlePlay_DevPage", s.googlePlay_DevPage);
  text("guideLink", s.guideLink);
  text("supportEmail", s.supportEmail);
  text("bannerAdUnitIDiOS", s.bannerAdUnitIDiOS);
  text("bannerAdUnitIDAndroid", s.bannerAdUnitIDAndroid);
  text("networkCAppIDiOS", s.networkCAppIDiOS);
  text("networkCAppIDAndroid", s.networkCAppIDAndroid);
  text("networkCAppSigiOS", s.networkCAppSigiOS);
  text("networkCAppSigAndroid", s.networkCAppSigAndroid);
  text("networkBiOSId", s.networkBiOSId);
  text("networkBAndroidId", s.networkBAndroidId);
  text("analyticsKey", s.analyticsKey);
  text("analyticsSecretKey", s.analyticsSecretKey);
  std::string fill;
  text("simulatedAds", fill);
  // Only the exact word "fill" turns this on; a missing member or another value gives false.
  s.simulatedAdsFill = fill == "fill";
  if (j.contains("siblingGames") && j["siblingGames"].is_array()) {
    auto& list = j["siblingGames"];
    // Position decides the slot, and entries past the third are ignored. A skipped entry leaves
    // its slot at the defaults: in [5, {...}] the object still fills siblings[1].
    for (size_t i = 0; i < 3 && i < list.size(); ++i) {
      if (!list[i].is_object()) continue;
      auto& g = list[i];
      auto get = [&](const char* key, std::string& out) {
        if (g.contains(key) && g[key].is_string()) out = g[key].get<std::string>();
      };
      get("iosId", s.siblings[i].iosId);
      get("androidPackage", s.siblings[i].androidPackage);
      get("icon", s.siblings[i].icon);
      get("caption1", s.siblings[i].caption1);
      get("caption2", s.siblings[i].caption2);
    }
  }
  return s;
}

}  // namespace game
