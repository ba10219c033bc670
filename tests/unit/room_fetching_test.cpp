// The browser build's rooms arrive while the game runs: the real game, headless, with packs
// that come in when the test says.
#include "app/room_fetching.h"

#include <map>

#include "menus_harness.h"

namespace {

using menus_test::GameRun;
using menus_test::settingsWith;

struct TestPacks : qm::ScenePacks {
  std::map<std::string, float> in;  // a room missing here has nothing in yet
  std::vector<std::string> asked;   // "!" before a scene asked for first
  int restFetched = 0;
  void want(const std::string& scene, bool first) override {
    asked.push_back((first ? "!" : "") + scene);
  }
  float progress(const std::string& scene) override {
    if (game::roomOfScene(scene) == 0) return 1;
    auto it = in.find(scene);
    return it == in.end() ? 0 : it->second;
  }
  void fetchTheRest() override { ++restFetched; }
  bool askedFor(const std::string& s) const {
    return std::find(asked.begin(), asked.end(), s) != asked.end();
  }
};

TEST(RoomFetching, TheRoomThePlayerGoesOnWithIsAskedForFromTheStart) {
  const int last = game::roomCount();
  for (auto [opened, room] : {std::pair{1, 1}, {3, 3}, {last + 5, last}}) {
    SCOPED_TRACE(opened);
    GameRun g({settingsWith({{"lastLevelOpened", opened}})});
    TestPacks packs;
    game::followRoomFetching(g.engine(), packs);
    EXPECT_EQ(packs.asked, std::vector<std::string>{"level" + std::to_string(room)});
  }
}

TEST(RoomFetching, ARoomWaitsForItsPicturesAndTheScreensNever) {
  GameRun g({settingsWith({{"lastLevelOpened", 3}})});
  TestPacks packs;
  game::followRoomFetching(g.engine(), packs);
  // The menu and the level select open at once; the level select asks for what it unlocks.
  ASSERT_TRUE(g.run("tap 160 300\nexpect scene levels")) << g.errors;
  for (const char* s : {"level1", "level2", "level3"}) EXPECT_TRUE(packs.askedFor(s)) << s;
  EXPECT_FALSE(packs.askedFor("level4"));
  // Room 1 is not in: the level select stays, under the loading screen, which takes touches.
  ASSERT_TRUE(
      g.run("tap 50 135\nwait 100\nexpect scene levels\n"
            "expect text \"Loading the room\u2026 0%\""))
      << g.errors;
  EXPECT_TRUE(packs.askedFor("!level1"));
  packs.in["level1"] = 0.5f;
  ASSERT_TRUE(
      g.run("wait 100\nexpect text \"Loading the room\u2026 50%\"\n"
            "tap 160 300\nexpect scene levels"))
      << g.errors;
  // In: the room opens, the loading screen goes, and the next room is asked for.
  packs.in["level1"] = 1;
  ASSERT_TRUE(g.run("wait 100\nexpect scene level1")) << g.errors;
  EXPECT_EQ(g.find("loading the room"), nullptr);
  EXPECT_TRUE(packs.askedFor("level2"));
  // Leaving a room played fills in the rest, once.
  EXPECT_EQ(packs.restFetched, 0);
  ASSERT_TRUE(g.run("key back\nexpect scene menu")) << g.errors;
  EXPECT_EQ(packs.restFetched, 1);
}

TEST(RoomFetching, TheBackKeyLeavesAWaitForARoom) {
  GameRun g({settingsWith({{"lastLevelOpened", 2}})});
  TestPacks packs;
  game::followRoomFetching(g.engine(), packs);
  ASSERT_TRUE(
      g.run("tap 160 300\ntap 50 135\nwait 100\nexpect scene levels\nkey back\n"
            "wait 100\nexpect scene menu"))
      << g.errors;
  EXPECT_EQ(g.find("loading the room"), nullptr);
}

}  // namespace
