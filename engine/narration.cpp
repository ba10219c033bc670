#include "engine/narration.h"

#include "engine/port/services.h"

namespace qm {

void Narration::speak(const std::string& text, bool interrupt) {
  if (on_ && platform_.speech && !text.empty()) platform_.speech->say(text, interrupt);
}

void Narration::sayNow(const std::string& text, bool cut) {
  speak(text, cut);
}

void Narration::say(const std::string& text) {
  // Held to the end of the frame, ahead of the focused label the frame brings.
  if (on_ && !text.empty()) pending_.push_back(text);
}

int Narration::watch(std::function<std::string()> what) {
  watches_[next_] = {std::move(what), {}};
  return next_++;
}

void Narration::unwatch(int id) {
  watches_.erase(id);
}

void Narration::poll() {
  // A watch may end another (a scene change); walk by id so that is safe.
  for (auto it = watches_.begin(); it != watches_.end();) {
    const int id = it->first;
    std::string now = it->second.what();
    it = watches_.find(id);
    if (it == watches_.end()) {
      it = watches_.upper_bound(id);
      continue;
    }
    if (now != it->second.last) {
      it->second.last = now;
      pending_.push_back(std::move(now));
    }
    ++it;
  }
}

bool Narration::flush(bool cut) {
  std::vector<std::string> lines;
  lines.swap(pending_);
  bool said = false;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    speak(line, cut && !said);
    said = true;
  }
  return said && on_;
}

}  // namespace qm
