/*
 * Notes each outward call, sound, log line and spoken text in plain vectors that a script can read
 * back. The growing records are cut to their newest kKept entries once they reach twice that, so
 * an index into them does not last. The list of sounds is exempt, because a sound's index is the
 * id that play looks up.
 */
#include "platform/headless/headless_backend.h"

#include <iostream>

namespace qm {

void RecordingOutward::openUrl(const std::string& url) {
  opened.push_back(url);
  keepNewest(opened, kKept);
}

void RecordingOutward::showRatingPopup(const std::string&, const std::string& androidPackage,
                                       const std::vector<std::string>&) {
  opened.push_back("rate:" + androidPackage);
  keepNewest(opened, kKept);
}

void RecordingOutward::showMailPopup(const std::string& to, const std::string& subject,
                                     const std::string&) {
  opened.push_back("mailto:" + to);
  mailSubjects.push_back(subject);
  // The two lists are trimmed apart: opened also takes links and ratings, so a subject's index
  // need not match its address's.
  keepNewest(opened, kKept);
  keepNewest(mailSubjects, kKept);
}

int RecordingAudio::loadSound(const std::string& path) {
  sounds.push_back(path);
  return static_cast<int>(sounds.size()) - 1;
}

void RecordingAudio::setVolume(int channel, float volume) {
  if (channel >= 0 && channel < static_cast<int>(volumes.size())) volumes[channel] = volume;
}

void RecordingAudio::play(int channel, int sound, bool loopForever) {
  if (sound < 0 || sound >= static_cast<int>(sounds.size())) return;
  plays.push_back({channel, sounds[sound], loopForever});
  keepNewest(plays, kKept);
  if (channel >= 0 && channel < static_cast<int>(playCounts.size())) ++playCounts[channel];
  if (channel >= 0 && channel < static_cast<int>(looping.size()))
    looping[channel] = loopForever ? sound : -1;
}

void RecordingAudio::stop(int channel) {
  if (channel >= 0 && channel < static_cast<int>(looping.size())) looping[channel] = -1;
}

size_t RecordingAudio::playCount(int channel) const {
  return channel >= 0 && channel < static_cast<int>(playCounts.size()) ? playCounts[channel] : 0;
}

// Only loops count: a one-shot sets looping to -1, even over a running loop.
bool RecordingAudio::playing(int channel) const {
  return channel >= 0 && channel < static_cast<int>(looping.size()) && looping[channel] >= 0;
}

void ConsoleLog::line(const std::string& text) {
  keep(text, !quiet_);
}

void ConsoleLog::detail(const std::string& text) {
  keep(text, !quiet_ && verbose_);
}

void ConsoleLog::keep(const std::string& text, bool print) {
  lines.push_back(text);
  keepNewest(lines, kKept);
  if (print) std::cout << text << std::endl;
}

void RecordingSpeech::say(const std::string& text, bool interrupt) {
  if (log_) log_->line("said: " + text);
  // Trimmed before the push, with the loss counted: at 2000 lines the oldest 1000 go and dropped
  // grows by 1000, so lines[i] stays number dropped + i of the whole run.
  if (lines.size() >= 2 * kKept) {
    dropped += lines.size() - kKept;
    lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(kKept));
  }
  lines.push_back(text);
}

}  // namespace qm
