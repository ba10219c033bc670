// The settings file: first run, merge, and every way a damaged or unreadable file is mended
// without losing progress.
#include <sys/stat.h>

#include "rooms/table/room_table.h"
#include "settings_fixture.h"

namespace {

using namespace settings_test;
namespace fs = std::filesystem;
using nlohmann::json;

TEST_F(SettingsFixture, FirstRunWritesTheSevenDefaultsAndTheVersion) {
  game::loadSettings(*storage, &log);
  json f = onDisk();
  EXPECT_EQ(f.size(), 8u);
  EXPECT_EQ(f["version"], game::kSettingsVersion);
  EXPECT_EQ(f["soundOn"], true);
  EXPECT_EQ(f["playerType"], "free");
  EXPECT_EQ(f["lastLevelOpened"], 1);
  ASSERT_EQ(f["levelData"].size(), size_t(game::roomCount()));
  EXPECT_EQ(f["levelData"][game::roomCount() - 1], (json{{"open", true}, {"type", "free"}}));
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
  EXPECT_TRUE(log.lines.empty());
}

// Every kind of file that cannot be decoded: the original bytes are kept, and the progress
// comes back from the last good generation, or the defaults when there is none.
TEST_F(SettingsFixture, ADamagedFileBringsBackTheLastGoodSave) {
  std::string good = game::firstRunSettings().dump();
  const char png[] = "\x89PNG\x00\x01garbage{{{";
  const std::string deep = "{\"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  struct Case {
    const char* what;
    std::string bytes;
    int readableLevel = 0;  // a lastLevelOpened the damaged bytes still plainly hold
  };
  const Case cases[] = {
      {"truncated", good.substr(0, good.size() / 2), 1},
      {"cut at the first member", "{\"lastLevel"},
      {"one invalid UTF-8 byte", "{\"latesthighlight\": \"caf\xe9\", \"lastLevelOpened\": 3}"},
      {"a number past a double", "{\"lastLevelOpened\": 3, \"x\": 1e400}", 3},
      {"an unknown member 100000 deep", deep},
      {"one level past the depth limit", "{\"x\": " + std::string(game::kMaxSettingsDepth, '[') +
                                             std::string(game::kMaxSettingsDepth, ']') + "}"},
      {"larger than the limit",
       "{\"lastLevelOpened\": 3, \"pad\": \"" + std::string(game::kMaxSettingsBytes, ' ') + "\"}"},
      {"binary junk with a NUL byte", std::string(png, sizeof png - 1)},
      {"an array", "[1, 2, 3]"},
      {"empty", ""},
  };
  for (bool withBackup : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (withBackup ? ", with a backup" : ", no backup"));
      SetUp();
      if (withBackup) playedToRoom17();
      writeFile("settings.json", c.bytes);
      restart();
      json f = onDisk();  // whole again
      EXPECT_EQ(f["lastLevelOpened"], std::max(withBackup ? 17 : 1, c.readableLevel));
      EXPECT_EQ(f["ratedUsOnAppStore"], withBackup ? "Yes" : "No");
      EXPECT_EQ(f.contains("myOwnNote"), withBackup);
      EXPECT_EQ(bytesOf("settings.json.corrupt"), c.bytes);
      ASSERT_EQ(log.lines.size(), 1u);
      EXPECT_NE(log.lines[0].find(withBackup ? "last good save" : "defaults"), std::string::npos)
          << log.lines[0];
      EXPECT_NE(log.lines[0].find("settings.json.corrupt"), std::string::npos) << log.lines[0];
    }
  }
}

TEST_F(SettingsFixture, HalfValidFilesKeepWhatIsValid) {
  struct Case {
    json file;
    int lastLevel;
    std::string rated;
    bool sound;
    // Some member is there but wrong: the file is kept aside and the repair said. A file
    // whose members are all valid and only some are left out merges quietly.
    bool damaged = true;
  };
  const Case cases[] = {
      {{{"lastLevelOpened", 23}, {"ratedUsOnAppStore", "Maybe"}}, 23, "No", true},
      {{{"lastLevelOpened", 999}, {"soundOn", "yes"}, {"ratedUsOnAppStore", "Yes"}},
       game::roomCount(),
       "Yes",
       true},
      {{{"lastLevelOpened", -4}, {"soundOn", false}}, 1, "No", false},
      {{{"lastLevelOpened", "12"}, {"ratedUsCount", 2.5}}, 1, "No", true},
      {{{"lastLevelOpened", 7.0}, {"extra", true}}, 7, "No", true, false},
      {{{"readAloud", true}}, 1, "No", true, false},
      {{{"lastLevelOpened", 1e300}, {"ratedUsCount", 1e300}, {"levelData", json::array()}},
       game::roomCount(),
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
    EXPECT_EQ(f["levelData"].size(), size_t(game::roomCount()));
    if (c.file.contains("extra")) {
      EXPECT_EQ(f["extra"], c.file["extra"]);
    }
    if (c.damaged) {
      EXPECT_EQ(json::parse(bytesOf("settings.json.corrupt")), c.file);
      EXPECT_EQ(log.lines.size(), 1u);
    } else {
      EXPECT_FALSE(fs::exists(dir / "settings.json.corrupt"));
      EXPECT_TRUE(log.lines.empty());
      for (auto& [key, value] : c.file.items()) {
        if (key == "lastLevelOpened") continue;
        EXPECT_EQ(f[key], value) << key;
      }
    }
  }
}

TEST_F(SettingsFixture, AMissingOrWrongMemberComesFromTheLastGoodSave) {
  playedToRoom17();
  writeFile("settings.json", R"({"lastLevelOpened": "seventeen", "soundOn": false})");
  restart();
  json f = onDisk();
  EXPECT_EQ(f["lastLevelOpened"], 17);
  EXPECT_EQ(f["ratedUsOnAppStore"], "Yes");
  EXPECT_EQ(f["soundOn"], false);  // valid in the file, so the file's
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("lastLevelOpened (from the last good save)"), std::string::npos);
}

TEST_F(SettingsFixture, EachRepairKeepsACopyOfItsOwn) {
  writeFile("settings.json", "{first");
  restart();
  writeFile("settings.json", "{second");
  restart();
  EXPECT_EQ(bytesOf("settings.json.corrupt"), "{first");
  EXPECT_EQ(bytesOf("settings.json.corrupt.1"), "{second");
  EXPECT_NE(log.lines.back().find("settings.json.corrupt.1"), std::string::npos);

  // A name taken by a folder is passed over, not written through.
  SetUp();
  fs::create_directory(dir / "settings.json.corrupt");
  writeFile("settings.json", "{third");
  restart();
  EXPECT_TRUE(fs::is_directory(dir / "settings.json.corrupt"));
  EXPECT_EQ(bytesOf("settings.json.corrupt.1"), "{third");
  EXPECT_NO_THROW(onDisk());
}

// No copy of the damaged bytes (a full disk): settings.json is left exactly as it is until a
// save can keep the copy; what the session did is then saved on top of the recovery.
TEST_F(SettingsFixture, ADamagedFileIsReplacedOnlyOnceItsCopyIsSafe) {
  playedToRoom17();
  const std::string damaged = "{\"lastLevelOpened\": 17, \"soundOn\": tru";
  writeFile("settings.json", damaged);
  storage->copiesFail = true;
  restart();
  EXPECT_EQ(game::gamesettings().lastLevelOpened(), 17);  // played from the backup
  game::gamesettings().raiseLastLevelOpened(19);
  game::gamesettings().save();
  game::gamesettings().setSoundOn(false);
  game::gamesettings().save();
  EXPECT_EQ(bytesOf("settings.json"), damaged);
  EXPECT_FALSE(fs::exists(dir / "settings.json.corrupt"));
  ASSERT_EQ(log.lines.size(), 1u);  // said once, however many saves tried
  EXPECT_NE(log.lines[0].find("left as it is"), std::string::npos) << log.lines[0];

  storage->copiesFail = false;
  game::gamesettings().setRatedUsCount(3);
  game::gamesettings().save();
  EXPECT_EQ(bytesOf("settings.json.corrupt"), damaged);
  json f = onDisk();
  EXPECT_EQ(f["lastLevelOpened"], 19);
  EXPECT_EQ(f["soundOn"], false);
  EXPECT_EQ(f["ratedUsCount"], 3);
  EXPECT_EQ(f["ratedUsOnAppStore"], "Yes");
}

// A settings.json that exists but cannot be read is not a first run: nothing is written over
// it, the defaults serve in memory, and the next save that can read it merges into it.
TEST_F(SettingsFixture, AnUnreadableFileIsNeverWrittenOver) {
  fs::create_directory(dir / "settings.json");  // unreadable to everyone, root included
  restart();
  EXPECT_EQ(game::gamesettings().hold(), game::GameSettings::Hold::Unreadable);
  EXPECT_EQ(game::gamesettings().lastLevelOpened(), 1);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("cannot be read"), std::string::npos) << log.lines[0];
  game::gamesettings().setSoundOn(false);
  game::gamesettings().save();
  game::gamesettings().raiseLastLevelOpened(3);
  game::gamesettings().save();
  EXPECT_TRUE(fs::is_directory(dir / "settings.json"));
  EXPECT_EQ(log.lines.size(), 1u);

  // Readable again (the disk came back): its progress is kept, with this session's changes.
  fs::remove(dir / "settings.json");
  json mine = game::firstRunSettings();
  mine["lastLevelOpened"] = 17;
  mine["ratedUsOnAppStore"] = "Yes";
  writeFile("settings.json", mine.dump());
  game::gamesettings().setRatedUsCount(1);
  game::gamesettings().save();
  json f = onDisk();
  EXPECT_EQ(f["lastLevelOpened"], 17);
  EXPECT_EQ(f["ratedUsOnAppStore"], "Yes");
  EXPECT_EQ(f["soundOn"], false);
  EXPECT_EQ(f["ratedUsCount"], 1);
  EXPECT_EQ(game::gamesettings().hold(), game::GameSettings::Hold::None);
}

TEST_F(SettingsFixture, AFileWithoutReadPermissionIsNeverWrittenOver) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads files of mode 000";
  json mine = game::firstRunSettings();
  mine["lastLevelOpened"] = 17;
  writeFile("settings.json", mine.dump());
  fs::permissions(dir / "settings.json", fs::perms::none);
  restart();
  game::gamesettings().save();
  fs::permissions(dir / "settings.json", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(onDisk(), mine);
  EXPECT_EQ(log.lines.size(), 1u);
}

// The same, wherever the game runs (root reads files of mode 000): a settings file or a
// backup that refuses to be read is left exactly as it is by every save.
TEST_F(SettingsFixture, AFileThatRefusesToBeReadIsNeverWrittenOver) {
  for (const char* name : {"settings.json", "settings.json.bak"}) {
    SCOPED_TRACE(name);
    SetUp();
    json mine = game::firstRunSettings();
    mine["lastLevelOpened"] = 17;
    writeFile("settings.json", mine.dump());
    writeFile("settings.json.bak", mine.dump());
    storage->refused = {name};
    restart();
    game::gamesettings().raiseLastLevelOpened(18);
    game::gamesettings().save();
    game::gamesettings().setSoundOn(false);
    game::gamesettings().save();
    EXPECT_EQ(bytesOf(name), mine.dump());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("cannot be read"), std::string::npos) << log.lines[0];
  }
}

TEST_F(SettingsFixture, TheBackupHoldsThePreviousGoodGeneration) {
  game::loadSettings(*storage, &log);
  const std::string first = bytesOf("settings.json");
  game::gamesettings().raiseLastLevelOpened(2);
  game::gamesettings().save();
  EXPECT_EQ(bytesOf("settings.json.bak"), first);
  const std::string second = bytesOf("settings.json");
  game::gamesettings().save();  // nothing changed: the older generation stays
  EXPECT_EQ(bytesOf("settings.json.bak"), first);
  game::gamesettings().raiseLastLevelOpened(3);
  game::gamesettings().save();
  EXPECT_EQ(bytesOf("settings.json.bak"), second);
}

TEST_F(SettingsFixture, TheVisitCountStopsAtItsCap) {
  json mine = game::firstRunSettings();
  mine["ratedUsCount"] = game::kMaxRatedUsCount;
  writeFile("settings.json", mine.dump());
  for (int start = 0; start < 2; ++start) {
    restart();
    game::gamesettings().setRatedUsCount(game::gamesettings().ratedUsCount() + 1);  // the menu
    game::gamesettings().save();
    EXPECT_EQ(onDisk()["ratedUsCount"], game::kMaxRatedUsCount);
  }
  EXPECT_TRUE(log.lines.empty());  // no start had anything to repair
  EXPECT_FALSE(fs::exists(dir / "settings.json.corrupt"));
}

}  // namespace
