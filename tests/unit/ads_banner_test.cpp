// The banner on the main menu, the start-up of the advert components and the resume hook.
#include "menus_harness.h"
#include "services/ad_standins.h"

namespace {

using menus_test::GameRun;

// Searches the direct children of the overlay layer by name. The stage keeps ownership, so a
// returned pointer is good only while that child stays on the stage.
std::vector<qm::DisplayObject*> banners(GameRun& g) {
  std::vector<qm::DisplayObject*> out;
  for (auto& o : g.engine().stage().overlays().children())
    if (o->name == game::kBannerStandInName) out.push_back(o.get());
  return out;
}

TEST(Banner, StandsAtTheBottomAndTwentyFurtherLeftOnAnIPad) {
  struct Case {
    const char* device;
    float x;
  };
  for (const Case& c :
       {Case{"desktop", 0}, Case{"android", 0}, Case{"iphone", 0}, Case{"ipad", -20}}) {
    SCOPED_TRACE(c.device);
    // A new game is started for each device, because the device is an option of the whole run.
    GameRun g({{}, c.device, true});
    auto b = banners(g);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_FLOAT_EQ(b[0]->x, c.x);
    EXPECT_FLOAT_EQ(b[0]->y, 450);
  }
}

TEST(Banner, StaysUpOverTheOtherScreensAndIsNeverDoubled) {
  GameRun g({{}, "desktop", true});
  ASSERT_TRUE(g.run("tap 160 300\nexpect scene levels")) << g.errors;
  EXPECT_EQ(banners(g).size(), 1u);
  // From the level select this goes back to the menu, into the levels and back again, so the menu
  // is entered twice more. A banner added on each entry would raise the count to 3.
  ASSERT_TRUE(g.run("tap 50 50\ntap 160 300\ntap 50 50\nexpect scene menu")) << g.errors;
  EXPECT_EQ(banners(g).size(), 1u);
  // The banner keeps no touches: the level select under it still works.
  ASSERT_TRUE(g.run("tap 160 300\ntap 50 50\nexpect scene menu")) << g.errors;
}

TEST(Banner, AFailedBannerOnlyWritesToTheConsole) {
  GameRun g({});  // no fill
  EXPECT_TRUE(banners(g).empty());
  ASSERT_TRUE(g.run("expect log \"Failed to receive an ad\"\nexpect log " + std::string(44, '*') +
                    "\nexpect no alert"))
      << g.errors;
}

TEST(AdComponents, StartInOrderAndNetworkCRestartsOnResume) {
  GameRun g({});
  std::vector<std::string> order;
  // Keeping just the "[ads]" lines, in the order they were logged, lets other console output fall
  // between them without shifting the indexes below.
  for (auto& l : g.host->log().lines)
    if (l.rfind("[ads]", 0) == 0) order.push_back(l);
  // Guards the indexing that follows. Further advert lines after the first five are allowed.
  ASSERT_GE(order.size(), 5u);
  EXPECT_EQ(order[0], "[ads] network B: Android key set");
  EXPECT_EQ(order[1], "[ads] network B: iOS key set");
  EXPECT_EQ(order[2], "[ads] network C: started");
  EXPECT_EQ(order[3], "[ads] network A: started");
  EXPECT_EQ(order[4], "[ads] banner: started");
  ASSERT_TRUE(g.run("resume\nexpect log \"network C: session restarted\"")) << g.errors;
}

}  // namespace
