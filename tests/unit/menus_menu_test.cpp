// The main menu: its pictures and places, the more-apps and download alerts, and what its
// show does each time.
#include "menus_harness.h"

namespace {

using menus_test::GameRun;
using menus_test::settingsWith;

TEST(MainMenu, PicturesStandWhereTheScreenPutsThem) {
  GameRun g({});
  struct Case {
    const char* path;
    float x, y, w, h;
  };
  // The background is larger than the area the buttons use: centred on (160, 240), it spans -32 to
  // 352 across and -44 to 524 down.
  const Case cases[] = {{"assets/background.jpg", 160, 240, 384, 568},
                        {"assets/speaker.png", 70, 300, 48, 48},
                        {"assets/play.png", 160, 300, 92, 92},
                        {"assets/more-apps.png", 250, 300, 48, 48},
                        {"assets/gear.png", 30, 30, 48, 48},
                        {"assets/download-btn.png", 160, 420, 235, 51}};
  const auto& kids = g.engine().scenes().current()->view().children();
  // Stops the test on a mismatch, since the loop indexes kids by the table's size; it also catches
  // an extra picture that no row describes.
  ASSERT_EQ(kids.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {  // stacked back to front in this order
    SCOPED_TRACE(cases[i].path);
    auto* p = dynamic_cast<qm::Picture*>(kids[i].get());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->path(), cases[i].path);
    EXPECT_FLOAT_EQ(p->worldPosition().x, cases[i].x);
    EXPECT_FLOAT_EQ(p->worldPosition().y, cases[i].y);
    EXPECT_FLOAT_EQ(p->width, cases[i].w);
    EXPECT_FLOAT_EQ(p->height, cases[i].h);
  }
}

// The options icon was added to a finished screen: it must take no tap meant for another
// button, the banner's included.
TEST(MainMenu, TheOptionsIconOverlapsNoOtherButton) {
  GameRun g({});
  ASSERT_TRUE(g.run("wait 300")) << g.errors;
  const qm::DisplayObject* gear = nullptr;
  std::vector<const qm::DisplayObject*> others;
  // Walks the whole stage rather than the menu's own view, so that objects outside the scene count
  // too. The banner's children are taken by their parent's name, whether or not they are
  // pressable.
  qm::walk(g.engine().stage().root(), [&](qm::DisplayObject& o, int) {
    if (o.name == "options icon")
      gear = &o;
    else if (o.pressable || (o.parent() && o.parent()->name == "banner"))
      others.push_back(&o);
  });
  ASSERT_NE(gear, nullptr);
  // Without this an empty list would let the loop below pass without comparing anything. The
  // speaker, play, more-apps and download buttons make four.
  ASSERT_GE(others.size(), 4u);
  auto box = [](const qm::DisplayObject* o) {
    qm::Point p = o->worldOrigin();
    return qm::Box{p.x, p.y, o->width, o->height};
  };
  const qm::Box a = box(gear);
  // Two boxes are apart when they are separated along at least one axis, and touching edges count
  // as apart. The gear spans 6 to 54 both ways; the speaker spans 46 to 94 across, which overlaps,
  // but starts at y 276, so the pair passes.
  for (const qm::DisplayObject* o : others) {
    SCOPED_TRACE(o->name);
    const qm::Box b = box(o);
    EXPECT_TRUE(a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y);
  }
  ASSERT_TRUE(g.run("tap 30 30\nexpect scene options")) << g.errors;
}

TEST(MainMenu, MoreAppsOffersTheDevelopersPageOfThePlatformsStore) {
  struct Case {
    const char* device;
    const char* page;
  };
  // Both Apple devices lead to one store; the desktop shares Android's page.
  const Case cases[] = {{"iphone", "https://apps.apple.com/developer/"},
                        {"ipad", "https://apps.apple.com/developer/"},
                        {"android", "https://play.google.com/store/apps/dev"},
                        {"desktop", "https://play.google.com/store/apps/dev"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    GameRun g({{}, c.device});
    ASSERT_TRUE(g.run("tap 250 300\nexpect alert \"More Apps\"")) << g.errors;
    // The alert is read through this pointer before the answer below closes it.
    const qm::AlertInfo* a = g.engine().alerts().top();
    EXPECT_EQ(a->message, "Will you like to see our wonderful Apps and Game collection?");
    EXPECT_EQ(a->buttons, (std::vector<std::string>{"Yes, Sure", "No, Thanks"}));
    ASSERT_TRUE(g.run("answer \"Yes, Sure\"\nexpect opened " + std::string(c.page) +
                      "\nexpect scene menu\nexpect no alert"))
        << g.errors;
  }
}

TEST(MainMenu, DeclinedOffersCloseAndChangeNothing) {
  struct Case {
    const char* tap;
    const char* button;
  };
  const Case cases[] = {{"250 300", "No, Thanks"}, {"160 420", "Later"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    GameRun g({});
    // The harness writes no settings file for a first run, so there is one to parse here only
    // because starting the game saved it.
    nlohmann::json before = g.onDisk();
    ASSERT_TRUE(g.run(std::string("tap ") + c.tap + "\nanswer \"" + c.button +
                      "\"\nexpect no alert\nexpect scene menu"))
        << g.errors;
    EXPECT_TRUE(g.opened().empty());
    EXPECT_EQ(g.onDisk(), before);
  }
}

TEST(MainMenu, TheDownloadButtonOpensTheStorePageOfPartOne) {
  GameRun g({});
  ASSERT_TRUE(g.run("tap 160 420\nexpect alert \"Free Game\"")) << g.errors;
  EXPECT_EQ(g.engine().alerts().top()->message,
            "Do you want to download part 1 of this game for free?");
  EXPECT_EQ(g.engine().alerts().top()->buttons, (std::vector<std::string>{"Yes, sure", "Later"}));
  // The id ends in 1, which tells part one's page from the one the level select's rating gate
  // opens.
  ASSERT_TRUE(g.run("answer \"Yes, sure\"\nexpect opened rate:com.quillmere.roomescape1"))
      << g.errors;
}

TEST(MainMenu, ComingBackRebuildsTheOtherScreensAndCountsAVisit) {
  GameRun g({});
  ASSERT_TRUE(g.run("tap 160 300\nexpect scene levels")) << g.errors;
  EXPECT_EQ(g.engine().scenes().liveCount(), 2u);  // the menu is kept behind the level select
  ASSERT_TRUE(g.run("tap 50 50\nexpect scene menu\nexpect setting ratedUsCount 2")) << g.errors;
  // Going back drops the level select instead of keeping it behind the menu, so the next visit
  // builds it afresh from the current settings.
  EXPECT_EQ(g.engine().scenes().find("levels"), nullptr);
  EXPECT_EQ(g.engine().scenes().liveCount(), 1u);
}

TEST(MainMenu, TheMenuTouchesMakeNoSound) {
  GameRun g({});
  // One run passes through the speaker, both alerts and their refusals, the play button and the
  // level select's back icon; the count is read once at the end and so covers them all.
  ASSERT_TRUE(
      g.run("tap 70 300\ntap 70 300\ntap 160 420\nanswer \"Later\"\ntap 250 300\n"
            "answer \"No, Thanks\"\ntap 160 300\ntap 50 50\nexpect touchsounds 0"))
      << g.errors;
}

}  // namespace
