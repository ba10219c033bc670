// Reduce motion starts as the system asks (a browser's prefers-reduced-motion) and follows
// the player's choice once the settings hold one; the level select then stops where the
// finger leaves it. The console says when the system's wish turned it on.
#include "game/options.h"

#include <gtest/gtest.h>

#include "engine/scroll_view.h"
#include "menus_harness.h"

namespace {

TEST(Options, ReduceMotionFollowsTheSystemUntilThePlayerChooses) {
  struct Case {
    const char* what;
    bool system;
    nlohmann::json member;  // null: none in the file
    bool reduced;
  };
  const Case cases[] = {
      {"no wish, no choice", false, nullptr, false},
      {"the system's wish", true, nullptr, true},
      {"the player's choice over the system's wish", true, false, false},
      {"the player's choice", false, true, true},
      {"a member that is no choice", true, "yes", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    nlohmann::json settings = menus_test::settingsWith({{"lastLevelOpened", 50}});
    if (!c.member.is_null()) settings["reduceMotion"] = c.member;
    menus_test::GameRun g({settings, "browser", false, "levels", c.system});
    EXPECT_EQ(game::options::reduceMotion(), c.reduced);
    // Said once, when it is the system's wish that turned it on.
    const bool said = g.run("expect log \"Reduce motion is on, as the system asks\"");
    EXPECT_EQ(said, c.system && !c.member.is_boolean());
    auto* grid = dynamic_cast<qm::ScrollView*>(g.find("level grid"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->coasts, !c.reduced);
  }
}

}  // namespace
