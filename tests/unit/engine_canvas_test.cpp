// The canvas edge and the look of a pressed button, in the engine: what lies off the canvas
// takes no touch, a button is drawn darker while a finger that began on it rests on it, and
// the draw list tells the backend what may show in a window's margins.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "platform/headless/headless_backend.h"

namespace {

struct Canvas : ::testing::Test {
  qm::ConsoleLog log{true};
  qm::Platform platform;
  std::unique_ptr<qm::Engine> e;
  void SetUp() override {
    platform.log = &log;
    e = std::make_unique<qm::Engine>(platform);
  }
  void touch(qm::TouchPhase phase, float x, float y) {
    e->touch(phase, x, y);
    e->deliver();
  }
  // Every phase that reached `o`, as letters: b(egan) m(oved) e(nded).
  std::string* record(qm::DisplayObject& o) {
    auto seen = std::make_shared<std::string>();
    seen_.push_back(seen);
    o.addTouchHandler([seen](qm::TouchEvent& t) {
      *seen += t.phase == qm::TouchPhase::Began   ? 'b'
               : t.phase == qm::TouchPhase::Moved ? 'm'
                                                  : 'e';
      return true;
    });
    return seen.get();
  }
  // The shade of the first picture command in the draw list.
  float pictureShade() {
    for (const qm::DrawCmd& d : e->drawList())
      if (d.type == qm::DrawCmd::Picture) return d.shade;
    return -1;
  }
  std::vector<std::shared_ptr<std::string>> seen_;
};

TEST_F(Canvas, NothingOffTheCanvasTakesATouchButAHeldTouchFollowsTheFinger) {
  // A key of the parked code pad sits right of the screen; a strip is held while dragged.
  auto parked = qm::newRect(600, 200, 57, 57, {});
  auto strip = qm::newRect(100, 200, 75, 300, {});
  e->stage().scenes().insert(parked);
  e->stage().scenes().insert(strip);
  std::string* parkedSeen = record(*parked);
  std::string* stripSeen = nullptr;
  {
    auto seen = std::make_shared<std::string>();
    seen_.push_back(seen);
    stripSeen = seen.get();
    qm::Engine* engine = e.get();
    strip->addTouchHandler([seen, engine, s = strip.get()](qm::TouchEvent& t) {
      if (t.phase == qm::TouchPhase::Began) engine->stage().setFocus(s, t.id);
      *seen += t.phase == qm::TouchPhase::Began   ? 'b'
               : t.phase == qm::TouchPhase::Moved ? 'm'
                                                  : 'e';
      return true;
    });
  }
  touch(qm::TouchPhase::Began, 600, 200);
  touch(qm::TouchPhase::Ended, 600, 200);
  EXPECT_EQ(*parkedSeen, "");
  touch(qm::TouchPhase::Began, 100, 200);
  touch(qm::TouchPhase::Moved, 600, 200);  // out over the parked key, off the canvas
  touch(qm::TouchPhase::Ended, 600, 200);
  EXPECT_EQ(*stripSeen, "bme");
  EXPECT_EQ(*parkedSeen, "");
  // A touch that begins in a margin, left of the screen or below it, stays ignored when the
  // finger comes onto the canvas, and the next touch on the canvas is the strip's again.
  stripSeen->clear();
  for (qm::Point from : {qm::Point{-10, 200}, qm::Point{100, 490}}) {
    touch(qm::TouchPhase::Began, from.x, from.y);
    touch(qm::TouchPhase::Moved, 100, 200);
    touch(qm::TouchPhase::Ended, 100, 200);
  }
  EXPECT_EQ(*stripSeen, "");
  touch(qm::TouchPhase::Began, 100, 200);
  touch(qm::TouchPhase::Ended, 100, 200);
  EXPECT_EQ(*stripSeen, "be");
}

TEST_F(Canvas, PressedButtonIsDarkerWhileTheFingerRestsOnIt) {
  auto button = e->picture("assets/ok_btn.png", 90, 30, 160, 350);
  button->pressable = true;
  e->stage().scenes().insert(button);
  record(*button);
  struct Step {
    qm::TouchPhase phase;
    float x, y;
    bool pressed;
    const char* what;
  } steps[] = {
      {qm::TouchPhase::Began, 160, 350, true, "finger down on it"},
      {qm::TouchPhase::Moved, 170, 352, true, "finger still on it"},
      {qm::TouchPhase::Moved, 160, 300, false, "finger slid off it"},
      {qm::TouchPhase::Moved, 150, 348, true, "finger back on it"},
      {qm::TouchPhase::Ended, 150, 348, false, "finger lifted"},
      {qm::TouchPhase::Began, 20, 20, false, "a touch elsewhere"},
      {qm::TouchPhase::Moved, 160, 350, false, "that touch slid onto it"},
      {qm::TouchPhase::Ended, 160, 350, false, "and lifted"},
  };
  for (const Step& s : steps) {
    touch(s.phase, s.x, s.y);
    EXPECT_EQ(button->pressed, s.pressed) << s.what;
    EXPECT_EQ(pictureShade() < 1, s.pressed) << s.what;
  }
}

TEST_F(Canvas, AButtonMadeOfAGroupIsPressedThroughItsParts) {
  auto button = qm::newGroup();
  button->pressable = true;
  auto face = qm::newRect(160, 240, 100, 40, {0.8f, 0.8f, 0.8f, 1});
  button->insert(face);
  e->stage().scenes().insert(button);
  record(*face);
  touch(qm::TouchPhase::Began, 160, 240);
  EXPECT_TRUE(button->pressed);
  const qm::DrawList down = e->drawList();
  ASSERT_FALSE(down.empty());
  EXPECT_LT(down[0].color.r, 0.8f);
  touch(qm::TouchPhase::Ended, 160, 240);
  EXPECT_FALSE(button->pressed);
  EXPECT_FLOAT_EQ(e->drawList()[0].color.r, 0.8f);
}

TEST_F(Canvas, DrawListMarksOverhangsAndDrawsAPictureBeyondItsBox) {
  auto room = qm::newGroup();
  room->bleed = true;
  auto view = e->picture("assets/doors/door1/1_Door.jpg", 384, 402, 160, 157);
  room->insert(view);
  e->stage().scenes().insert(room);
  // A strip whose file reaches 300 units above and below it, shown through a window.
  auto panel = qm::newGroup();
  panel->clip = true;
  panel->clipTouches = false;
  panel->clipBox = {10, 20, 300, 300};
  auto strip = e->picture("assets/doors/door7/panel_02.jpg", 75, 300, 123, -130);
  strip->overdrawTop = strip->overdrawBottom = 300;
  panel->insert(strip);
  e->stage().scenes().insert(panel);
  std::string* stripSeen = record(*strip);

  const qm::DrawList list = e->drawList();
  std::vector<const qm::DrawCmd*> pictures;
  for (const qm::DrawCmd& d : list)
    if (d.type == qm::DrawCmd::Picture) pictures.push_back(&d);
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_TRUE(pictures[0]->bleed);  // from its group
  EXPECT_FALSE(pictures[1]->bleed);
  EXPECT_FLOAT_EQ(pictures[1]->box.y, -130 - 150 - 300);
  EXPECT_FLOAT_EQ(pictures[1]->box.h, 900);
  // Touches go by the strip's own box (y -280..20), also outside the panel's window, and not
  // where only its extra picture is drawn.
  touch(qm::TouchPhase::Began, 123, 10);
  touch(qm::TouchPhase::Ended, 123, 10);
  touch(qm::TouchPhase::Began, 123, 100);
  touch(qm::TouchPhase::Ended, 123, 100);
  EXPECT_EQ(*stripSeen, "be");
}

}  // namespace
