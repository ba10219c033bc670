// The level select: which cells enter their rooms, a drag against a tap, the gated cell 25,
// the panel flags and the back key.
#include "engine/scroll_view.h"
#include "game/globals.h"
#include "menus_harness.h"

namespace {

using menus_test::GameRun;
using menus_test::settingsWith;

// Screen centre of cell N while the grid is not scrolled.
std::string cellAt(int n) {
  // Cells run five to a row, counted from 1, with centres 55 units apart. Cell 12 gives r = 11 / 5
  // + 1 = 3 and c = 11 % 5 + 1 = 2, so "110 245"; cell 25 gives "275 355".
  int r = (n - 1) / 5 + 1, c = (n - 1) % 5 + 1;
  return std::to_string(55 * c) + " " + std::to_string(80 + 55 * r);
}

GameRun levelsWith(int lastLevelOpened, const std::string& rated = "No",
                   const std::string& device = "desktop") {
  // Returned as an unnamed temporary because GameRun can be neither copied nor moved: it holds a
  // unique_ptr and declares its own destructor. A named local returned from here would not
  // compile.
  return GameRun(
      {settingsWith({{"lastLevelOpened", lastLevelOpened}, {"ratedUsOnAppStore", rated}}), device});
}

TEST(LevelSelect, CellsUpToTheLastOpenedRoomEnterItAndTheRestIgnoreTaps) {
  struct Case {
    int last, cell;
    bool enters;
  };
  // The pairs sit on both sides of the limit: the last opened room itself enters (1 and 1, 7 and
  // 7), the one after it does not (7 and 8). Cell 6 is refused as the first of a new row, and
  // rooms far below the limit stay open.
  const Case cases[] = {{1, 1, true},  {1, 2, false},  {1, 6, false}, {7, 7, true},
                        {7, 8, false}, {30, 12, true}, {50, 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("lastLevelOpened " + std::to_string(c.last) + ", cell " + std::to_string(c.cell));
    // The game lives inside the loop body, so it is destroyed and its folder removed before the
    // next case starts. All cases share one folder name, built from the test's name and the
    // process id.
    GameRun g({settingsWith({{"lastLevelOpened", c.last}})});
    g.addStandInRooms();
    // (160, 300) is the menu's play button. The scene is checked before the cell is tapped, so a
    // refused cell cannot be mistaken for a level select that did not open.
    ASSERT_TRUE(g.run("tap 160 300\nexpect scene levels\ntap " + cellAt(c.cell))) << g.errors;
    std::string want = c.enters ? "level" + std::to_string(c.cell) : "levels";
    EXPECT_EQ(g.engine().scenes().currentName(), want);
    // A refused tap must leave 0 here, even when the case before it entered a room in the same
    // process.
    EXPECT_EQ(game::globals().levelInPlay, c.enters ? c.cell : 0);
  }
}

TEST(LevelSelect, PicturesFollowTheLastOpenedRoomAndOneCellPerRoomShows) {
  GameRun g({settingsWith({{"lastLevelOpened", 24}})});
  ASSERT_TRUE(g.run("tap 160 300")) << g.errors;
  const int rooms = game::roomCount();
  // The row after the last room's is built too, with at least one hidden cell.
  ASSERT_NE(g.find("cell " + std::to_string(rooms + 1)), nullptr);
  // Covers whole rows, including the one that is partly or wholly hidden: 50 rooms give (50 / 5 +
  // 1) * 5 = 55 cells, 48 rooms would give 50.
  for (int n = 1; n <= (rooms / 5 + 1) * 5; ++n) {
    SCOPED_TRACE("cell " + std::to_string(n));
    auto* cell = dynamic_cast<qm::Picture*>(g.find("cell " + std::to_string(n)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->path(),
              n <= 24 ? "assets/levelbkground_unlocked.png" : "assets/levelbkground_locked.png");
    EXPECT_EQ(cell->effectivelyVisible(), n <= rooms);
    // With 24 as the last opened room even cell 25 is plain; its highlight belongs to the gate,
    // which needs exactly 25.
    EXPECT_FALSE(cell->highlighted());
    EXPECT_FLOAT_EQ(cell->width, 50);
  }
  auto* cell1 = g.find("cell 1");
  EXPECT_FLOAT_EQ(cell1->worldPosition().x, 55);
  EXPECT_FLOAT_EQ(cell1->worldPosition().y, 135);
}

TEST(LevelSelect, ADragOfMoreThanFiveUnitsScrollsAndFiveOrLessEnters) {
  struct Case {
    float dx, dy;
    bool enters;
  };
  // The limit holds for each axis on its own: (5, 5) still enters although the finger travelled
  // about 7 units in a straight line. Sideways movement cancels the tap too, though the grid
  // scrolls up and down.
  const Case cases[] = {{5, 5, true},  {-5, -5, true}, {0, -6, false},
                        {6, 0, false}, {-6, 0, false}, {0, 6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("moved " + std::to_string(c.dx) + ", " + std::to_string(c.dy));
    GameRun g({settingsWith({{"lastLevelOpened", 50}})});
    g.addStandInRooms();
    // Cell 7 sits at (110, 190); the finger moves in one step and lifts where it moved to.
    std::string to = std::to_string(110 + c.dx) + " " + std::to_string(190 + c.dy);
    ASSERT_TRUE(g.run("tap 160 300\ndown 110 190\nmove " + to + "\nup " + to)) << g.errors;
    // Even after moving 6 units the finger is still over cell 7, which reaches 25 units from its
    // centre, so a case that stays on the level select does so because of the movement and not
    // because the lift missed the cell.
    EXPECT_EQ(g.engine().scenes().currentName(), c.enters ? "level7" : "levels");
  }
}

TEST(LevelSelect, ADragMovesTheGridWithTheFinger) {
  // The first drag takes cell 1's centre from y 135 to 129, so the second touch, pressed at y 135,
  // is 6 below the centre and well inside the cell.
  GameRun g({settingsWith({{"lastLevelOpened", 50}})});
  g.addStandInRooms();
  // Up by 6: the grid follows; the same touch entered nothing.
  ASSERT_TRUE(
      g.run("tap 160 300\n"
            "drag 55 135 55 129 1\n"
            "expect scene levels\n"
            "expect picture levelbkground_unlocked.png y 129\n"
            // A touch that now lands on cell 1 and moves 5 enters it.
            "down 55 135\nmove 60 140\nup 60 140\n"
            "expect scene level1"))
      << g.errors;
}

TEST(LevelSelect, ALongDragScrollsToTheLastRowAndRestsThere) {
  const int last = game::roomCount();
  GameRun g({settingsWith({{"lastLevelOpened", last}})});
  g.addStandInRooms();
  // The finger travels 400 units up, more than the 245 that 50 rooms allow, so the grid has to
  // stop at its end. The wait gives it time to come to rest before scrollY is read.
  ASSERT_TRUE(g.run("tap 160 300\ndrag 160 420 160 20 20\nwait 2000")) << g.errors;
  auto* grid = dynamic_cast<qm::ScrollView*>(g.find("level grid"));
  ASSERT_NE(grid, nullptr);
  // The content ends a cell's size below the last row's centre, at the viewport's foot
  // (y 435): with 50 rooms, content 600 in a viewport of 355.
  const int lastRowY = 55 * ((last + 4) / 5);
  // With 50 rooms lastRowY is 550, which gives 550 + 50 - 355 = 245.
  EXPECT_FLOAT_EQ(grid->scrollY(), lastRowY + 50 - 355);
  // Cell 1 went up with it; the last room's cell now stands 50 above the viewport's foot and
  // enters its room.
  const int x = 55 * ((last - 1) % 5 + 1), y = 80 + lastRowY - int(grid->scrollY());
  // The row's own position cancels out: 80 + lastRowY - (lastRowY + 50 - 355) is 385 whatever the
  // number of rooms. For room 50, x is 275.
  EXPECT_EQ(y, 385);
  ASSERT_TRUE(g.run("expect picture levelbkground_unlocked.png y " +
                    std::to_string(135 - int(grid->scrollY())) + "\ntap " + std::to_string(x) +
                    " " + std::to_string(y) + "\nexpect scene level" + std::to_string(last)))
      << g.errors;
}

TEST(LevelSelect, Cell25IsGatedExactlyAtTwentyFiveWhileTheGameIsUnrated) {
  struct Case {
    int last;
    const char* rated;
    bool gated;
  };
  // The gate needs both conditions: exactly 25 and the answer "No". A player already past 25 is
  // not stopped, and "Never" opens the cell just as "Yes" does.
  const Case cases[] = {{25, "No", true},
                        {26, "No", false},
                        {50, "No", false},
                        {25, "Yes", false},
                        {25, "Never", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.last) + " " + c.rated);
    GameRun g = levelsWith(c.last, c.rated);
    g.addStandInRooms();
    ASSERT_TRUE(g.run("tap 160 300")) << g.errors;
    auto* cell = dynamic_cast<qm::Picture*>(g.find("cell 25"));
    ASSERT_NE(cell, nullptr);
    // A gated cell keeps the unlocked picture; only the highlight sets it apart.
    EXPECT_EQ(cell->path(), "assets/levelbkground_unlocked.png");
    EXPECT_EQ(cell->highlighted(), c.gated);
    ASSERT_TRUE(g.run("tap " + cellAt(25))) << g.errors;
    if (c.gated) {
      ASSERT_TRUE(g.run("expect scene levels\nexpect alert \"Rate us\"")) << g.errors;
      EXPECT_EQ(g.engine().alerts().top()->message,
                "Please rate us on store to unlock the rest of the levels.");
      EXPECT_EQ(g.engine().alerts().top()->buttons,
                (std::vector<std::string>{"Sure", "No, Thanks"}));
    } else {
      ASSERT_TRUE(g.run("expect no alert\nexpect scene level25")) << g.errors;
    }
  }
}

TEST(LevelSelect, SureAtTheGateRatesSavesAndGoesToTheMenu) {
  GameRun g = levelsWith(25);
  g.addStandInRooms();
  ASSERT_TRUE(g.run("tap 160 300\ntap " + cellAt(25) +
                    "\nanswer \"Sure\"\n"
                    "expect scene menu\n"
                    "expect setting ratedUsOnAppStore \"Yes\"\n"
                    "expect opened rate:com.quillmere.roomescape\n"
                    // Cell 25 is an ordinary cell from now on.
                    "tap 160 300\ntap " +
                    cellAt(25) + "\nexpect scene level25"))
      << g.errors;
  // The second tap on cell 25 went straight to the room, so the store was opened by the answer
  // alone.
  EXPECT_EQ(g.opened().size(), 1u);
}

TEST(LevelSelect, NoThanksAtTheGateLeavesEverythingAsItWas) {
  GameRun g = levelsWith(25);
  g.addStandInRooms();
  ASSERT_TRUE(g.run("tap 160 300\ntap " + cellAt(25) + "\nanswer \"No, Thanks\"")) << g.errors;
  nlohmann::json before = g.onDisk();
  // Declining is not remembered as a choice: the same tap brings the same alert again.
  ASSERT_TRUE(g.run("expect scene levels\nexpect no alert\ntap " + cellAt(25) +
                    "\nexpect alert \"Rate us\""))
      << g.errors;
  EXPECT_EQ(g.onDisk(), before);
  EXPECT_TRUE(g.opened().empty());
}

TEST(LevelSelect, ShowingItResetsThePanelFlagsOfThePanelRooms) {
  GameRun g({});
  // Set before the level select is first shown, so the values read below are what its showing left
  // behind.
  for (int n : {3, 12, 14, 21, 24, 37, 45, 50}) game::globals().puzzle1Completed[n] = true;
  ASSERT_TRUE(g.run("tap 160 300")) << g.errors;
  auto& flags = game::globals().puzzle1Completed;
  // Counted before the loop below, because indexing a map with a missing key would add that key
  // and hide its loss.
  EXPECT_EQ(flags.size(), 8u);
  for (int n : {3, 12, 14, 21, 24, 37, 45, 50}) EXPECT_EQ(flags[n], false) << n;
}

TEST(LevelSelect, TheBackKeyOpensTheMenuOnceOnEveryDevice) {
  for (const char* device : {"android", "iphone", "desktop"}) {
    SCOPED_TRACE(device);
    GameRun g({{}, device});
    // The menu adds one to ratedUsCount each time it shows, so 2 means that one key press opened
    // it once, not twice. "expect running" checks that the key did not also end the game.
    ASSERT_TRUE(
        g.run("tap 160 300\nexpect setting ratedUsCount 1\nkey back\n"
              "expect scene menu\nexpect setting ratedUsCount 2\nexpect running"))
        << g.errors;
    // The level select stopped listening when it left: only the app's listener remains.
    EXPECT_EQ(g.engine().keys().count(), std::string(device) == "android" ? 1u : 0u);
  }
}

TEST(LevelSelect, LeavingForARoomStopsListeningToTheBackKey) {
  GameRun g({});
  g.addStandInRooms();
  ASSERT_TRUE(g.run("tap 160 300\ntap " + cellAt(1) + "\nexpect scene level1")) << g.errors;
  // Entering a room is another way out than the back key and has to drop the listener as well. On
  // the desktop the app adds none of its own, so nothing remains.
  EXPECT_EQ(g.engine().keys().count(), 0u);
}

TEST(LevelSelect, TheBackIconLeadsToTheMenu) {
  GameRun g({});
  ASSERT_TRUE(g.run("tap 160 300\ntap 50 50\nexpect scene menu\nexpect setting ratedUsCount 2"))
      << g.errors;
}

}  // namespace
