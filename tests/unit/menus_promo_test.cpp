// The promotion screen: texts, tiles and captions, the tile alerts and their store pages.
#include "menus_harness.h"

namespace {

using menus_test::GameRun;

GameRun promo() {
  // The last option names the first scene, so the run starts on the promotion screen without
  // passing through the menu or a room.
  return GameRun({{}, "desktop", false, "postgameselfpromo"});
}

TEST(PromotionScreen, ShowsItsTextsTilesAndCaptions) {
  GameRun g = promo();
  // In these scripts a text with spaces stands in quotes, while a single word such as Lantern can
  // go without.
  ASSERT_TRUE(
      g.run("expect scene postgameselfpromo\n"
            "expect text \"You do great in escape games !\"\n"
            "expect text \"Limited Time Offer: 3 free games.\"\n"
            "expect text Quillmere\nexpect text \"Part 1\"\nexpect text \"Part 2\"\n"
            "expect text Lantern\nexpect text House\n"
            "expect picture background2.jpg visible\nexpect picture back.png x 50"))
      << g.errors;
  struct Tile {
    const char* path;
    float x, y;
  };
  // Two columns, at x 90 and 230, and two rows, at y 215 and 370; the third tile stands alone in
  // the second row.
  const Tile tiles[] = {{"assets/promo/game1.png", 90, 215},
                        {"assets/promo/game2.png", 230, 215},
                        {"assets/promo/game3.png", 90, 370}};
  for (int i = 0; i < 3; ++i) {
    // Tiles are named from 1 but the table counts from 0, hence i + 1: the entry at index 2 is
    // compared with "tile 3".
    auto* t = dynamic_cast<qm::Picture*>(g.find("tile " + std::to_string(i + 1)));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->path(), tiles[i].path);
    EXPECT_FLOAT_EQ(t->worldPosition().x, tiles[i].x);
    EXPECT_FLOAT_EQ(t->worldPosition().y, tiles[i].y);
    EXPECT_FLOAT_EQ(t->width, 110);
  }
}

TEST(PromotionScreen, EachTileOffersItsGameAndOpensItsStorePage) {
  struct Case {
    const char* tap;
    const char* message;
    const char* opened;
  };
  // The tap points are the tile centres checked in the test above, so moving a tile means changing
  // both tables.
  const Case cases[] = {
      {"90 215", "Do you want to download part 1 of this game for free?",
       "rate:com.quillmere.roomescape1"},
      {"230 215", "Do you want to download part 2 of this game for free?",
       "rate:com.quillmere.roomescape2"},
      {"90 370", "Do you want to download our latest game for free?",
       "rate:com.quillmere.lanternhouse"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tap);
    GameRun g = promo();
    // Compared again at the end: accepting an offer opens a store page but must not write to the
    // saved settings.
    nlohmann::json before = g.onDisk();
    ASSERT_TRUE(g.run(std::string("tap ") + c.tap + "\nexpect alert \"Free Game\"")) << g.errors;
    EXPECT_EQ(g.engine().alerts().top()->message, c.message);
    EXPECT_EQ(g.engine().alerts().top()->buttons, (std::vector<std::string>{"Yes, sure", "Later"}));
    ASSERT_TRUE(g.run(std::string("answer \"Yes, sure\"\nexpect opened ") + c.opened +
                      "\nexpect scene postgameselfpromo\nexpect no alert"))
        << g.errors;
    // One accepted offer opens one page, so a tile that answered twice would fail here.
    EXPECT_EQ(g.opened().size(), 1u);
    EXPECT_EQ(g.onDisk(), before);
  }
}

TEST(PromotionScreen, LaterChangesNothingAndTheTilesStayTouchable) {
  GameRun g = promo();
  // The same tile is tapped twice, which shows that the first alert, once declined, leaves the
  // tile able to raise another.
  ASSERT_TRUE(
      g.run("tap 230 215\nanswer Later\nexpect no alert\nexpect scene postgameselfpromo\n"
            "tap 230 215\nexpect alert \"Free Game\""))
      << g.errors;
  EXPECT_TRUE(g.opened().empty());
}

TEST(PromotionScreen, OnlyTheBackIconLeadsAway) {
  // Run as android, the device on which the app has a back key listener of its own, to show that
  // the key neither leaves this screen nor ends the game.
  GameRun g({{}, "android", false, "postgameselfpromo"});
  // The tiles are 110 wide, so the first spans x 35 to 145 and the second 175 to 285. A tap at x
  // 160 falls in the gap between them.
  ASSERT_TRUE(
      g.run("key back\nexpect scene postgameselfpromo\nexpect running\n"
            "tap 160 300\nexpect no alert\n"  // between the tiles: nothing
            "tap 50 50\nexpect scene menu"))
      << g.errors;
}

}  // namespace
