// quillmere: plays the game in a window, or headless against a script (docs/scripts.md).
//
// Exit codes: 0 played (every expectation held); 1 an expectation failed, no window could be
// opened, or the game's assets cannot be found; 2 a command line or script that cannot be
// read; 3 another game already holds the documents folder.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "app/game_host.h"
#include "app/room_checker.h"
#include "app/script_commands.h"
#include "app/script_runner.h"
#include "app/startup.h"
#include "platform/sdl/renderer_choice.h"
#include "rooms/table/room_table.h"

namespace {

namespace fs = std::filesystem;

// Every flag the game takes, as --help lists them; the parser below knows no others.
struct Flag {
  const char* name;
  const char* value;  // what follows the flag, or "" for none
  const char* what;
};
const Flag kFlags[] = {
    {"--headless", "", "play a script without a window (needs --script)"},
    {"--check-rooms", "", "explore every room (or --scene levelN) for dead ends, headless"},
    {"--guide", "DIR", "with --check-rooms: write the walkthrough guide into DIR"},
    {"--script", "FILE", "the script a headless run plays (docs/scripts.md)"},
    {"--record", "FILE", "play in a window and write the session as a script"},
    {"--documents", "DIR", "keep the settings file in DIR instead of the save folder"},
    {"--assets", "DIR", "take the pictures and sounds from DIR/assets"},
    {"--device", "NAME", "play as desktop, android, iphone, ipad or browser"},
    {"--scene", "NAME", "start in menu, levels, postgameselfpromo or level<N>, room N"},
    {"--ads", "none|fill", "whether the simulated ad networks have adverts to show"},
    {"--shots", "DIR", "where the script's shot command writes its screenshots"},
    {"--shot-scale", "N", "screenshot scale, 0.25 to 8 (default 1)"},
    {"--show-hotspots", "", "outline the tap targets of the visible view"},
    {"--by-keys", "FILE", "play the script's touches by the keyboard; write what it pressed"},
    {"--by-gamepad", "FILE", "play the script's touches by a gamepad; write what it pressed"},
    {"--exit-after-first-frame", "", "end once the first frame is on screen (benchmarks)"},
    {"--verbose", "", "print the console's details too: ad networks, analytics"},
    {"--version", "", "print the version and end"},
    {"--help", "", "print this and end (also -h)"},
};

// The flags that shape what a session plays: --record writes them into its script's header, so
// the replay starts the same game.
const char* const kReplayedFlags[] = {"--device", "--scene", "--ads"};

bool replayed(const std::string& name) {
  for (const char* f : kReplayedFlags)
    if (name == f) return true;
  return false;
}

std::string usage() {
  std::string u =
      "usage: quillmere [FLAG...]                          play in a window\n"
      "       quillmere --headless --script FILE [FLAG...]  play a script, no window\n\n";
  for (const Flag& f : kFlags) {
    std::string left = std::string("  ") + f.name + (*f.value ? std::string(" ") + f.value : "");
    u += left + std::string(left.size() < 32 ? 32 - left.size() : 1, ' ') + f.what + "\n";
  }
  u += "\nenvironment:\n"
       "  QM_ASSETS=DIR                 as --assets\n"
       "  QM_LOG=verbose                as --verbose\n"
       "  QM_RENDERER=NAME              the window's renderer: software or accelerated\n"
       "\nThe game looks for its assets in --assets, then QM_ASSETS, then next to its binary,\n"
       "then in the data folder of the prefix it is installed in (../share/quillmere).\n"
       "Progress is saved in $XDG_DATA_HOME/quillmere (by default ~/.local/share/quillmere).\n";
  return u;
}

const Flag* findFlag(const std::string& name) {
  for (const Flag& f : kFlags)
    if (name == f.name || (name == "-h" && std::string(f.name) == "--help")) return &f;
  return nullptr;
}

int usageError(const std::string& why) {
  std::cerr << "quillmere: " << why << "\n\n" << usage();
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
  std::string script, shots, record, byKeys, byGamepad, guide;
  float shotScale = 1;
  bool exitAfterFirstFrame = false;
  bool checkRooms = false;
  bool sceneGiven = false;
  std::vector<std::string> replayArgs;  // for a recording's header
  const std::map<std::string, std::string*> valued = {
      {"--script", &script},         {"--documents", &host.documentsDir},
      {"--device", &host.device},    {"--shots", &shots},
      {"--scene", &host.firstScene}, {"--record", &record},
      {"--assets", &host.assetRoot}, {"--by-keys", &byKeys},
      {"--by-gamepad", &byGamepad},  {"--guide", &guide}};
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    const Flag* flag = findFlag(a);
    if (!flag) return usageError("unknown option " + a);
    const std::string name = flag->name;
    if (name == "--help") {
      std::cout << usage() << "\nscript commands (docs/scripts.md):\n"
                << game::scriptCommandsHelp();
      return 0;
    } else if (name == "--version") {
      std::cout << "quillmere " << QM_VERSION << "\n";
      return 0;
    } else if (name == "--headless") {
      host.headless = true;
    } else if (name == "--check-rooms") {
      checkRooms = true;
    } else if (name == "--exit-after-first-frame") {
      exitAfterFirstFrame = true;
    } else if (name == "--show-hotspots") {
      host.showHotspots = true;
    } else if (name == "--verbose") {
      host.verbose = true;
    } else {
      if (i + 1 >= argc) return usageError(a + " needs a value");
      std::string v = argv[++i];
      // An empty value never means "the default": for --documents that would be the
      // player's own folder.
      if (v.empty()) return usageError(a + " needs a value, not an empty one");
      if (replayed(name)) replayArgs.insert(replayArgs.end(), {name, v});
      if (name == "--ads") {
        if (v != "none" && v != "fill") return usageError("--ads takes none or fill");
        host.adsFill = v == "fill";
      } else if (name == "--shot-scale") {
        char* end = nullptr;
        shotScale = std::strtof(v.c_str(), &end);
        if (*end != '\0' || !(shotScale >= 0.25f && shotScale <= 8))
          return usageError("--shot-scale takes 0.25 to 8");
      } else {
        *valued.at(name) = v;
        sceneGiven = sceneGiven || name == "--scene";
      }
    }
  }
  if (const char* level = std::getenv("QM_LOG"))
    host.verbose = host.verbose || std::string(level) == "verbose";

  // Everything is checked before the game is built, so a command line that cannot be read
  // leaves no trace: no window, no settings file.
  qm::DeviceInfo probe;
  if (!game::deviceProfile(host.device, &probe)) return usageError("unknown device " + host.device);
  if (checkRooms && (!script.empty() || !record.empty()))
    return usageError("--check-rooms plays no script and records nothing");
  if (checkRooms && sceneGiven && !game::roomOfScene(host.firstScene))
    return usageError("--check-rooms --scene takes a room, level<N>");
  if (!guide.empty() && !checkRooms) return usageError("--guide needs --check-rooms");
  if (checkRooms) host.headless = true;
  if (host.headless && script.empty() && !checkRooms)
    return usageError("--headless needs --script FILE");
  if (!host.headless && !script.empty()) return usageError("--script needs --headless");
  if (host.headless && !record.empty()) return usageError("--record plays in a window");
  if (sceneGiven && host.firstScene == "dummyscene")
    return usageError("--scene dummyscene only reopens a room that asked for it; name a room");
  if (sceneGiven && !game::startableScene(host.firstScene))
    return usageError("no scene is called " + host.firstScene);
  if (!record.empty() && fs::is_directory(record))
    return usageError("--record " + record + ": it is a folder");

  std::string scriptText, why;
  if (host.headless && !checkRooms && !game::readScriptFile(script, &scriptText, &why))
    return usageError("cannot read the script " + script + ": " + why);
  // Every line of the script is read before the game starts, so a bad one leaves no trace.
  std::ostringstream badLine;
  if (host.headless &&
      !game::checkScript(scriptText, fs::path(script).filename().string(), badLine)) {
    std::cerr << "quillmere: " << badLine.str();
    return 2;
  }
  // The assets: --assets, else QM_ASSETS, used as given; else the first folder of
  // game::assetRootCandidates that holds them.
  std::string assetsFrom = "--assets";
  const char* assetsEnv = std::getenv("QM_ASSETS");
  if (host.assetRoot.empty() && assetsEnv && *assetsEnv) {
    host.assetRoot = assetsEnv;
    assetsFrom = "QM_ASSETS=";
  }
  if (!host.assetRoot.empty() && !game::holdsAssets(host.assetRoot))
    return usageError(assetsFrom + (assetsFrom == "--assets" ? " " : "") + host.assetRoot +
                      ": there is no assets folder in it");
  if (host.assetRoot.empty()) {
    host.assetRoot = game::defaultAssetRoot();
    if (host.assetRoot.empty()) {
      std::cerr << "quillmere: cannot find the game's pictures and sounds: no assets folder next "
                   "to the binary nor in the data folder of its install; give --assets DIR or "
                   "QM_ASSETS=DIR\n";
      return 1;
    }
  }
  if (!shots.empty() && !usableFolder(shots, &why))
    return usageError("--shots " + shots + ": " + why);
  if (!host.documentsDir.empty() && !usableFolder(host.documentsDir, &why))
    return usageError("--documents " + host.documentsDir + ": " + why);

  if (checkRooms) {
    // A documents folder of its own unless given: the rooms it completes save progress,
    // which must not become the player's.
    const bool scratch = host.documentsDir.empty();
    // In memory where there is such a folder: every door it opens saves the settings.
    std::error_code ec;
    const fs::path tmp = fs::is_directory("/dev/shm", ec) ? "/dev/shm" : fs::temp_directory_path();
    if (scratch)
      host.documentsDir = (tmp / ("quillmere-check-" + std::to_string(::getpid()))).string();
    int code = game::checkRooms(host, game::roomOfScene(host.firstScene), guide, std::cout);
    if (scratch) fs::remove_all(host.documentsDir, ec);
    return code;
  }
  game::GameHost game(host);
  if (game.alreadyRunning()) return game::GameHost::kAlreadyRunningExit;
  if (host.headless) {
    game::ScriptOptions options{shots, shotScale, byKeys.empty() ? byGamepad : byKeys,
                                !byGamepad.empty()};
    game::ScriptRunner runner(game, options, std::cerr);
    return runner.run(scriptText, fs::path(script).filename().string());
  }
  return game.runWindow(record, replayArgs, exitAfterFirstFrame);
}
