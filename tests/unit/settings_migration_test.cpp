// A save from an earlier build, with fewer rooms and no version, loads as it is: nothing is
// repaired, no copy is kept, every member survives and the new rooms start as rooms do.
#include "settings_fixture.h"

namespace {

using namespace settings_test;
namespace fs = std::filesystem;
using nlohmann::json;

std::string olderSave() {
  std::ifstream in(std::string(QM_SOURCE_DIR) +
                   "/tests/unit/fixtures/settings_of_a_49_room_build.json");
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(SettingsFixture, ASaveOfAnEarlierBuildLoadsWithNothingRepaired) {
  const std::string older = olderSave();
  const json was = json::parse(older);
  ASSERT_FALSE(was.contains("version"));
  ASSERT_LT(was["levelData"].size(), static_cast<size_t>(game::roomCount()));
  struct Case {
    const char* what;
    bool asBackup;  // the earlier build's save is the backup of a damaged file
  };
  for (const Case& c : {Case{"as settings.json", false}, Case{"as the backup", true}}) {
    SCOPED_TRACE(c.what);
    SetUp();
    writeFile(c.asBackup ? "settings.json.bak" : "settings.json", older);
    if (c.asBackup) writeFile("settings.json", "{\"lastLev");
    restart();
    game::gamesettings().setRatedUsCount(game::gamesettings().ratedUsCount() + 1);
    game::gamesettings().save();
    json f = onDisk();
    EXPECT_EQ(f["lastLevelOpened"], 12);
    EXPECT_EQ(f["soundOn"], false);
    EXPECT_EQ(f["ratedUsCount"], 7);
    EXPECT_EQ(f["myOwnNote"], "kept");
    EXPECT_EQ(f["version"], game::kSettingsVersion);
    ASSERT_EQ(f["levelData"].size(), static_cast<size_t>(game::roomCount()));
    EXPECT_EQ(f["levelData"].back(), (json{{"open", true}, {"type", "free"}}));
    EXPECT_FALSE(
        fs::exists(dir / (c.asBackup ? "settings.json.bak.corrupt" : "settings.json.corrupt")));
    // Only the damaged settings.json itself is a repair.
    EXPECT_EQ(log.lines.size(), c.asBackup ? 1u : 0u);
    if (!c.asBackup) {
      EXPECT_EQ(bytesOf("settings.json.bak"), older);  // the earlier save is the last good one
    }
  }
}

// A later build's save, with more rooms than this one and progress into them, keeps its
// further records and its progress; this build plays up to its own last room.
TEST_F(SettingsFixture, ASaveOfALaterBuildKeepsItsFurtherRooms) {
  json later = game::firstRunSettings();
  later["levelData"].push_back({{"open", true}, {"type", "free"}});
  later["lastLevelOpened"] = game::roomCount() + 1;
  later["version"] = game::kSettingsVersion + 1;
  writeFile("settings.json", later.dump());
  restart();
  EXPECT_EQ(game::gamesettings().lastLevelOpened(), game::roomCount());
  game::gamesettings().raiseLastLevelOpened(game::roomCount());  // this build's last room
  game::gamesettings().save();
  json f = onDisk();
  EXPECT_EQ(f["levelData"].size(), later["levelData"].size());
  EXPECT_EQ(f["lastLevelOpened"], game::roomCount() + 1);
  EXPECT_EQ(f["version"], game::kSettingsVersion + 1);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_FALSE(fs::exists(dir / "settings.json.corrupt"));
}

}  // namespace
