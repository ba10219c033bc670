// Interstitial offers: which placements are eligible in which scene, the order of the three
// networks, network A's draw, and the stand-in the player closes.
#include "menus_harness.h"
#include "rooms/framework/leaving_room.h"
#include "services/ad_standins.h"
#include "services/ads_management.h"

namespace {

using menus_test::GameRun;

// Which networks have an advert for the next offer.
struct Fill {
  bool a, b, c;
};

struct OfferFixture : ::testing::Test {
  std::unique_ptr<GameRun> g;
  void SetUp() override {
    g = std::make_unique<GameRun>(GameRun::Options{});
    g->addStandInRooms();
  }
  // The scene change has to be delivered before the current name is checked. A failed ASSERT here
  // leaves only this helper, and the calling test goes on.
  void inScene(const std::string& name) {
    g->engine().scenes().gotoScene(name);
    g->engine().deliver();
    ASSERT_EQ(g->engine().scenes().currentName(), name);
  }
  // Sets the fill of all three networks each time, so nothing carries over from an earlier offer.
  // The name is returned as a copy because the next offer overwrites the string behind
  // lastOfferShown.
  std::string offer(const std::string& placement, Fill f) {
    g->host->ads().setFill('A', f.a);
    g->host->ads().setFill('B', f.b);
    g->host->ads().setFill('C', f.c);
    game::showInterstitialSequentially(placement, leaving());
    return game::lastOfferShown();
  }
  // What the room on screen hands the advert rule, as the rooms do.
  game::LeavingRoom leaving() {
    // Without a room the default traits apply: they refuse "Level End" but would allow "Home From
    // Level".
    const game::RoomEntry* room =
        game::findRoom(game::roomOfScene(g->engine().scenes().currentName()));
    return room ? game::leavingRoom(*room) : game::LeavingRoom{};
  }
  // Counts by name prefix, so a banner on the same layer is left out.
  size_t standIns() {
    size_t n = 0;
    for (auto& o : g->engine().stage().overlays().children())
      n += o->name.rfind("interstitial:", 0) == 0;
    return n;
  }
};

TEST_F(OfferFixture, EligibilityByPlacementAndScene) {
  struct Case {
    const char* placement;
    std::string scene;
    bool eligible;
  };
  // Taken from the room count, so the cases for the last room follow the table as it grows.
  const std::string last = "level" + std::to_string(game::roomCount());
  const Case cases[] = {
      {"Level End", "level1", true},
      {"Level End", "level5", true},
      {"Level End", "level10", true},
      {"Level End", "level45", true},
      {"Level End", "level2", false},
      {"Level End", "level24", false},
      {"Level End", last, false},
      {"Level End", "levels", false},
      {"Home From Level", "level2", true},
      {"Home From Level", "level49", true},
      {"Home From Level", "level10", false},
      {"Home From Level", last, false},
      {"level end", "level5", false},
      {"", "level5", false},
      {"Home", "level2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.placement) + " in " + c.scene);
    inScene(c.scene);
    // No case closes its advert, so the count is compared with the one just before the offer and
    // not with a fixed number.
    size_t before = standIns();
    // Network A has no advert, so no draw decides anything here.
    EXPECT_EQ(offer(c.placement, {false, true, true}), c.eligible ? "B" : "");
    EXPECT_EQ(standIns(), before + (c.eligible ? 1 : 0));
  }
}

TEST_F(OfferFixture, WithoutNetworkAItTriesBThenC) {
  inScene("level5");
  struct Case {
    Fill fill;
    const char* shown;
  };
  // The first row has both B and C filled and so proves the order; the others show the fallback
  // and the empty result.
  const Case cases[] = {{{false, true, true}, "B"},
                        {{false, true, false}, "B"},
                        {{false, false, true}, "C"},
                        {{false, false, false}, ""}};
  for (const Case& c : cases) EXPECT_EQ(offer("Level End", c.fill), c.shown);
}

TEST_F(OfferFixture, NetworkAWinsFourDrawsInTenAndOtherwiseTheOthersAreTried) {
  inScene("level15");
  int shownA = 0;
  const int runs = 400;
  for (int seed = 1; seed <= runs; ++seed) {
    // Reseeding before each of the three offers gives them the same draw, so only the fills
    // differ.
    game::seedAdDraw(seed);
    std::string withB = offer("Level End", {true, true, false});
    game::seedAdDraw(seed);
    std::string alone = offer("Level End", {true, false, false});
    game::seedAdDraw(seed);
    std::string withC = offer("Level End", {true, false, true});
    ASSERT_TRUE(withB == "A" || withB == "B") << seed;
    // The same draw decides for A whatever the other networks have.
    EXPECT_EQ(alone, withB == "A" ? "A" : "") << seed;
    EXPECT_EQ(withC, withB == "A" ? "A" : "C") << seed;
    shownA += withB == "A";
  }
  // Of 400 draws about 160 should win; the bounds accept 121 to 199. The seeds are fixed, so the
  // count does not vary from run to run.
  EXPECT_GT(shownA, runs * 3 / 10);
  EXPECT_LT(shownA, runs * 5 / 10);
}

// Compares the first draw after a seed with the draw made after two offers that must not draw. If
// either of them did, the last offer would use a later number of the sequence. One seed could
// still agree by chance, in about half the cases (0.4 x 0.4 + 0.6 x 0.6 = 0.52), hence fifty
// seeds.
TEST_F(OfferFixture, TheDrawIsOnlyMadeWhenNetworkAHasAnAdvert) {
  inScene("level20");
  for (int seed = 1; seed <= 50; ++seed) {
    game::seedAdDraw(seed);
    std::string direct = offer("Level End", {true, true, true});
    game::seedAdDraw(seed);
    offer("Level End", {false, true, true});  // must leave the random source untouched
    offer("Home", {true, true, true});        // never eligible: no draw either
    std::string after = offer("Level End", {true, true, true});
    EXPECT_EQ(after, direct) << seed;
  }
}

TEST_F(OfferFixture, TheStandInCoversTheGameUntilItsCloseButtonIsTapped) {
  inScene("level1");
  // Only C has an advert, so the offer reaches it without a draw by A.
  ASSERT_TRUE(g->run("ads A none B none C fill\nseed 7")) << g->errors;
  game::showInterstitialSequentially("Level End", leaving());
  ASSERT_TRUE(g->run("expect ad C\nexpect text \"Test Ad\"\nexpect text Close")) << g->errors;
  ASSERT_NE(g->find(game::interstitialStandInName("C")), nullptr);
  // A tap elsewhere on the advert does nothing to it or to the room beneath.
  ASSERT_TRUE(g->run("tap 160 240\ntap 160 428\nexpect scene level1\nexpect text Close"))
      << g->errors;
  // This point is kInterstitialCloseX, kInterstitialCloseY; the script must move with them.
  ASSERT_TRUE(g->run("tap 280 40")) << g->errors;
  EXPECT_EQ(standIns(), 0u);
  EXPECT_EQ(g->find(game::interstitialStandInName("C")), nullptr);
  // The next offer that finds nothing says so.
  ASSERT_TRUE(g->run("ads A none B none C none")) << g->errors;
  game::showInterstitialSequentially("Level End", leaving());
  ASSERT_TRUE(g->run("expect no ad")) << g->errors;
}

TEST_F(OfferFixture, PreloadsAskBThenAThenC) {
  auto& lines = g->host->log().lines;
  // Drops what start-up has logged, so that only the lines of this call are compared.
  lines.clear();
  game::cacheInterstitial();
  std::vector<std::string> preloads;
  for (auto& l : lines)
    if (l.find("preload") != std::string::npos) preloads.push_back(l.substr(0, 18));
  // Eighteen characters reach just past the colon to the "p" of the message, so the order is
  // checked while the rest of the wording may change.
  EXPECT_EQ(preloads, (std::vector<std::string>{"[ads] network B: p", "[ads] network A: p",
                                                "[ads] network C: p"}));
}

}  // namespace
