// The scroll view on its own: following the finger, momentum, the ends, taking over a
// child's touch, and clipping.
#include "engine/scroll_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"

namespace {

using qm::TouchPhase;

// A viewport of 355 over 600 units of content at y 80, as the level select has it.
struct ScrollFixture : ::testing::Test {
  qm::Platform platform;
  qm::Engine engine{platform};
  qm::ScrollViewPtr view = qm::ScrollView::make(engine, 0, 80, 320, 355, 600);
  void SetUp() override { engine.stage().scenes().insert(view); }

  // One touch event delivered, then ms of frames.
  void touch(TouchPhase p, float x, float y, double ms = 0) {
    engine.touch(p, x, y);
    engine.frame(ms);
  }
  void frames(double ms) {
    for (; ms > 0; ms -= 1000.0 / 30) engine.frame(1000.0 / 30);
  }
  // The finger moves from y0 to y1 in steps of 16 ms each and lifts at once.
  void fling(float y0, float y1, int steps) {
    touch(TouchPhase::Began, 160, y0, 16);
    for (int i = 1; i <= steps; ++i) touch(TouchPhase::Moved, 160, y0 + (y1 - y0) * i / steps, 16);
    touch(TouchPhase::Ended, 160, y1);
  }
};

TEST_F(ScrollFixture, TheContentFollowsTheFinger) {
  touch(TouchPhase::Began, 160, 400);
  touch(TouchPhase::Moved, 160, 350);
  EXPECT_FLOAT_EQ(view->scrollY(), 50);
  touch(TouchPhase::Moved, 160, 300);
  touch(TouchPhase::Moved, 160, 330);
  EXPECT_FLOAT_EQ(view->scrollY(), 70);
  touch(TouchPhase::Ended, 160, 330);
  frames(1000);
  EXPECT_FLOAT_EQ(view->scrollY(), 70);  // lifted without any time passing: no momentum
}

TEST_F(ScrollFixture, AFlingCoastsOnSlowsDownAndComesToRest) {
  fling(400, 300, 5);  // 100 units in 80 ms
  float released = view->scrollY();
  EXPECT_FLOAT_EQ(released, 100);
  EXPECT_TRUE(view->moving());
  frames(100);
  float coasting = view->scrollY();
  EXPECT_GT(coasting, released + 20);
  frames(200);
  EXPECT_GT(view->scrollY() - coasting, 0);
  EXPECT_LT(view->scrollY() - coasting, coasting - released);  // slowing down
  frames(3000);
  EXPECT_FALSE(view->moving());
  EXPECT_FALSE(engine.animating());
  EXPECT_GE(view->scrollY(), 0);
  EXPECT_LE(view->scrollY(), view->maxScroll());
}

TEST_F(ScrollFixture, FlungOrPulledPastAnEndItSettlesExactlyOnThatEnd) {
  struct Case {
    const char* what;
    float y0, y1;
    int steps;
    float end;
  };
  const Case cases[] = {
      {"flung up hard", 430, 90, 4, 245},  // well past the bottom of the content
      {"flung down from the top", 100, 400, 4, 0},
      {"pulled down and released", 100, 300, 20, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view->setScrollY(0);
    fling(c.y0, c.y1, c.steps);
    frames(2500);
    EXPECT_FLOAT_EQ(view->scrollY(), c.end);
    EXPECT_FALSE(engine.animating());
  }
}

TEST_F(ScrollFixture, PullingPastTheTopGivesWayHalfAsMuch) {
  touch(TouchPhase::Began, 160, 200);
  touch(TouchPhase::Moved, 160, 210);  // still at the top when this move began
  touch(TouchPhase::Moved, 160, 250);  // past it: half of 40
  EXPECT_FLOAT_EQ(view->scrollY(), -30);
  touch(TouchPhase::Ended, 160, 250);
}

TEST_F(ScrollFixture, AFingerThatRestsBeforeLiftingLeavesNoMomentum) {
  touch(TouchPhase::Began, 160, 400, 16);
  touch(TouchPhase::Moved, 160, 300, 16);
  touch(TouchPhase::Moved, 160, 300, 150);
  touch(TouchPhase::Ended, 160, 300);
  EXPECT_FALSE(view->moving());
  frames(500);
  EXPECT_FLOAT_EQ(view->scrollY(), 100);
}

TEST_F(ScrollFixture, ATouchOnACoastingViewStopsIt) {
  fling(400, 300, 5);
  frames(100);
  ASSERT_TRUE(view->moving());
  touch(TouchPhase::Began, 160, 250);
  float held = view->scrollY();
  frames(500);
  EXPECT_FLOAT_EQ(view->scrollY(), held);
  touch(TouchPhase::Ended, 160, 250, 200);
  frames(500);
  EXPECT_FLOAT_EQ(view->scrollY(), held);
}

// A child that keeps small touches and hands the others over, as the level cells do.
TEST_F(ScrollFixture, ATakenOverTouchScrollsFromWhereItBeganAndLeavesTheChild) {
  auto child = qm::newRect(160, 100, 50, 50, {1, 0, 0, 1});
  std::vector<TouchPhase> seen;
  qm::ScrollView* v = view.get();
  child->addTouchHandler([&seen, v](qm::TouchEvent& e) {
    seen.push_back(e.phase);
    if (e.phase == TouchPhase::Moved && std::abs(e.y - e.yStart) > 5) v->takeOver(e);
    return true;
  });
  view->content().insert(child);  // at y 180 on screen
  touch(TouchPhase::Began, 160, 180);
  touch(TouchPhase::Moved, 160, 176);
  EXPECT_FLOAT_EQ(view->scrollY(), 0);
  touch(TouchPhase::Moved, 160, 173);
  EXPECT_FLOAT_EQ(view->scrollY(), 7);
  touch(TouchPhase::Moved, 160, 150);
  touch(TouchPhase::Ended, 160, 150);
  EXPECT_FLOAT_EQ(view->scrollY(), 30);
  EXPECT_EQ(seen,
            (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved}));
}

TEST_F(ScrollFixture, ContentScrolledOutOfTheViewportCannotBeTouched) {
  auto child = qm::newRect(160, 30, 50, 50, {1, 0, 0, 1});
  bool touched = false;
  child->addTouchHandler([&touched](qm::TouchEvent&) { return touched = true; });
  view->content().insert(child);
  view->setScrollY(40);  // the child now sits at y 70 on screen, above the viewport
  touch(TouchPhase::Began, 160, 70);
  touch(TouchPhase::Ended, 160, 70);
  EXPECT_FALSE(touched);
  view->setScrollY(0);  // back at y 110, inside
  touch(TouchPhase::Began, 160, 110);
  touch(TouchPhase::Ended, 160, 110);
  EXPECT_TRUE(touched);
}

}  // namespace
