// Reading aloud: what is said, when, and what cuts in.
#include "engine/narration.h"

#include <gtest/gtest.h>

#include "engine/alerts.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"

namespace {

struct Heard : qm::Speech {
  std::vector<std::pair<std::string, bool>> lines;  // text, interrupted
  void say(const std::string& text, bool interrupt) override { lines.push_back({text, interrupt}); }
};

// A narration that is on and speaks into `heard`.
struct Voiced : ::testing::Test {
  Heard heard;
  qm::Platform p;
  qm::Narration n{p};
  Voiced() {
    p.speech = &heard;
    n.setOn(true);
  }
};

TEST_F(Voiced, AWatchSaysWhatItShowsOnceAndAgainOnlyWhenItChanges) {
  std::string shown = "A kitchen.";
  int id = n.watch([&] { return shown; });
  n.afterFrame();
  n.afterFrame();
  shown = "";  // nothing to say: silent, but a return to the kitchen is news again
  n.afterFrame();
  shown = "A kitchen.";
  n.afterFrame();
  n.unwatch(id);
  shown = "A hall.";
  n.afterFrame();
  ASSERT_EQ(heard.lines.size(), 2u);
  EXPECT_EQ(heard.lines[0].first, "A kitchen.");
  EXPECT_FALSE(heard.lines[0].second);  // descriptions follow what is being said
  EXPECT_EQ(heard.lines[1].first, "A kitchen.");
}

TEST_F(Voiced, LabelsCutInAndNothingIsSaidWhileOffOrWithoutAVoice) {
  p.speech = nullptr;
  n.sayNow("No voice yet");  // no speech service: silent, no crash
  p.speech = &heard;
  n.setOn(false);
  n.sayNow("Off");
  n.say("Off");
  n.setOn(true);
  n.sayNow("Door lock");
  ASSERT_EQ(heard.lines.size(), 1u);
  EXPECT_EQ(heard.lines[0].first, "Door lock");
  EXPECT_TRUE(heard.lines[0].second);
}

TEST_F(Voiced, TheLabelAFrameBroughtFollowsWhatItSaid) {
  // A key that gives an item and moves the ring: the news and the new view's description
  // come first, the first cutting off what was being said, then the ring's label behind them.
  std::string shown = "The wardrobe.";
  n.watch([&] { return shown; });
  n.afterFrame();
  heard.lines.clear();
  n.say("Shirt goes into the briefcase.");
  shown = "A bedroom.";
  n.poll();
  const bool said = n.flush(true);
  EXPECT_TRUE(said);
  n.sayNow("Misted mirror", !said);
  std::vector<std::pair<std::string, bool>> want = {
      {"Shirt goes into the briefcase.", true}, {"A bedroom.", false}, {"Misted mirror", false}};
  EXPECT_EQ(heard.lines, want);
  // A frame with nothing to tell: the label cuts in on its own.
  heard.lines.clear();
  n.poll();
  EXPECT_FALSE(n.flush(true));
}

TEST_F(Voiced, AWatchThatEndsAnotherDuringTheRoundIsSafe) {
  int second = 0;
  n.watch([&] {
    n.unwatch(second);
    return "first";
  });
  second = n.watch([] { return "second"; });
  n.afterFrame();
  ASSERT_EQ(heard.lines.size(), 1u);
  EXPECT_EQ(heard.lines[0].first, "first");
}

TEST(Narration, AnAlertIsSaidAsTitleMessageAndButtons) {
  struct Case {
    qm::AlertInfo alert;
    const char* said;
  } cases[] = {
      {{1, "Hint", "Look up.", {"OK", "Show Answer"}},
       "Hint. Look up. Buttons: OK or Show Answer."},
      {{2, "Sponsors", "", {"OK"}}, "Sponsors. Button: OK."},
      {{3, "Rate Us!", "Like it?", {"Rate", "Later", "Never"}},
       "Rate Us! Like it? Buttons: Rate, Later or Never."},
  };
  for (const Case& c : cases) EXPECT_EQ(qm::spokenAlert(c.alert), c.said);
}

TEST(Narration, TheHeadlessVoiceLogsEveryLineAndKeepsTheNewest) {
  qm::ConsoleLog log(true);
  qm::RecordingSpeech speech(&log);
  for (size_t i = 0; i < 2 * qm::RecordingSpeech::kKept + 1; ++i)
    speech.say(std::to_string(i), false);
  EXPECT_EQ(log.lines.back(), "said: " + std::to_string(2 * qm::RecordingSpeech::kKept));
  EXPECT_EQ(speech.dropped + speech.lines.size(), 2 * qm::RecordingSpeech::kKept + 1);
  EXPECT_EQ(speech.lines[0], std::to_string(speech.dropped));
}

}  // namespace

namespace {

// The desktop voice on SDL's dummy audio: with or without a speech service or espeak-ng,
// lines said, cut off and left unsaid at the end never hang or crash the game.
TEST(DesktopSpeech, SaysCutsInAndEndsCleanly) {
  {
    qm::SdlAudio audio("", nullptr, true);
    qm::DesktopSpeech speech(&audio, nullptr);
    speech.say("The door is open.", false);
    speech.say("Room 2.", false);
    speech.say("Door lock", true);
  }
}

}  // namespace
