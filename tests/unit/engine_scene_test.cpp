// Scene changes, touch and key dispatch of the engine, without the game.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "platform/headless/headless_backend.h"

namespace {

// Drives a bare engine with recording scenes and plain shapes, and pins the order in which scene
// phases, touches and keys arrive. Each recording scene appends its name and phase to a list it
// does not own, so the list must outlive the scene. A scene change is only requested by gotoScene;
// the tests call frame(0) to have it carried out before they look at the result. Touch tests
// either go through the engine and a frame, or call the stage's dispatch directly and check at
// once who saw the touch. Handlers answer true to claim an event and false to let it pass on.
struct Recorder : qm::Scene {
  std::vector<std::string>* log;
  explicit Recorder(std::vector<std::string>* l) : log(l) {}
  void create() override { log->push_back(name() + " create"); }
  void showWill() override { log->push_back(name() + " show will"); }
  void showDid() override { log->push_back(name() + " show did"); }
  void hideWill() override { log->push_back(name() + " hide will"); }
  void hideDid() override { log->push_back(name() + " hide did"); }
  void destroy() override { log->push_back(name() + " destroy"); }
};

// Members are destroyed in reverse order, so the engine goes first, while the log, the platform
// and the event list its scenes point to are still alive.
struct EngineFixture : ::testing::Test {
  qm::ConsoleLog log{true};
  qm::Platform platform;
  std::vector<std::string> events;  // before the engine: its scenes write here as it goes
  std::unique_ptr<qm::Engine> e;
  void SetUp() override {
    platform.log = &log;
    e = std::make_unique<qm::Engine>(platform);
    // Only factories are registered here; a scene is built when it is first gone to, which is why
    // "b create" turns up in the middle of a change and not in SetUp.
    for (const char* n : {"a", "b", "c"})
      e->scenes().add(n, [this] { return std::make_unique<Recorder>(&events); });
  }
};

TEST_F(EngineFixture, SceneChangeRunsThePhasesInOrderAfterTheHandler) {
  e->scenes().gotoScene("a");
  e->frame(0);
  // Drops the phases of arriving in "a", so that the list below holds the change to "b" alone.
  events.clear();
  auto button = qm::newRect(100, 100, 50, 50, {});
  e->scenes().current()->view().insert(button);
  std::string seenInHandler;
  button->addTouchHandler([&](qm::TouchEvent& t) {
    // The handler runs for Began as well; acting on Ended alone asks for the change once per tap.
    if (t.phase == qm::TouchPhase::Ended) {
      e->scenes().gotoScene("b");
      seenInHandler = e->scenes().currentName();  // not yet changed
    }
    return true;
  });
  e->touch(qm::TouchPhase::Began, 100, 100);
  e->touch(qm::TouchPhase::Ended, 100, 100);
  e->frame(0);
  EXPECT_EQ(seenInHandler, "a");
  EXPECT_EQ(e->scenes().currentName(), "b");
  // The new scene is created and told it will show before the old one hears that it did hide. "a
  // destroy" is absent because a hidden scene stays alive until it is purged.
  EXPECT_EQ(events, (std::vector<std::string>{"a hide will", "b create", "b show will",
                                              "a hide did", "b show did"}));
  events.clear();
  e->scenes().purgeHidden();
  EXPECT_EQ(events, (std::vector<std::string>{"a destroy"}));
}

TEST_F(EngineFixture, UnknownSceneLogsOneLineAndStays) {
  e->scenes().gotoScene("a");
  e->frame(0);
  e->scenes().gotoScene("level99");
  e->frame(0);
  EXPECT_EQ(e->scenes().currentName(), "a");
  // Exactly one line also means that building the engine and entering "a" logged nothing.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("level99"), std::string::npos);
}

TEST_F(EngineFixture, PurgingTheSceneBeingLeftStillHidesItFirst) {
  // A scene that purges in its show "will" (as the reload scene does) destroys the one being
  // left before that one's hide "did" would run: it gets hide "did" first, then destroy.
  e->scenes().add("purger", [this] {
    struct Purger : Recorder {
      using Recorder::Recorder;
      // Replaces the recording version without calling it, so no "purger show will" appears in the
      // expected list. The purge spares the scene that is arriving: it still gets its show "did".
      void showWill() override { engine().scenes().purgeHidden(); }
    };
    return std::make_unique<Purger>(&events);
  });
  e->scenes().gotoScene("a");
  e->frame(0);
  events.clear();
  e->scenes().gotoScene("purger");
  e->frame(0);
  // "a hide did" appears once: the change does not repeat it after the purge has already run it.
  EXPECT_EQ(events, (std::vector<std::string>{"a hide will", "purger create", "a hide did",
                                              "a destroy", "purger show did"}));
}

TEST_F(EngineFixture, TouchGoesTopmostFirstUntilClaimedAndSkipsHidden) {
  std::vector<std::string> got;
  auto bottom = qm::newRect(50, 50, 100, 100, {});
  auto middle = qm::newRect(50, 50, 100, 100, {});
  auto hidden = qm::newRect(50, 50, 100, 100, {});
  auto top = qm::newCircle(50, 50, 10, {});
  hidden->visible = false;
  bottom->addTouchHandler([&](qm::TouchEvent&) {
    got.push_back("bottom");
    return false;
  });
  middle->addTouchHandler([&](qm::TouchEvent&) {
    got.push_back("middle");
    return true;
  });
  hidden->addTouchHandler([&](qm::TouchEvent&) {
    got.push_back("hidden");
    return false;
  });
  top->addTouchHandler([&](qm::TouchEvent&) {
    got.push_back("top");
    return false;
  });
  // Later insertions lie on top, so the order from above is top, hidden, middle, bottom. The
  // middle one claims the touch, and the bottom one never hears of it.
  for (auto& o : {bottom, middle, hidden}) e->stage().scenes().insert(o);
  e->stage().scenes().insert(top);
  e->stage().dispatchTouch(qm::TouchPhase::Began, 0, 52, 52);  // inside the circle
  EXPECT_EQ(got, (std::vector<std::string>{"top", "middle"}));
  got.clear();
  // The circle is centred on 50, 50 with radius 10. An offset of 9, 9 is inside its 40 to 60 box
  // but about 12.7 from the centre, so the touch falls through to the middle shape.
  e->stage().dispatchTouch(qm::TouchPhase::Began, 1, 59, 59);  // in its box, outside its radius
  EXPECT_EQ(got, (std::vector<std::string>{"middle"}));
}

TEST_F(EngineFixture, FocusSendsTheRestOfTheTouchToItsHolderAlone) {
  std::vector<std::string> got;
  auto holder = qm::newRect(50, 50, 20, 20, {});
  auto other = qm::newRect(200, 200, 40, 40, {});
  holder->addTouchHandler([&](qm::TouchEvent& t) {
    got.push_back(std::string("holder ") + qm::phaseName(t.phase));
    // Focus is tied to the touch id, so it is taken on Began with the id of the event in hand.
    if (t.phase == qm::TouchPhase::Began) e->stage().setFocus(holder.get(), t.id);
    return true;
  });
  other->addTouchHandler([&](qm::TouchEvent&) {
    got.push_back("other");
    return true;
  });
  e->stage().scenes().insert(holder);
  e->stage().scenes().insert(other);
  e->stage().dispatchTouch(qm::TouchPhase::Began, 3, 50, 50);
  // This point is far outside the holder, which spans 40 to 60, and right on the other shape: only
  // focus can bring the move to the holder.
  e->stage().dispatchTouch(qm::TouchPhase::Moved, 3, 200, 200);
  e->stage().dispatchTouch(qm::TouchPhase::Ended, 3, 200, 200);
  EXPECT_EQ(got, (std::vector<std::string>{"holder began", "holder moved", "holder ended"}));
  got.clear();
  e->stage().dispatchTouch(qm::TouchPhase::Began, 4, 200, 200);  // focus ended with the touch
  EXPECT_EQ(got, (std::vector<std::string>{"other"}));
}

// Taking focus ends the dispatch of that phase even when the handler does not claim it.
TEST_F(EngineFixture, AHandlerThatTakesFocusKeepsTheTouchFromWhatLiesBeneath) {
  std::vector<std::string> got;
  auto beneath = qm::newRect(50, 50, 40, 40, {});
  auto holder = qm::newRect(50, 50, 20, 20, {});
  beneath->addTouchHandler([&](qm::TouchEvent& t) {
    got.push_back(std::string("beneath ") + qm::phaseName(t.phase));
    return true;
  });
  holder->addTouchHandler([&](qm::TouchEvent& t) {
    got.push_back(std::string("holder ") + qm::phaseName(t.phase));
    if (t.phase == qm::TouchPhase::Began) e->stage().setFocus(holder.get(), t.id);
    // Without focus, false would pass the touch down to the larger shape, which also covers 50, 50
    // and would record it.
    return false;
  });
  e->stage().scenes().insert(beneath);
  e->stage().scenes().insert(holder);
  e->stage().dispatchTouch(qm::TouchPhase::Began, 5, 50, 50);
  e->stage().dispatchTouch(qm::TouchPhase::Ended, 5, 50, 50);
  EXPECT_EQ(got, (std::vector<std::string>{"holder began", "holder ended"}));
}

TEST_F(EngineFixture, EveryKeyListenerSeesTheSceneOfArrival) {
  e->scenes().gotoScene("a");
  e->frame(0);
  std::vector<std::string> seen;
  e->keys().add([&](const qm::KeyEvent& k) {
    seen.push_back("first " + k.scene);
    e->scenes().gotoScene("b");
    return true;  // claiming does not hide the event from the others
  });
  e->keys().add([&](const qm::KeyEvent& k) {
    // Listeners run in the order they were added. The first has already asked for "b", yet both
    // the event's scene and the current scene still read "a", since the change waits for the
    // frame.
    seen.push_back("second " + k.scene + " " + e->scenes().currentName());
    return false;
  });
  e->key("back", "up");
  e->frame(0);
  EXPECT_EQ(seen, (std::vector<std::string>{"first a", "second a a"}));
  EXPECT_EQ(e->scenes().currentName(), "b");
}

}  // namespace
