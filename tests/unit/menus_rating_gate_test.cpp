// The rating gate at the completion of room 24, as room 24 will call it.
#include "game/globals.h"
#include "menus_harness.h"
#include "services/rating.h"

namespace {

using menus_test::GameRun;
using menus_test::settingsWith;

// Room 24 on screen, as the level select would have opened it.
std::unique_ptr<GameRun> inRoom24(int last, const std::string& rated, int count = 0) {
  // The run is held by pointer because it is worked on before it is handed over; the caller then
  // owns the very run that was prepared here.
  auto run = std::make_unique<GameRun>(GameRun::Options{settingsWith(
      {{"lastLevelOpened", last}, {"ratedUsOnAppStore", rated}, {"ratedUsCount", count}})});
  GameRun& g = *run;
  g.addStandInRooms();
  // Set by hand, since the room is entered directly and no tap on a cell has set it.
  game::globals().levelInPlay = 24;
  g.engine().scenes().gotoScene("level24");
  // gotoScene only asks for the change; delivering carries it out, so room 24 is current when the
  // caller gets the run.
  g.engine().deliver();
  return run;
}

TEST(RatingGateAfterRoom24, LetsThroughOnceRatedOrOncePast24) {
  struct Case {
    int last;
    const char* rated;
  };
  // Rated players pass even at 24, and past 24 the rating no longer matters, as 25 with "No"
  // shows.
  for (const Case& c : {Case{24, "Yes"}, Case{25, "No"}, Case{30, "Never"}}) {
    SCOPED_TRACE(std::to_string(c.last) + " " + c.rated);
    auto run = inRoom24(c.last, c.rated);
    GameRun& g = *run;
    nlohmann::json before = g.onDisk();
    EXPECT_TRUE(game::passRatingGateAfterRoom24());
    // Delivering gives a wrongly requested scene change or alert the chance to appear before the
    // checks.
    g.engine().deliver();
    EXPECT_EQ(g.engine().scenes().currentName(), "level24");
    EXPECT_EQ(g.engine().alerts().count(), 0u);
    EXPECT_EQ(g.onDisk(), before);
  }
}

TEST(RatingGateAfterRoom24, StopsAtTheMenuBehindTheGateAlert) {
  // Only "Yes" opens this gate at 24. "Never" is stopped here as "No" is, unlike at cell 25 of the
  // level select.
  for (const char* rated : {"No", "Never"}) {
    SCOPED_TRACE(rated);
    auto run = inRoom24(24, rated);
    GameRun& g = *run;
    EXPECT_FALSE(game::passRatingGateAfterRoom24());
    g.engine().deliver();  // the room's handler returns; the change to the menu follows
    EXPECT_EQ(g.onDisk()["lastLevelOpened"], 25);  // saved before the menu opens
    EXPECT_EQ(game::globals().levelInPlay, 24);
    ASSERT_TRUE(
        g.run("expect scene menu\nexpect alert \"Rate us\"\nanswer Sure\n"
              "expect setting ratedUsOnAppStore \"Yes\"\n"
              "expect opened rate:com.quillmere.roomescape\nexpect scene menu"))
        << g.errors;
  }
}

TEST(RatingGateAfterRoom24, NoThanksLeavesCell25Gated) {
  auto run = inRoom24(24, "No");
  GameRun& g = *run;
  // The gate saves 25 as the last opened room, and 25 with "No" is exactly the state in which cell
  // 25 is gated. The tap at 275 355 is that cell: 55 * 5 across and 80 + 55 * 5 down.
  game::passRatingGateAfterRoom24();
  ASSERT_TRUE(
      g.run("answer \"No, Thanks\"\nexpect setting ratedUsOnAppStore \"No\"\n"
            "tap 160 300\ntap 275 355\nexpect alert \"Rate us\""))
      << g.errors;
}

TEST(RatingGateAfterRoom24, TheGateAndTheMenusPromptEachAnswerForThemselves) {
  auto run = inRoom24(24, "No", 29);  // start-up is visit 30, the gate brings the 31st
  GameRun& g = *run;
  game::passRatingGateAfterRoom24();
  g.engine().deliver();
  ASSERT_TRUE(g.run("expect scene menu")) << g.errors;
  // The menu's own prompt lies on top of the gate's alert, so it must be answered first. "Later"
  // there sets the count to 0 but leaves the rating at "No"; "Sure" on the gate's alert then
  // changes the rating and leaves the count at 0.
  ASSERT_EQ(g.engine().alerts().count(), 2u);
  ASSERT_TRUE(
      g.run("expect alert \"Rate our game\"\nanswer Later\n"
            "expect setting ratedUsCount 0\nexpect setting ratedUsOnAppStore \"No\"\n"
            "expect alert \"Rate us\"\nanswer Sure\n"
            "expect setting ratedUsOnAppStore \"Yes\"\nexpect setting ratedUsCount 0\n"
            "expect no alert"))
      << g.errors;
}

}  // namespace
