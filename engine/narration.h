#pragma once
// Reading aloud: what the player hears when the option is on. At the end of a frame the
// descriptions and news it brought are said first, then the focused thing's label: a player
// hears where they are before what the ring is on. What a key or button brings cuts off what
// was being said; other descriptions follow it. Screens name what they show through a watch: after
// every frame the narration asks each watch what it shows now, and says it when it changed.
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

  // A label, said at once: cutting off what is being said, or after it when `cut` is off.
  void sayNow(const std::string& text, bool cut = true);
  // A description, said once the frame is over, before the label the frame brought.
  void say(const std::string& text);

  // `what` returns the text of what the screen shows now (empty: nothing to say). Said when
  // it differs from the last time it was asked, and once when the watch begins.
  int watch(std::function<std::string()> what);
  void unwatch(int id);
  // Called by the engine after every frame: poll() asks every watch (which may bring labels
  // up to date), flush() then says what changed, the first line cutting off what was being
  // said when `cut` is on; true when it said anything. The engine then says the focused
  // label, behind those lines.
  void poll();
  bool flush(bool cut = false);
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
