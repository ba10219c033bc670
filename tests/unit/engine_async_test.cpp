// Tweens, timers and alert answers, including those that outlive what they point at.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "platform/headless/headless_backend.h"

namespace {

// Members are destroyed in reverse order, so the engine goes before the platform and the log it
// was given. Keep e last.
struct AsyncFixture : ::testing::Test {
  qm::ConsoleLog log{true};
  qm::Platform platform;
  std::unique_ptr<qm::Engine> e;
  void SetUp() override {
    platform.log = &log;
    e = std::make_unique<qm::Engine>(platform);
    e->scenes().add("room", [] { return std::make_unique<qm::Scene>(); });
    e->scenes().add("other", [] { return std::make_unique<qm::Scene>(); });
    e->scenes().gotoScene("room");
    // A frame of zero length lets the requested scene change happen without moving the clock, so
    // each test starts at time 0.
    e->frame(0);
  }
  // The room can be purged once it is no longer the current scene, so the change has to be carried
  // out by a frame first.
  void leaveAndPurge() {
    e->scenes().gotoScene("other");
    e->frame(0);
    e->scenes().purgeHidden();
  }
};

TEST_F(AsyncFixture, TweensReachTheirEndValues) {
  struct Case {
    qm::Easing easing;
    double duration, step;
  };
  // The 33.3 step does not divide 300 evenly, so the last frame overshoots and the tween must
  // still land exactly on its targets. The last case has no duration and has to finish although no
  // time passes.
  for (Case c : {Case{qm::Easing::Linear, 300, 33.3}, Case{qm::Easing::OutElastic, 500, 16},
                 Case{qm::Easing::Linear, 0, 0}}) {
    auto o = qm::newRect(0, 0, 1, 1, {});
    e->stage().scenes().insert(o);
    bool done = false;
    e->tweens().to(o, {100.f, 50.f, 0.5f, 90.f}, c.duration, c.easing, [&] { done = true; });
    // With a step of 0 the loop variable still advances by 1, otherwise the loop would not end.
    for (double t = 0; t <= c.duration + 40; t += std::max(c.step, 1.0)) e->frame(c.step);
    e->frame(0);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(o->x, 100);
    EXPECT_FLOAT_EQ(o->y, 50);
    EXPECT_FLOAT_EQ(o->alpha, 0.5f);
    EXPECT_FLOAT_EQ(o->rotation, 90);
  }
  EXPECT_NEAR(qm::ease(qm::Easing::Linear, 0.5), 0.5, 1e-9);
  EXPECT_GT(qm::ease(qm::Easing::OutElastic, 0.2), 1.0);  // it overshoots on the way
}

TEST_F(AsyncFixture, CancelledTweensAndTimersStop) {
  auto o = qm::newRect(0, 0, 1, 1, {});
  e->stage().scenes().insert(o);
  // Only x is given a target; the empty entries leave y, alpha and rotation out of the tween.
  auto tween = e->tweens().to(o, {100.f, {}, {}, {}}, 100);
  int fired = 0;
  auto timer = e->timers().after(
      50, [&] { ++fired; }, 0);
  // At 60 the timer has fired once, at 50, and the tween is part of the way. Without the cancel,
  // the frame of 200 would carry x on to 100.
  e->frame(60);
  float halfway = o->x;
  e->tweens().cancel(tween);
  e->timers().cancel(timer);
  e->frame(200);
  EXPECT_FLOAT_EQ(o->x, halfway);
  EXPECT_EQ(fired, 1);
}

TEST_F(AsyncFixture, RepeatingTimerFiresInOrder) {
  std::vector<double> at;
  e->timers().after(
      100, [&] { at.push_back(e->timers().now()); }, 3);
  e->frame(1000);
  // A single long frame covers all three due times, and inside the callback now() gives the time
  // the timer was due, not the frame's end at 1000.
  EXPECT_EQ(at, (std::vector<double>{100, 200, 300}));
}

TEST_F(AsyncFixture, TweenTimerAndAlertThatOutliveTheirSceneAreHarmless) {
  qm::Scene* room = e->scenes().current();
  auto picture = qm::newRect(0, 0, 10, 10, {});
  room->view().insert(picture);
  std::weak_ptr<qm::DisplayObject> weak = picture;
  e->tweens().to(picture, {200.f, {}, {}, {}}, 1000);
  picture.reset();  // only the scene holds it now
  bool timerRan = false, answerRan = false;
  // The scene's lifetime goes along with the callback, which must be dropped once the scene is
  // gone. The alert below is tied to the room in the same way.
  e->timers().after(
      500, [&] { timerRan = true; }, 1, room->lifetime());
  int alert = e->alerts().show(
      "Hint", "text", {"OK"}, [&](int) { answerRan = true; }, room->lifetime());
  leaveAndPurge();
  EXPECT_TRUE(weak.expired());
  e->frame(2000);  // the tween's object and the timer's scene are gone
  // The alert itself outlives the room: answering it still removes it, but its callback is
  // skipped.
  e->alerts().answer(alert, 0);
  EXPECT_FALSE(timerRan);
  EXPECT_FALSE(answerRan);
  EXPECT_EQ(e->alerts().count(), 0u);
}

TEST_F(AsyncFixture, AlertsStackNewestOnTopAndSurviveSceneChanges) {
  std::vector<std::string> answers;
  // No lifetime is passed here, so these callbacks still run after the room has been purged.
  e->alerts().show("First", "m", {"Sure", "Later", "Never"},
                   [&](int b) { answers.push_back("first " + std::to_string(b)); });
  e->alerts().show("Second", "m", {"No, Thanks", "Yes"},
                   [&](int b) { answers.push_back("second " + std::to_string(b)); });
  leaveAndPurge();
  ASSERT_EQ(e->alerts().top()->title, "Second");
  qm::Point yes;
  // The button is looked up on the alert on top, and only "Second" has a "Yes".
  ASSERT_TRUE(e->alerts().buttonCentre("Yes", &yes));
  e->touch(qm::TouchPhase::Began, yes.x, yes.y);
  e->touch(qm::TouchPhase::Ended, yes.x, yes.y);
  e->frame(0);
  ASSERT_EQ(e->alerts().top()->title, "First");
  e->alerts().dismissTop();
  // Buttons are numbered from 0, so "Yes" is 1; closing an alert without choosing a button reports
  // -1.
  EXPECT_EQ(answers, (std::vector<std::string>{"second 1", "first -1"}));
}

TEST_F(AsyncFixture, AnOpenAlertTakesTouchesMeantForTheSceneBeneath) {
  bool reached = false;
  // The rectangle fills the whole 320 by 480 screen, so a touch at 20, 20 would reach it if the
  // alert let it through.
  auto under = qm::newRect(160, 240, 320, 480, {});
  under->addTouchHandler([&](qm::TouchEvent&) {
    reached = true;
    return false;
  });
  e->scenes().current()->view().insert(under);
  e->alerts().show("Main Menu", "m", {"No, Thanks", "Yes"});
  e->touch(qm::TouchPhase::Began, 20, 20);
  e->touch(qm::TouchPhase::Ended, 20, 20);
  e->frame(0);
  EXPECT_FALSE(reached);
}

}  // namespace

namespace {

TEST_F(AsyncFixture, TheBackKeyClosesTheTopAlertInsteadOfReachingTheScene) {
  // The starting 7 is neither a button of this alert nor the -1 of a dismissal, so the check below
  // shows that the callback ran.
  int keys = 0, answer = 7;
  e->keys().add([&](const qm::KeyEvent&) {
    ++keys;
    return false;
  });
  e->alerts().show("Main Menu", "m", {"No, Thanks", "Yes"}, [&](int b) { answer = b; });
  e->key("back", "down");
  // The release must be swallowed as well as the press, or the scene beneath would react to the
  // same keystroke that closed the alert.
  e->key("back", "up");
  e->frame(0);
  EXPECT_EQ(e->alerts().count(), 0u);
  EXPECT_EQ(answer, -1);
  EXPECT_EQ(keys, 0);
  e->key("back", "up");  // with no alert open, listeners get it again
  e->frame(0);
  EXPECT_EQ(keys, 1);
}

}  // namespace
