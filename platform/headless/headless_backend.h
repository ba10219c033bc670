#pragma once
// The backend without a window: a virtual clock driven by the caller, and every outward call
// recorded so a script can check it.
#include <string>
#include <vector>

#include "engine/port/services.h"

namespace qm {

// Keeps the newest `keep` entries of a record that grows for as long as the game runs: past
// twice that, the oldest are dropped in one go, so memory stays flat over a long session.
template <class T>
void keepNewest(std::vector<T>& v, size_t keep) {
  if (v.size() >= 2 * keep) v.erase(v.begin(), v.end() - static_cast<std::ptrdiff_t>(keep));
}

// Links as themselves, the rating popup as "rate:<android package>", mail as "mailto:<to>".
// The newest kKept of each are remembered.
class RecordingOutward : public Outward {
 public:
  void openUrl(const std::string& url) override;
  void showRatingPopup(const std::string& iosId, const std::string& androidPackage,
                       const std::vector<std::string>& stores) override;
  void showMailPopup(const std::string& to, const std::string& subject,
                     const std::string& body) override;
  void requestExit() override { exitRequested = true; }
  void hideStatusBar() override { statusBarHidden = true; }

  static constexpr size_t kKept = 1000;
  std::vector<std::string> opened;
  std::vector<std::string> mailSubjects;
  bool exitRequested = false;
  bool statusBarHidden = false;
};

// Remembers what would sound, channel by channel, without an audio device: how often each
// channel played, and the newest kKept plays.
class RecordingAudio : public Audio {
 public:
  int loadSound(const std::string& path) override;
  void reserveChannels(int count) override { reserved = count; }
  void setVolume(int channel, float volume) override;
  void play(int channel, int sound, bool loopForever) override;
  void stop(int channel) override;
  bool playing(int channel) const override;

  struct Play {
    int channel;
    std::string sound;
    bool loop;
  };
  static constexpr size_t kKept = 1000;
  size_t playCount(int channel) const;
  std::vector<std::string> sounds;
  std::vector<Play> plays;
  std::vector<size_t> playCounts = std::vector<size_t>(9, 0);
  std::vector<float> volumes = std::vector<float>(9, 1.f);
  std::vector<int> looping = std::vector<int>(9, -1);  // sound looping on a channel, or -1
  int reserved = 0;
};

// Every line said goes to the log ("said: TEXT") and is kept, newest kKept, for scripts to
// check in the order it was said.
class RecordingSpeech : public Speech {
 public:
  explicit RecordingSpeech(Log* log) : log_(log) {}
  void say(const std::string& text, bool interrupt) override;
  static constexpr size_t kKept = 1000;
  std::vector<std::string> lines;
  size_t dropped = 0;  // lines said before lines.front(), no longer kept

 private:
  Log* log_;
};

// Keeps the newest kKept lines, details too, to check against. Prints each line unless
// quiet, and the details only when verbose.
class ConsoleLog : public Log {
 public:
  static constexpr size_t kKept = 2000;
  explicit ConsoleLog(bool quiet = false, bool verbose = false)
      : quiet_(quiet), verbose_(verbose) {}
  void line(const std::string& text) override;
  void detail(const std::string& text) override;
  std::vector<std::string> lines;

 private:
  void keep(const std::string& text, bool print);
  bool quiet_, verbose_;
};

}  // namespace qm
