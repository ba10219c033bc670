// The focus ring: what it finds on screen, how keys move it, and that its taps and drags are
// real touches through the dispatch.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/scroll_view.h"
#include "platform/headless/headless_backend.h"

namespace {

struct Plain : qm::Scene {};

struct FocusFixture : ::testing::Test {
  qm::ConsoleLog log{true};
  qm::Platform platform;
  std::unique_ptr<qm::Engine> e;
  std::vector<std::string> touches;  // "name phase x y" of every touch a button saw

  void SetUp() override {
    platform.log = &log;
    e = std::make_unique<qm::Engine>(platform);
    e->scenes().add("s", [] { return std::make_unique<Plain>(); });
    e->scenes().gotoScene("s");
    e->frame(0);
  }
  qm::Group& view() { return e->scenes().current()->view(); }
  // Records what it sees and lets it through to its later handlers.
  qm::ShapePtr button(const std::string& name, float x, float y, float w = 40, float h = 40) {
    auto b = qm::newRect(x, y, w, h, {});
    b->name = name;
    b->addTouchHandler([this, name](qm::TouchEvent& t) {
      touches.push_back(name + " " + qm::phaseName(t.phase) + " " +
                        std::to_string(static_cast<int>(t.x)) + " " +
                        std::to_string(static_cast<int>(t.y)));
      return false;
    });
    view().insert(b);
    return b;
  }
  void press(const std::string& k) {
    e->key(k, "down");
    e->key(k, "up");
    e->frame(0);
  }
  std::string focused() {
    qm::FocusTarget t;
    if (!e->focus().current(&t)) return "none";
    return t.spot >= 0 || t.object->name.empty() ? t.label : t.object->name;
  }
};

TEST_F(FocusFixture, TabStepsInReadingOrderAndWraps) {
  // Built out of order, and the second row's boxes not quite level.
  button("c", 60, 200);
  button("b", 260, 100);
  button("a", 60, 104);
  button("d", 260, 196);
  std::vector<std::string> seen;
  for (int i = 0; i < 5; ++i) {
    press("Tab");
    seen.push_back(focused());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "d", "a"}));
  press("Shift+Tab");
  EXPECT_EQ(focused(), "d");
}

TEST_F(FocusFixture, ArrowsGoToTheNearestInThatDirection) {
  button("top", 160, 60);
  button("left", 40, 240);
  button("middle", 160, 240);
  button("right", 280, 250);
  button("bottom-left", 60, 420);
  struct Case {
    const char* from;
    const char* key;
    const char* to;
  } cases[] = {
      {"middle", "Up", "top"},           {"middle", "Left", "left"},
      {"middle", "Right", "right"},      {"middle", "Down", "bottom-left"},
      {"top", "Left", "left"},           {"left", "Left", "left"},  // nothing further: stays
      {"bottom-left", "Right", "right"},
  };
  for (const Case& c : cases) {
    // Tab round to the starting point.
    for (int i = 0; i < 6 && focused() != c.from; ++i) press("Tab");
    ASSERT_EQ(focused(), c.from);
    press(c.key);
    EXPECT_EQ(focused(), c.to) << c.from << " " << c.key;
  }
}

TEST_F(FocusFixture, EnterIsARealTouchAndTheRingShowsUntilTheNextFinger) {
  button("a", 100, 100);
  EXPECT_FALSE(e->focus().shown());
  press("Tab");
  EXPECT_TRUE(e->focus().shown());
  press("Return");
  press("space");
  EXPECT_EQ(touches, (std::vector<std::string>{"a began 100 100", "a ended 100 100",
                                               "a began 100 100", "a ended 100 100"}));
  EXPECT_TRUE(e->focus().shown());  // its own taps leave it be
  e->touch(qm::TouchPhase::Began, 5, 5);
  e->touch(qm::TouchPhase::Ended, 5, 5);
  e->frame(0);
  EXPECT_FALSE(e->focus().shown());
  EXPECT_TRUE(e->drawList() == e->drawList());
}

TEST_F(FocusFixture, CoveredAndOffCanvasThingsAreNoTargets) {
  button("under alert", 160, 240);
  button("off canvas", 400, 240);
  auto skipped = button("skipped", 40, 40);
  skipped->focus.mode = qm::FocusMode::Skip;
  int answered = -1;
  e->alerts().show("Ask", "Really?", {"No", "Yes"}, [&](int b) { answered = b; });
  std::vector<std::string> labels;
  for (auto& t : e->focus().targets()) labels.push_back(t.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"No", "Yes"}));
  press("Tab");
  press("Right");
  press("Return");
  EXPECT_EQ(answered, 1);
  // With the alert gone the button beneath can be reached again, not the others.
  ASSERT_EQ(e->focus().targets().size(), 1u);
  EXPECT_EQ(e->focus().targets()[0].object->name, "under alert");
}

TEST_F(FocusFixture, ATapOnASpotLandsOnItsPointAndTheOwnerSeesIt) {
  auto picture = button("room", 160, 240, 320, 480);
  picture->focus.spots = [] {
    qm::FocusSpot door{{200, 100, 60, 100}, "door"};
    qm::FocusSpot shelf{{20, 300, 80, 40}, "shelf"};
    shelf.at = {30, 310};
    return std::vector<qm::FocusSpot>{door, shelf};
  };
  press("Tab");
  EXPECT_EQ(focused(), "door");
  press("Return");
  press("Tab");
  EXPECT_EQ(focused(), "shelf");
  press("Return");
  EXPECT_EQ(touches, (std::vector<std::string>{"room began 230 150", "room ended 230 150",
                                               "room began 30 310", "room ended 30 310"}));
}

TEST_F(FocusFixture, ACarriedItemIsDraggedToTheChosenDropSpotOrPutBack) {
  auto item = button("item", 60, 100);
  item->focus.carried = true;
  // It follows the finger, as a sorting item does.
  item->addTouchHandler([raw = item.get()](qm::TouchEvent& t) {
    raw->x = t.x;
    raw->y = t.y;
    return true;
  });
  auto floor = qm::newRect(160, 240, 320, 480, {});
  floor->focus.spots = [] {
    return std::vector<qm::FocusSpot>{{{0, 300, 100, 100}, "left bin", true},
                                      {{200, 300, 100, 100}, "right bin", true}};
  };
  view().insertAt(0, floor);
  // Drop spots are no targets until something is carried.
  ASSERT_EQ(e->focus().targets().size(), 1u);
  press("Tab");
  press("Return");
  EXPECT_TRUE(e->focus().carrying());
  EXPECT_EQ(focused(), "left bin");
  press("back");  // Escape: put back, nothing moved
  EXPECT_FALSE(e->focus().carrying());
  EXPECT_EQ(focused(), "item");
  EXPECT_TRUE(touches.empty());
  press("Return");
  press("Right");
  EXPECT_EQ(focused(), "right bin");
  press("Return");
  ASSERT_GE(touches.size(), 3u);
  EXPECT_EQ(touches.front(), "item began 60 100");
  EXPECT_EQ(touches.back(), "item ended 250 350");
  EXPECT_FALSE(e->focus().carrying());
}

TEST_F(FocusFixture, ShortcutsTapTheirKeyAndTypingLeavesTheRingOnEnter) {
  auto one = button("one", 60, 300);
  one->focus.shortcut = "1";
  auto enter = button("enter", 200, 400);
  enter->focus.shortcut = "Return";
  auto clear = button("clear", 60, 400);
  clear->focus.shortcut = "BackSpace";
  press("KP_1");
  press("1");
  EXPECT_EQ(focused(), "enter");
  press("BackSpace");
  press("Return");
  EXPECT_EQ(touches, (std::vector<std::string>{"one began 60 300", "one ended 60 300",
                                               "one began 60 300", "one ended 60 300",
                                               "clear began 60 400", "clear ended 60 400",
                                               "enter began 200 400", "enter ended 200 400"}));
}

TEST_F(FocusFixture, TheRingFollowsItsTargetAwayAndTellsEveryMove) {
  auto a = button("a", 60, 60);
  a->label = "First";
  auto b = button("b", 60, 200);
  std::vector<std::string> told;
  e->focus().onChange([&](const qm::FocusTarget& t) { told.push_back(t.label); });
  press("Tab");
  press("Tab");
  b->visible = false;  // gone: the ring moves to what is left
  e->frame(0);
  EXPECT_EQ(focused(), "a");
  EXPECT_EQ(told, (std::vector<std::string>{"First", "b", "First"}));
}

// A room's open door: it takes the ring as it shows, so Enter goes through it at once.
TEST_F(FocusFixture, ADoorThatOpensUnderTheShownRingTakesIt) {
  button("a", 60, 60);
  auto door = button("door", 260, 420);
  door->focus.claimsRing = true;
  door->visible = false;
  press("Tab");
  door->visible = true;
  e->frame(0);
  EXPECT_EQ(focused(), "door");
  touches.clear();
  press("Return");
  EXPECT_EQ(touches, (std::vector<std::string>{"door began 260 420", "door ended 260 420"}));
  // Once in sight it claims nothing more: the ring moves on from it as from anything.
  press("Tab");
  EXPECT_EQ(focused(), "a");
}

// The open door is as wide as the canvas: its ring is drawn just inside the canvas edge.
TEST_F(FocusFixture, TheRingOfATargetAsWideAsTheCanvasStaysOnIt) {
  button("view", 160, 180, 320, 360);
  press("Tab");
  qm::DrawList ring;
  e->focus().draw(ring);
  ASSERT_FALSE(ring.empty());
  float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
  for (const qm::DrawCmd& d : ring)
    for (const qm::Point& p : d.triangles) {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
  EXPECT_EQ(left, 0);
  EXPECT_EQ(top, 0);
  EXPECT_EQ(right, 320);
  EXPECT_EQ(bottom, 363);  // below the view, where the canvas goes on
}

TEST_F(FocusFixture, ADoorLeavesAHiddenOrHeldRingAlone) {
  button("a", 60, 60);
  button("b", 160, 240);
  auto door = button("door", 260, 420);
  door->focus.claimsRing = true;
  door->visible = false;
  // It opened while the player was on touch: the first key goes where it always goes.
  press("Tab");
  e->touch(qm::TouchPhase::Began, 5, 5);
  e->touch(qm::TouchPhase::Ended, 5, 5);
  door->visible = true;
  e->frame(0);
  press("Tab");
  EXPECT_EQ(focused(), "b");
  // It opened under an alert: the alert keeps the ring, and closing it does not hand the ring
  // to the door after all.
  door->visible = false;
  e->frame(0);
  e->alerts().show("Ask", "Really?", {"No", "Yes"});
  press("Tab");
  door->visible = true;
  e->frame(0);
  EXPECT_EQ(focused(), "No");
  e->alerts().dismissTop();
  e->frame(0);
  EXPECT_NE(focused(), "door");
}

TEST_F(FocusFixture, KeysOnAFocusedObjectAndTheWheelOverItReachItsOwnHandler) {
  auto dial = button("dial", 160, 160, 100, 100);
  std::vector<std::string> keys;
  dial->focus.onKey = [&](const std::string& k, qm::Point) {
    keys.push_back(k);
    return k != "Down";
  };
  button("below", 160, 400);
  press("Tab");
  press("Left");
  press("Down");  // not taken: the ring moves on
  e->wheel(160, 160, -40);
  // A trackpad's fractions of a notch add up to one.
  e->wheel(160, 160, 25);
  e->wheel(160, 160, 25);
  e->frame(0);
  EXPECT_EQ(keys, (std::vector<std::string>{"Left", "Down", "WheelUp", "WheelDown"}));
  EXPECT_EQ(focused(), "below");
}

TEST_F(FocusFixture, ArrowsScrollAGridToTheFocusedCellAndTheWheelScrollsIt) {
  auto scroll = qm::ScrollView::make(*e, 0, 100, 320, 200, 1000);
  view().insert(scroll);
  for (int r = 0; r < 10; ++r) {
    auto cell = qm::newRect(160, 50 + 100 * r, 80, 80, {});
    cell->name = "cell " + std::to_string(r);
    cell->addTouchHandler([](qm::TouchEvent&) { return true; });
    scroll->content().insert(cell);
  }
  EXPECT_EQ(e->focus().targets().size(), 10u);  // the cells out of view count too
  press("Tab");
  for (int i = 0; i < 5; ++i) press("Down");
  EXPECT_EQ(focused(), "cell 5");
  qm::FocusTarget t;
  ASSERT_TRUE(e->focus().current(&t));
  EXPECT_GE(t.box.y, 100);
  EXPECT_LE(t.box.y + t.box.h, 300);
  float before = scroll->scrollY();
  e->wheel(160, 200, 120);
  e->frame(0);
  EXPECT_FLOAT_EQ(scroll->scrollY(), before + 120);
}

}  // namespace
