// quillmere: plays the game in a window, or headless against a script (docs/scripts.md).
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "app/game_host.h"
#include "app/script_runner.h"

namespace {

const char* kUsage =
    "usage: quillmere [--record FILE] [--show-hotspots] [--documents DIR] [--device NAME]\n"
    "                 [--scene NAME] [--ads none|fill] [--assets DIR]\n"
    "       quillmere --headless --script FILE [--documents DIR] [--device NAME]\n"
    "                 [--shots DIR] [--shot-scale N] [--scene NAME] [--ads none|fill]\n"
    "                 [--show-hotspots] [--assets DIR]\n"
    "devices: desktop, android, iphone, ipad\n";

int usageError(const std::string& why) {
  std::cerr << "quillmere: " << why << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  game::HostOptions host;
  host.headless = false;
  std::string script, shots, record;
  float shotScale = 1;
  bool exitAfterFirstFrame = false;
  const std::map<std::string, std::string*> valued = {
      {"--script", &script},        {"--documents", &host.documentsDir}, {"--device", &host.device},
      {"--shots", &shots},          {"--scene", &host.firstScene},       {"--record", &record},
      {"--assets", &host.assetRoot}};
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--headless") {
      host.headless = true;
    } else if (a == "--exit-after-first-frame") {
      exitAfterFirstFrame = true;
    } else if (a == "--show-hotspots") {
      host.showHotspots = true;
    } else if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (a == "--ads" || a == "--shot-scale" || valued.count(a)) {
      if (i + 1 >= argc) return usageError(a + " needs a value");
      std::string v = argv[++i];
      if (a == "--ads") {
        if (v != "none" && v != "fill") return usageError("--ads takes none or fill");
        host.adsFill = v == "fill";
      } else if (a == "--shot-scale") {
        shotScale = std::strtof(v.c_str(), nullptr);
        if (!(shotScale >= 0.25f && shotScale <= 8))
          return usageError("--shot-scale takes 0.25 to 8");
      } else {
        *valued.at(a) = v;
      }
    } else {
      return usageError("unknown option " + a);
    }
  }
  qm::DeviceInfo probe;
  if (!game::deviceProfile(host.device, &probe)) return usageError("unknown device " + host.device);
  if (host.headless && script.empty()) return usageError("--headless needs --script FILE");
  if (!host.headless && !script.empty()) return usageError("--script needs --headless");
  if (host.headless && !record.empty()) return usageError("--record plays in a window");

  if (host.headless) {
    std::ifstream probeScript(script);
    if (!probeScript) return usageError("cannot open the script " + script);
    game::GameHost game(host);
    game::ScriptRunner runner(game, {shots, shotScale}, std::cerr);
    return runner.runFile(script);
  }
  game::GameHost game(host);
  return game.runWindow(record, exitAfterFirstFrame);
}
