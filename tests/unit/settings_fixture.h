#pragma once
// The settings tests' fixture: the real storage in a scratch folder, with the failures a
// machine can produce switched on at will, and a player's save to start from.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "game/gamesettings.h"
#include "game/settings_json.h"
#include "platform/file_storage.h"
#include "platform/headless/headless_backend.h"
#include "rooms/table/room_table.h"

namespace settings_test {

namespace fs = std::filesystem;
using nlohmann::json;

// The real storage, with the failures a machine can produce switched on at will.
struct FaultyStorage : qm::FileStorage {
  using FileStorage::FileStorage;
  bool copiesFail = false;  // a full disk: no copy of a damaged file can be kept
  // Files whose reads are refused, as a file of mode 000 refuses a player (root included).
  std::set<std::string> refused;
  qm::ReadResult readChecked(const std::string& name, size_t maxBytes) override {
    if (!refused.count(name) || !fs::exists(fs::path(documentsDir()) / name))
      return FileStorage::readChecked(name, maxBytes);
    qm::ReadResult r;
    r.status = qm::ReadStatus::Unreadable;
    r.error = "Permission denied";
    return r;
  }
  std::optional<std::string> keepCopy(const std::string& name, const std::string& suffix) override {
    if (copiesFail) return std::nullopt;
    return FileStorage::keepCopy(name, suffix);
  }
};

struct SettingsFixture : ::testing::Test {
  fs::path dir;
  qm::ConsoleLog log{true};
  std::unique_ptr<FaultyStorage> storage;
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("qm-settings-" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(getpid()));
    fs::remove_all(dir);
    storage = std::make_unique<FaultyStorage>(dir.string());
    game::resetGameSettings();
    log.lines.clear();
  }
  void TearDown() override {
    game::resetGameSettings();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  std::string bytesOf(const std::string& name) {
    std::ifstream in(dir / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  json onDisk() { return json::parse(bytesOf("settings.json")); }
  // A later start: the table is rebuilt from what is on disk.
  void restart() {
    game::resetGameSettings();
    game::loadSettings(*storage, &log);
  }
  // A player who reached room 17 and rated the game, then came back to the menu once: the
  // second save leaves that progress behind as the last good generation.
  void playedToRoom17() {
    json mine = game::firstRunSettings();
    mine["lastLevelOpened"] = 17;
    mine["ratedUsOnAppStore"] = "Yes";
    mine["myOwnNote"] = "kept";
    writeFile("settings.json", mine.dump());
    restart();
    game::gamesettings().setRatedUsCount(game::gamesettings().ratedUsCount() + 1);
    game::gamesettings().save();
    log.lines.clear();
  }
};

}  // namespace settings_test
