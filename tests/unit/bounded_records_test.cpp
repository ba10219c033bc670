// What a long game accumulates stays bounded: the console tail, the analytics file (rotated,
// one old file kept) and the headless records, while the counts the scripts check stay exact.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/analytics_file.h"
#include "platform/headless/headless_backend.h"

namespace {

namespace fs = std::filesystem;

TEST(BoundedRecords, TheConsoleKeepsItsNewestLines) {
  qm::ConsoleLog log(true);
  for (int i = 0; i < 100000; ++i) log.line("line " + std::to_string(i));
  // The log may grow to twice kKept before it is cut back, so the size is checked as a range and
  // not as one number.
  EXPECT_LE(log.lines.size(), 2 * qm::ConsoleLog::kKept);
  EXPECT_GE(log.lines.size(), qm::ConsoleLog::kKept);
  EXPECT_EQ(log.lines.back(), "line 99999");
  EXPECT_EQ(log.lines[log.lines.size() - qm::ConsoleLog::kKept],
            "line " + std::to_string(100000 - qm::ConsoleLog::kKept));
}

TEST(BoundedRecords, TheAnalyticsFileRotatesKeepingOneOldFile) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  fs::path docs = fs::temp_directory_path() / ("qm-analytics-" + std::to_string(getpid()));
  fs::remove_all(docs);
  fs::create_directories(docs);
  qm::ConsoleLog log(true);
  const int events = 60000;  // some 4 MB of lines
  {
    qm::FileAnalytics a(docs.string(), &log);
    a.start("0123456789abcdef0123456789abcdef", "secret", "1.0");
    for (int i = 0; i < events; ++i) {
      a.sceneChanged("level" + std::to_string(i % 50 + 1));
      // Every third i from 0 to 59997 sends an event, 20000 in all. The room number runs from 1 to
      // 50, so "Hint Seen:51" is a name that was not sent.
      if (i % 3 == 0) a.designEvent("Hint Seen:" + std::to_string(i % 50 + 1));
    }
    EXPECT_EQ(a.designEventCount(), static_cast<size_t>(events / 3));
    EXPECT_TRUE(a.sentDesignEvent("Hint Seen:1"));
    EXPECT_FALSE(a.sentDesignEvent("Hint Seen:51"));
  }
  // A later run goes on from the size the file already has.
  qm::FileAnalytics again(docs.string(), &log);
  // The first object is gone by now. This one must count the bytes it left behind, or the file
  // could pass the limit.
  for (int i = 0; i < events; ++i) again.sceneChanged("menu");
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(docs)) {
    names.push_back(e.path().filename().string());
    EXPECT_LE(fs::file_size(e.path()), qm::FileAnalytics::kMaxFileBytes) << e.path();
  }
  // Directory order is unspecified, so the names are sorted before comparing.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"analytics.jsonl", "analytics.jsonl.1"}));
  fs::remove_all(docs);
}

TEST(BoundedRecords, HeadlessRecordsKeepExactCounts) {
  qm::RecordingAudio audio;
  int touch = audio.loadSound("assets/audio/touch.ogg");
  for (int i = 0; i < 50000; ++i) audio.play(2, touch, false);
  // The count has to be kept apart from the list of plays, which is trimmed.
  EXPECT_EQ(audio.playCount(2), 50000u);
  EXPECT_LE(audio.plays.size(), 2 * qm::RecordingAudio::kKept);
  qm::RecordingOutward out;
  for (int i = 0; i < 50000; ++i) out.openUrl("https://example.org/" + std::to_string(i));
  EXPECT_LE(out.opened.size(), 2 * qm::RecordingOutward::kKept);
  EXPECT_EQ(out.opened.back(), "https://example.org/49999");
}

}  // namespace
