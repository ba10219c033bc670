// The dial overlay as built in a real dial room: its pieces, their order and places, where it
// sits in the scene, and that leaving the room with it open takes all of it away.
#include "menus_harness.h"

namespace {

using menus_test::GameRun;

GameRun::Options inRoom(const char* scene) {
  GameRun::Options o;
  o.firstScene = scene;
  return o;
}

// Gives nullptr when there is no such object or it is not a group.
qm::Group* overlayOf(GameRun& g) {
  return dynamic_cast<qm::Group*>(g.find("dial overlay"));
}

TEST(dial_overlay, PiecesStackBackdropThenCircleUnderEachRingThenOk) {
  GameRun g(inRoom("level4"));
  // This tap on the room opens the overlay; the same spot reopens it in the next test.
  ASSERT_TRUE(g.run("tap 260 200")) << g.errors;
  qm::Group* overlay = overlayOf(g);
  ASSERT_NE(overlay, nullptr);
  // On top of the room scene's own view, above the exit picture's layer.
  qm::Group& view = g.engine().scenes().current()->view();
  // Must hold before back() is called, which is undefined on an empty list.
  ASSERT_FALSE(view.children().empty());
  EXPECT_EQ(view.children().back().get(), overlay);

  const auto& kids = overlay->children();
  // One backdrop, four pairs of circle and ring, and the OK button. The fixed indexes below depend
  // on this count and order.
  ASSERT_EQ(kids.size(), 10u);
  auto* backdrop = dynamic_cast<qm::Shape*>(kids[0].get());
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(backdrop->kind(), qm::Kind::Rect);
  EXPECT_FLOAT_EQ(backdrop->worldPosition().x, 160);
  EXPECT_FLOAT_EQ(backdrop->worldPosition().y, 190);
  EXPECT_FLOAT_EQ(backdrop->width, 384);
  EXPECT_FLOAT_EQ(backdrop->height, 380);
  // Checks the opacity that results, so the 0.6 may sit in the object's alpha, in its fill or be
  // split between them.
  EXPECT_NEAR(backdrop->alpha * backdrop->fill.a, 0.6, 1e-6);
  EXPECT_FALSE(backdrop->hasTouchHandlers());

  struct Ring {
    const char* file;
    float size, circle;
  };
  // Listed from the bottom up, largest first, so that each smaller ring lies on top of the one
  // before it and stays visible.
  const Ring rings[] = {{"assets/doors/door4/circle_04.png", 300, 150},
                        {"assets/doors/door4/circle_03.png", 225, 105},
                        {"assets/doors/door4/circle_02.png", 150, 72.75f},
                        {"assets/doors/door4/circle_01.png", 75, 37.5f}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(rings[k].file);
    // Circles have the odd indexes and rings the even ones: k = 0 gives 1 and 2, k = 3 gives 7 and
    // 8.
    auto* circle = dynamic_cast<qm::Shape*>(kids[1 + 2 * k].get());
    auto* ring = dynamic_cast<qm::Picture*>(kids[2 + 2 * k].get());
    ASSERT_NE(circle, nullptr);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(circle->kind(), qm::Kind::Circle);
    EXPECT_NEAR(circle->radius, rings[k].circle, 1e-4);
    EXPECT_EQ(circle->fill, (qm::Color{0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(circle->alpha, 1);
    EXPECT_FLOAT_EQ(circle->worldPosition().x, 160);
    EXPECT_FLOAT_EQ(circle->worldPosition().y, 170);
    EXPECT_EQ(ring->path(), rings[k].file);
    EXPECT_FLOAT_EQ(ring->width, rings[k].size);
    EXPECT_FLOAT_EQ(ring->height, rings[k].size);
    EXPECT_FLOAT_EQ(ring->worldPosition().x, 160);
    EXPECT_FLOAT_EQ(ring->worldPosition().y, 170);
    EXPECT_TRUE(ring->effectivelyVisible());
    EXPECT_FALSE(ring->hasTouchHandlers());
  }
  auto* ok = dynamic_cast<qm::Picture*>(kids[9].get());
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->path(), "assets/ok_btn.png");
  EXPECT_FLOAT_EQ(ok->width, 90);
  EXPECT_FLOAT_EQ(ok->height, 30);
  EXPECT_FLOAT_EQ(ok->worldPosition().x, 160);
  EXPECT_FLOAT_EQ(ok->worldPosition().y, 350);
}

TEST(dial_overlay, ReopeningBuildsAFreshOverlayAroundTheSameRings) {
  GameRun g(inRoom("level4"));
  // The drag goes round the dial's centre at radius 90, between the touch circles of 72.75 and
  // 105, so it grips circle_03. Going from -90 to -30 degrees turns it by 60. The last tap hits
  // the OK button and closes the overlay.
  ASSERT_TRUE(g.run("tap 260 200\narc 160 170 90 -90 -30 6\ntap 160 350")) << g.errors;
  qm::Group* first = overlayOf(g);
  // The closed overlay can still be found at this point; it has to go by the time the next one is
  // built.
  ASSERT_NE(first, nullptr);
  // The ring keeps its 60 degrees through closing and reopening, so the player's setting is not
  // lost with the overlay.
  ASSERT_TRUE(g.run("tap 260 200\nexpect picture door4/circle_03.png rotation 60")) << g.errors;
  int overlays = 0;
  qm::walk(g.engine().stage().root(),
           [&](qm::DisplayObject& o, int) { overlays += o.name == "dial overlay"; });
  // Counting by name settles this, where comparing the two pointers would not: a new overlay may
  // be given the old one's address.
  EXPECT_EQ(overlays, 1);  // the closed one is gone, not piled up under the new one
  qm::Group* second = overlayOf(g);
  ASSERT_NE(second, nullptr);
  // Backdrop and OK button, the first and last pieces, must be showing again after having been
  // closed.
  EXPECT_TRUE(second->children().at(0)->visible);
  EXPECT_TRUE(second->children().at(9)->visible);
}

TEST(dial_overlay, LeavingWithTheOverlayOpenLeavesNothingOfIt) {
  struct Case {
    const char* leave;
  };
  // Two ways out of the room: through the question answered with "Yes", and with the back key.
  const Case cases[] = {{"tap 290 410\nanswer \"Yes\""}, {"key back"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leave);
    GameRun g(inRoom("level17"));
    // The final "down" has no matching "up", so a touch is still held on the dial when the room is
    // left.
    ASSERT_TRUE(g.run("tap 270 220\nexpect picture ok_btn.png visible\ndown 160 60")) << g.errors;
    ASSERT_TRUE(g.run(std::string(c.leave) + "\nexpect scene menu")) << g.errors;
    bool left = false;
    qm::walk(g.engine().stage().root(), [&](qm::DisplayObject& o, int) {
      // Searches the whole stage, by name for the overlay's own objects and by path for the
      // pictures, since leftovers might hang under any parent.
      if (o.name.rfind("dial ", 0) == 0 || o.name.rfind("touch circle", 0) == 0) left = true;
      if (auto* p = dynamic_cast<qm::Picture*>(&o))
        if (p->path() == "assets/ok_btn.png" || p->path().find("door17/") != std::string::npos)
          left = true;
    });
    EXPECT_FALSE(left);
    // The held touch must not stay bound to an object of the room that was left.
    EXPECT_EQ(g.engine().stage().focusOf(0), nullptr);
  }
}

}  // namespace
