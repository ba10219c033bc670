#pragma once
// Runs the real game headless for a test: a fresh documents folder (optionally starting from
// a settings file), the chosen device and advert fill, inline scripts, and stand-in rooms
// named level<N> so the screens can lead into a room that does nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/game_host.h"
#include "app/script_runner.h"
#include "game/context.h"
#include "game/gamesettings.h"
#include "game/settings_json.h"
#include "rooms/table/room_table.h"

namespace menus_test {

namespace fs = std::filesystem;

// First-run settings with some members changed.
inline nlohmann::json settingsWith(const nlohmann::json& changes) {
  nlohmann::json s = game::firstRunSettings();
  for (auto& [k, v] : changes.items()) s[k] = v;
  return s;
}

struct GameRun {
  fs::path docs;
  std::unique_ptr<game::GameHost> host;
  std::string errors;

  // Every field has its default, so a test names only the leading ones it needs, as in
  // {settings, "ipad", true}.
  struct Options {
    nlohmann::json settings = nullptr;  // null: a first run
    std::string device = "desktop";
    bool adsFill = false;
    std::string firstScene = "";
    bool reducesMotion = false;  // the system asks for less motion
  };

  explicit GameRun(const Options& o) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    // The process in the name: every build on the machine runs these same tests.
    docs = fs::temp_directory_path() / ("qm-menus-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(docs);
    fs::create_directories(docs);
    if (!o.settings.is_null()) std::ofstream(docs / "settings.json") << o.settings.dump();
    game::HostOptions h;
    h.headless = true;
    h.documentsDir = docs.string();
    h.assetRoot = QM_BUILD_DIR;
    h.device = o.device;
    h.adsFill = o.adsFill;
    h.firstScene = o.firstScene;
    h.reducesMotion = o.reducesMotion;
    h.quiet = true;
    host = std::make_unique<game::GameHost>(h);
  }
  ~GameRun() {
    host.reset();
    fs::remove_all(docs);
  }

  qm::Engine& engine() { return host->engine(); }

  // Runs script lines; false (with the runner's message in `errors`) when one fails.
  bool run(const std::string& script) {
    std::ostringstream err;
    game::ScriptRunner runner(*host, {}, err);
    bool ok = runner.run(script, "inline") == game::kScriptPassed;
    errors = err.str();
    return ok;
  }

  // A room that does nothing, so entering it can be seen.
  void addStandInRoom(int n) {
    engine().scenes().add("level" + std::to_string(n),
                          [] { return std::make_unique<qm::Scene>(); });
  }
  void addStandInRooms() {
    for (const game::RoomEntry& e : game::roomTable().entries()) addStandInRoom(e.number);
  }

  nlohmann::json onDisk() {
    std::ifstream in(docs / "settings.json");
    return nlohmann::json::parse(in);
  }
  std::vector<std::string>& opened() { return host->recordedOutward()->opened; }

  // The first object on the stage with this name.
  qm::DisplayObject* find(const std::string& name) {
    qm::DisplayObject* found = nullptr;
    qm::walk(engine().stage().root(), [&](qm::DisplayObject& o, int) {
      if (!found && o.name == name) found = &o;
    });
    return found;
  }
};

}  // namespace menus_test
