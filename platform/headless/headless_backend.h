#pragma once
// The backend without a window: a virtual clock driven by the caller, and every outward call
// recorded so a script can check it.
#include <string>
#include <vector>

#include "platform/services.h"

namespace qm {

// Links as themselves, the rating popup as "rate:<android package>", mail as "mailto:<to>".
class RecordingOutward : public Outward {
 public:
  void openUrl(const std::string& url) override;
  void showRatingPopup(const std::string& iosId, const std::string& androidPackage,
                       const std::vector<std::string>& stores) override;
  void showMailPopup(const std::string& to, const std::string& subject,
                     const std::string& body) override;
  void requestExit() override { exitRequested = true; }
  void hideStatusBar() override { statusBarHidden = true; }

  std::vector<std::string> opened;
  std::vector<std::string> mailSubjects;
  bool exitRequested = false;
  bool statusBarHidden = false;
};

// Remembers what would sound, channel by channel, without an audio device.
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
  std::vector<std::string> sounds;
  std::vector<Play> plays;
  std::vector<float> volumes = std::vector<float>(9, 1.f);
  std::vector<int> looping = std::vector<int>(9, -1);  // sound looping on a channel, or -1
  int reserved = 0;
};

class ConsoleLog : public Log {
 public:
  explicit ConsoleLog(bool quiet = false) : quiet_(quiet) {}
  void line(const std::string& text) override;
  std::vector<std::string> lines;

 private:
  bool quiet_;
};

}  // namespace qm
