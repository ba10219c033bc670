// quillmere: plays the game in a window, or headless against a script (docs/scripts.md).
//
// Exit codes: 0 played (every expectation held); 1 an expectation failed, or no window could
// be opened; 2 a command line or script that cannot be read; 3 another game already holds the
// documents folder.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "app/game_host.h"
#include "app/script_runner.h"
#include "app/startup.h"
#include "platform/sdl/renderer_choice.h"

namespace {

namespace fs = std::filesystem;

const char* kUsage =
    "usage: quillmere [--record FILE] [--show-hotspots] [--documents DIR] [--device NAME]\n"
    "                 [--scene NAME] [--ads none|fill] [--assets DIR]\n"
    "       quillmere --headless --script FILE [--documents DIR] [--device NAME]\n"
    "                 [--shots DIR] [--shot-scale N] [--scene NAME] [--ads none|fill]\n"
    "                 [--show-hotspots] [--assets DIR]\n"
    "devices: desktop, android, iphone, ipad\n"
    "scenes: menu, levels, postgameselfpromo, level1 to level50\n";

int usageError(const std::string& why) {
  std::cerr << "quillmere: " << why << "\n" << kUsage;
  return 2;
}

// A folder the game writes into, made when missing. False, with the reason, when the name is
// taken by something else or the folder cannot be made or written.
bool usableFolder(const std::string& dir, std::string* why) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (!fs::is_directory(dir)) {
    *why = fs::exists(dir) ? "it is not a folder" : "it cannot be created (" + ec.message() + ")";
    return false;
  }
  if (::access(dir.c_str(), W_OK | X_OK) != 0) {
    *why = "it cannot be written";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // A child the window starts to check, off its start path, whether GL runs on a GPU here
  // (platform/sdl/renderer_choice.h); it builds nothing of the game.
  if (argc == 2 && std::string(argv[1]) == "--probe-renderer") return qm::probeRendererMain();
  qm::allowRendererProbe("/proc/self/exe");
  game::HostOptions host;
  host.headless = false;
  std::string script, shots, record;
  float shotScale = 1;
  bool exitAfterFirstFrame = false;
  bool sceneGiven = false;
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
      // An empty value never means "the default": for --documents that would be the
      // player's own folder.
      if (v.empty()) return usageError(a + " needs a value, not an empty one");
      if (a == "--ads") {
        if (v != "none" && v != "fill") return usageError("--ads takes none or fill");
        host.adsFill = v == "fill";
      } else if (a == "--shot-scale") {
        char* end = nullptr;
        shotScale = std::strtof(v.c_str(), &end);
        if (*end != '\0' || !(shotScale >= 0.25f && shotScale <= 8))
          return usageError("--shot-scale takes 0.25 to 8");
      } else {
        *valued.at(a) = v;
        sceneGiven = sceneGiven || a == "--scene";
      }
    } else {
      return usageError("unknown option " + a);
    }
  }

  // Everything is checked before the game is built, so a command line that cannot be read
  // leaves no trace: no window, no settings file.
  qm::DeviceInfo probe;
  if (!game::deviceProfile(host.device, &probe)) return usageError("unknown device " + host.device);
  if (host.headless && script.empty()) return usageError("--headless needs --script FILE");
  if (!host.headless && !script.empty()) return usageError("--script needs --headless");
  if (host.headless && !record.empty()) return usageError("--record plays in a window");
  if (sceneGiven && host.firstScene == "dummyscene")
    return usageError("--scene dummyscene only reopens a room that asked for it; name a room");
  if (sceneGiven && !game::startableScene(host.firstScene))
    return usageError("no scene is called " + host.firstScene);
  if (!record.empty() && fs::is_directory(record))
    return usageError("--record " + record + ": it is a folder");

  std::string scriptText, why;
  if (host.headless && !game::readScriptFile(script, &scriptText, &why))
    return usageError("cannot read the script " + script + ": " + why);
  if (!shots.empty() && !usableFolder(shots, &why))
    return usageError("--shots " + shots + ": " + why);
  if (!host.documentsDir.empty() && !usableFolder(host.documentsDir, &why))
    return usageError("--documents " + host.documentsDir + ": " + why);

  game::GameHost game(host);
  if (game.alreadyRunning()) return game::GameHost::kAlreadyRunningExit;
  if (host.headless) {
    game::ScriptRunner runner(game, {shots, shotScale}, std::cerr);
    return runner.run(scriptText, fs::path(script).filename().string());
  }
  return game.runWindow(record, exitAfterFirstFrame);
}
