// The settings file: first run, merge, repair of damaged files, atomic saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/gamesettings.h"
#include "platform/file_storage.h"
#include "platform/headless/headless_backend.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct SettingsFixture : ::testing::Test {
  fs::path dir;
  qm::ConsoleLog log{true};
  std::unique_ptr<qm::FileStorage> storage;
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("qm-settings-" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    storage = std::make_unique<qm::FileStorage>(dir.string());
    game::resetGameSettings();
  }
  void TearDown() override { fs::remove_all(dir); }
  void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  json onDisk() { return json::parse(*storage->read("settings.json")); }
};

TEST_F(SettingsFixture, FirstRunWritesTheSevenDefaults) {
  game::loadSettings(*storage, &log);
  json f = onDisk();
  EXPECT_EQ(f.size(), 7u);
  EXPECT_EQ(f["soundOn"], true);
  EXPECT_EQ(f["playerType"], "free");
  EXPECT_EQ(f["lastLevelOpened"], 1);
  ASSERT_EQ(f["levelData"].size(), 50u);
  EXPECT_EQ(f["levelData"][49], (json{{"open", true}, {"type", "free"}}));
  EXPECT_EQ(f["latesthighlight"], "#RoomEscape : Find your way out");
  EXPECT_EQ(f["ratedUsOnAppStore"], "No");
  EXPECT_EQ(f["ratedUsCount"], 0);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(SettingsFixture, ALaterRunKeepsEveryMemberIncludingUnknownOnes) {
  json mine = game::firstRunSettings();
  mine["lastLevelOpened"] = 17;
  mine["soundOn"] = false;
  mine["ratedUsOnAppStore"] = "Never";
  mine["myOwnNote"] = {{"kept", 1}};
  writeFile("settings.json", mine.dump());
  game::loadSettings(*storage, &log);
  EXPECT_EQ(game::gamesettings().lastLevelOpened(), 17);
  EXPECT_FALSE(game::gamesettings().soundOn());
  game::gamesettings().raiseLastLevelOpened(12);  // never lowers
  game::gamesettings().save();
  EXPECT_EQ(onDisk(), (json(mine)));
  EXPECT_FALSE(fs::exists(dir / "settings.json.corrupt"));
}

TEST_F(SettingsFixture, UnreadableBytesAreKeptAndStartUpGoesOn) {
  const char raw[] = "\x89PNG\x00\x01garbage{{{";
  std::string junk(raw, sizeof raw - 1);  // with its NUL byte in the middle
  for (const std::string& bytes : {junk, std::string("[1, 2, 3]"), std::string("{\"lastLevel")}) {
    SetUp();
    writeFile("settings.json", bytes);
    game::loadSettings(*storage, &log);
    EXPECT_EQ(onDisk(), game::firstRunSettings());
    EXPECT_EQ(*storage->read("settings.json.corrupt"), bytes);
    EXPECT_EQ(log.lines.size(), 1u);
    log.lines.clear();
  }
}

TEST_F(SettingsFixture, HalfValidFilesKeepWhatIsValid) {
  struct Case {
    json file;
    int lastLevel;
    std::string rated;
    bool sound;
  };
  const Case cases[] = {
      {{{"lastLevelOpened", 23}, {"ratedUsOnAppStore", "Maybe"}}, 23, "No", true},
      {{{"lastLevelOpened", 99}, {"soundOn", "yes"}, {"ratedUsOnAppStore", "Yes"}},
       50,
       "Yes",
       true},
      {{{"lastLevelOpened", -4}, {"soundOn", false}}, 1, "No", false},
      {{{"lastLevelOpened", "12"}, {"ratedUsCount", 2.5}}, 1, "No", true},
      {{{"lastLevelOpened", 7.0}, {"extra", true}}, 7, "No", true},
      {{{"lastLevelOpened", 1e300}, {"ratedUsCount", 1e300}, {"levelData", json::array()}},
       50,
       "No",
       true},
  };
  for (const Case& c : cases) {
    SetUp();
    writeFile("settings.json", c.file.dump());
    game::loadSettings(*storage, &log);
    json f = onDisk();
    SCOPED_TRACE(c.file.dump());
    EXPECT_EQ(f["lastLevelOpened"], c.lastLevel);
    EXPECT_EQ(f["ratedUsOnAppStore"], c.rated);
    EXPECT_EQ(f["soundOn"], c.sound);
    EXPECT_TRUE(f["ratedUsCount"].is_number_integer());
    EXPECT_GE(f["ratedUsCount"].get<double>(), 0);
    EXPECT_EQ(f["levelData"].size(), 50u);
    for (auto& [k, v] : c.file.items())
      if (k == "extra") EXPECT_EQ(f[k], v);
    EXPECT_EQ(json::parse(*storage->read("settings.json.corrupt")), c.file);
    EXPECT_EQ(log.lines.size(), 1u);
    log.lines.clear();
  }
}

TEST_F(SettingsFixture, SavesReplaceTheFileWhole) {
  game::loadSettings(*storage, &log);
  game::gamesettings().raiseLastLevelOpened(9);
  game::gamesettings().save();
  EXPECT_EQ(onDisk()["lastLevelOpened"], 9);
  for (auto& entry : fs::directory_iterator(dir))  // no temporary file left behind
    EXPECT_EQ(entry.path().extension(), ".json") << entry.path();
}

}  // namespace
