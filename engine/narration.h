#pragma once
// Reading aloud: what the player hears when the option is on. Focus changes say the focused
// thing's label at once (cutting off the last one); descriptions and alerts follow what is
// being said. Screens name what they show through a watch: after every frame the narration
// asks each watch what it shows now, and says it when it changed.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qm {

struct Platform;

class Narration {
 public:
  // Speaks through the platform's speech service as it is at each line (none: silent).
  explicit Narration(Platform& platform) : platform_(platform) {}
  void setOn(bool on) { on_ = on; }
  bool on() const { return on_; }

  // A label, said at once.
  void sayNow(const std::string& text);
  // A description, said after what is being said, once the frame is over (after the label
  // the frame brought, if any).
  void say(const std::string& text);

  // `what` returns the text of what the screen shows now (empty: nothing to say). Said when
  // it differs from the last time it was asked, and once when the watch begins.
  int watch(std::function<std::string()> what);
  void unwatch(int id);
  // Called by the engine after every frame: poll() asks every watch (which may bring labels
  // up to date), flush() then says what changed. Between them the engine says the focused
  // label, so that a label cuts in before the description it brought, not after.
  void poll();
  void flush();
  void afterFrame() {
    poll();
    flush();
  }

 private:
  struct Watch {
    std::function<std::string()> what;
    std::string last;
  };
  void speak(const std::string& text, bool interrupt);
  Platform& platform_;
  bool on_ = false;
  std::map<int, Watch> watches_;
  std::vector<std::string> pending_;
  int next_ = 1;
};

}  // namespace qm
