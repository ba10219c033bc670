// Recovery from the last good save and from what a damaged file still holds: progress never
// falls through a repair, and no file is replaced before its bytes are kept.
#include <algorithm>

#include "settings_fixture.h"

namespace {

using namespace settings_test;
namespace fs = std::filesystem;
using nlohmann::json;

// The game's own layout of a save at room `level`, cut right after its lastLevelOpened member
// and `more` bytes of the next one (the members are written in name order).
std::string cutAfterProgress(int level, size_t more) {
  json t = game::firstRunSettings();
  t["lastLevelOpened"] = level;
  std::string text = t.dump(2);
  size_t at = text.find("\"lastLevelOpened\": " + std::to_string(level) + ",");
  return text.substr(0, text.find('\n', at) + more);
}

std::string saveAt(int level) {
  json t = game::firstRunSettings();
  t["lastLevelOpened"] = level;
  return t.dump(2);
}

TEST_F(SettingsFixture, AMissingFileComesBackFromTheLastGoodSave) {
  playedToRoom17();
  const std::string backup = bytesOf("settings.json.bak");
  fs::remove(dir / "settings.json");
  restart();
  EXPECT_EQ(game::gamesettings().lastLevelOpened(), 17);
  json f = onDisk();
  EXPECT_EQ(f["ratedUsOnAppStore"], "Yes");
  EXPECT_EQ(f["myOwnNote"], "kept");
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("missing; restored the last good save"), std::string::npos)
      << log.lines[0];
  // The next save that changes something keeps the restored generation as the backup.
  EXPECT_EQ(bytesOf("settings.json.bak"), backup);
  game::gamesettings().setSoundOn(false);
  game::gamesettings().save();
  EXPECT_EQ(json::parse(bytesOf("settings.json.bak"))["lastLevelOpened"], 17);
}

// A file that could not be read and is then gone: the session's changes go over the last
// good save, not over the defaults it played from.
TEST_F(SettingsFixture, AFileGoneWhileHeldOffComesBackFromTheLastGoodSave) {
  playedToRoom17();
  fs::remove(dir / "settings.json");
  fs::create_directory(dir / "settings.json");
  restart();
  game::gamesettings().setSoundOn(false);
  game::gamesettings().save();
  fs::remove(dir / "settings.json");
  game::gamesettings().raiseLastLevelOpened(3);
  game::gamesettings().save();
  json f = onDisk();
  EXPECT_EQ(f["lastLevelOpened"], 17);
  EXPECT_EQ(f["ratedUsOnAppStore"], "Yes");
  EXPECT_EQ(f["soundOn"], false);
  EXPECT_NE(log.lines.back().find("restored the last good save"), std::string::npos)
      << log.lines.back();
}

// The backup is replaced by the next save that changes something: a damaged one is kept
// aside first, under the same names as a damaged settings.json; with no copy possible it is
// left alone.
TEST_F(SettingsFixture, ADamagedBackupIsKeptBeforeItIsReplaced) {
  struct Case {
    const char* what;
    std::string backup;
    bool copiesFail;
  };
  const Case cases[] = {
      {"cut short", cutAfterProgress(9, 20), false},
      {"a member of the wrong type", R"({"lastLevelOpened": "nine"})", false},
      {"no copy possible", cutAfterProgress(9, 20), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    writeFile("settings.json", saveAt(12));
    writeFile("settings.json.bak", c.backup);
    storage->copiesFail = c.copiesFail;
    restart();
    EXPECT_EQ(game::gamesettings().lastLevelOpened(), 12);
    game::gamesettings().raiseLastLevelOpened(13);
    game::gamesettings().save();
    EXPECT_EQ(onDisk()["lastLevelOpened"], 13);
    ASSERT_EQ(log.lines.size(), 1u);
    if (c.copiesFail) {
      EXPECT_EQ(bytesOf("settings.json.bak"), c.backup);
      EXPECT_NE(log.lines[0].find("left as it is"), std::string::npos) << log.lines[0];
    } else {
      EXPECT_EQ(bytesOf("settings.json.bak.corrupt"), c.backup);
      EXPECT_EQ(bytesOf("settings.json.bak"), saveAt(12));
      EXPECT_NE(log.lines[0].find("settings.json.bak.corrupt"), std::string::npos) << log.lines[0];
    }
  }
}

// What the damaged file still plainly holds is taken; progress is the higher of the file's
// and the backup's.
TEST_F(SettingsFixture, ARepairTakesWhatTheDamagedFileStillHolds) {
  const std::string tail = ",\n  \"ratedUsOnAppStore\": \"Never\",\n  \"soundOn\": false\n}";
  struct Case {
    const char* what;
    std::string file, backup;  // no backup when empty
    int level;
    std::string rated = "No";
    bool sound = true;
  };
  const Case cases[] = {
      {"cut after the progress, a backup below it", cutAfterProgress(31, 12), saveAt(30), 31},
      {"the backup damaged too", cutAfterProgress(31, 12), cutAfterProgress(30, 5), 31},
      {"no backup", cutAfterProgress(31, 12), "", 31},
      {"the backup ahead of the file", cutAfterProgress(29, 12), saveAt(30), 30},
      // The number itself cut short could be 3 of 31: not taken.
      {"cut inside the number", "{\n  \"lastLevelOpened\": 3", saveAt(30), 30},
      {"the wrong type", "{\n  \"lastLevelOpened\": \"31\",\n  \"x", saveAt(30), 30},
      // Damage in the middle: the members after it, on lines of their own, are still read.
      {"damage inside one member",
       "{\n  \"lastLevelOpened\": 31,\n  \"levelData\": [{\"open\": tr\x01ue" + tail, saveAt(30),
       31, "Never", false},
      // What it holds is brought up to date as a whole file would be.
      {"an earlier version still held", "{\n  \"lastLevelOpened\": 31,\n  \"version\": 0,\n  \"x",
       saveAt(30), 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    writeFile("settings.json", c.file);
    if (!c.backup.empty()) writeFile("settings.json.bak", c.backup);
    restart();
    json f = onDisk();
    EXPECT_EQ(f["lastLevelOpened"], c.level);
    EXPECT_EQ(f["ratedUsOnAppStore"], c.rated);
    EXPECT_EQ(f["soundOn"], c.sound);
    EXPECT_EQ(f["levelData"].size(), static_cast<size_t>(game::roomCount()));
    EXPECT_EQ(f["version"], game::kSettingsVersion);
    EXPECT_EQ(bytesOf("settings.json.corrupt"), c.file);
  }
}

// A file that could not be read at start and can be read later: its members win over the
// defaults the session played from, and the session's visits add to the file's count.
TEST_F(SettingsFixture, AFileReadableAgainKeepsItsOwnMembers) {
  struct Case {
    const char* what;
    bool setBackToZero;  // "Later" on the rating prompt
    int count;
  };
  const Case cases[] = {{"four visits", false, 29},
                        {"set back after three, then a visit", true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    fs::create_directory(dir / "settings.json");
    restart();
    game::GameSettings& s = game::gamesettings();
    auto visit = [&] {  // the menu
      s.setRatedUsCount(s.ratedUsCount() + 1);
      s.save();
    };
    for (int i = 0; i < 3; ++i) visit();
    if (c.setBackToZero) s.setRatedUsCount(0);
    visit();
    fs::remove(dir / "settings.json");
    json mine = game::firstRunSettings();
    mine["ratedUsCount"] = 25;
    mine["lastLevelOpened"] = 17;
    mine["soundOn"] = false;
    writeFile("settings.json", mine.dump());
    s.raiseLastLevelOpened(2);
    s.save();
    json f = onDisk();
    EXPECT_EQ(f["ratedUsCount"], c.count);
    EXPECT_EQ(f["lastLevelOpened"], 17);
    EXPECT_EQ(f["soundOn"], false);
  }
}

// However many copies earlier repairs left, the next repair goes on: the newest few are kept.
TEST_F(SettingsFixture, OldCopiesMakeRoomForTheNextRepair) {
  for (int n = 0; n < 1000; ++n)
    writeFile("settings.json.corrupt" + (n ? "." + std::to_string(n) : ""),
              "old " + std::to_string(n));
  const std::string damaged = cutAfterProgress(31, 12);
  writeFile("settings.json", damaged);
  restart();
  EXPECT_EQ(onDisk()["lastLevelOpened"], 31);
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("settings.json.corrupt", 0) == 0) left.push_back(bytesOf(name));
  }
  EXPECT_EQ(left.size(), 10u);
  EXPECT_NE(std::find(left.begin(), left.end(), damaged), left.end());
  EXPECT_NE(std::find(left.begin(), left.end(), "old 999"), left.end());  // the newest old one
  EXPECT_EQ(std::find(left.begin(), left.end(), "old 0"), left.end());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("removed the 991 oldest copies"), std::string::npos) << log.lines[0];
}

}  // namespace
