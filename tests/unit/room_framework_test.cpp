// The room template's own rules: the stashes cancelled on the way out, the scene reload,
// the exit picture the code pad reaches, the sorting item held above its neighbours.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "app/script_runner.h"
#include "every_scene.h"
#include "game/globals.h"
#include "rooms/framework/hud_art.h"
#include "rooms/framework/room_scene.h"
#include "rooms/framework/timer_transition_cancellation.h"

namespace {

namespace fs = std::filesystem;

// Each test calls start once with its first scene, then play for scripted input, and reads the
// current room through room(), which is null when the current scene is not a room.
struct RoomFixture : ::testing::Test {
  std::unique_ptr<game::GameHost> host;
  fs::path docs;
  void start(const std::string& scene) {
    // The test's name and the process id together give each test its own directory, even when
    // several run at once.
    docs =
        fs::temp_directory_path() /
        ("qm-room-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
         "-" + std::to_string(getpid()));
    fs::remove_all(docs);
    game::HostOptions o;
    o.documentsDir = docs.string();
    o.assetRoot = QM_BUILD_DIR;
    o.firstScene = scene;
    o.adsFill = false;
    o.quiet = true;
    host = std::make_unique<game::GameHost>(o);
  }
  void TearDown() override {
    // The host goes first, so that it is torn down while its directory still exists.
    host.reset();
    fs::remove_all(docs);
  }
  void play(const std::string& script) {
    std::ostringstream err;
    game::ScriptRunner runner(*host, {}, err);
    // A failing ASSERT returns from play only; the calling test carries on with its next line.
    ASSERT_EQ(runner.run(script, "inline"), game::kScriptPassed) << err.str();
  }
  game::RoomScene* room() {
    return dynamic_cast<game::RoomScene*>(host->engine().scenes().current());
  }
};

TEST_F(RoomFixture, LeavingMidSlideCancelsTheStashedTweenBeforeTheNextSceneBuilds) {
  start("level2");
  play("tap 50 150\nwait 100\n");
  // Checked before the lookup below, because operator[] would add an empty entry for a missing
  // name.
  ASSERT_EQ(game::transitionStash().count("MVN"), 1u);
  // The handle is copied out while the room is alive; leaving empties the stash, and the tween
  // could not be asked for afterwards.
  qm::TweenHandle slide = game::transitionStash()["MVN"];
  ASSERT_TRUE(qm::isRunning(slide));
  play("key back\nexpect scene menu\nwait 1000\n");
  EXPECT_FALSE(qm::isRunning(slide));
  EXPECT_TRUE(game::transitionStash().empty());
  EXPECT_TRUE(game::timerStash().empty());
}

TEST_F(RoomFixture, AReloadBuildsTheRoomAsOnAFirstEntry) {
  start("level1");
  // These touches leave the shirt picture lit, so finding it hidden and plain after the reload
  // proves that the old state is gone.
  play("tap 60 150\ntap 60 120\ntap 30 410\nexpect picture door1/shirt.jpg highlighted\n");
  // The name must be set before the change of scene: dummyscene is only a stop on the way, and a
  // single frame later the named room is current again.
  game::globals().sceneToReLoad = "level1";
  host->engine().scenes().gotoScene("dummyscene");
  host->engine().frame(0);
  ASSERT_EQ(host->engine().scenes().currentName(), "level1");
  EXPECT_EQ(host->engine().scenes().liveCount(), 1u);  // dummyscene purged again
  game::RoomScene* r = room();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->gateOpen());
  EXPECT_EQ(r->visibleView(), 0);
  play(
      "expect picture door1/shirt.jpg hidden\nexpect picture door1/shirt.jpg plain\nexpect exit "
      "hidden\n");
}

TEST_F(RoomFixture, TheExitPictureIsOnlyObservedAndGoesWithItsRoom) {
  start("level2");
  // The global does not own the picture. It can be reached while the room lives, and expires with
  // it rather than keeping it alive.
  ASSERT_FALSE(game::globals().exitPicture.expired());
  play("key back\nexpect scene menu\n");
  EXPECT_TRUE(game::globals().exitPicture.expired());  // the menu purged the room
}

// The sorting items' names in drawing order, bottom first.
void sortingItems(const qm::Group& g, std::vector<std::string>& out) {
  for (const qm::ObjectPtr& c : g.children()) {
    if (c->name.rfind("sorting item ", 0) == 0) out.push_back(c->name.substr(13));
    if (auto sub = std::dynamic_pointer_cast<qm::Group>(c)) sortingItems(*sub, out);
  }
}

TEST_F(RoomFixture, ADraggedSortingItemIsDrawnAboveTheOthersUntilLetGo) {
  start("level38");
  const auto order = [this] {
    std::vector<std::string> names;
    sortingItems(host->engine().stage().root(), names);
    std::string s;
    for (const std::string& n : names) s += n;
    return s;
  };
  // Item 2 rests at (120, 110) and is dragged at once over items 3 and 4, far from any bin.
  play("wait 1000\ndown 120 110\nmove 160 120\nmove 230 130\n");
  EXPECT_EQ(order(), "1342");
  play("up 230 130\n");
  EXPECT_EQ(order(), "1234");
  // Taken again where it was let go, it rises again; its neighbour's turn puts it back.
  play("down 230 130\n");
  EXPECT_EQ(order(), "1342");
  play("up 230 130\ndown 60 110\nmove 70 120\n");
  EXPECT_EQ(order(), "2341");
}

// The hint key of every room shows that room's own hint, with the room's number in the event.
TEST_F(RoomFixture, EveryRoomsHintKeyShowsItsOwnRowsHint) {
  start("menu");
  qm::Engine& e = host->engine();
  for (const game::RoomEntry& room : game::roomTable().entries()) {
    const std::string scene = "level" + std::to_string(room.number);
    SCOPED_TRACE(scene);
    while (e.alerts().count()) e.alerts().dismissTop();
    if (!every_scene::open(e, scene)) continue;
    e.frame(0);
    play("expect scene " + scene +
         "\ntap-on \"hint key\"\nexpect event \"Hint Seen:" + std::to_string(room.number) + "\"");
    const qm::AlertInfo* hint = e.alerts().top();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->title, "Hint");
    EXPECT_EQ(hint->message, room.hint);
  }
}

}  // namespace
