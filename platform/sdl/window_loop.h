#pragma once
// The frame loop for play mode: SDL events in, engine frames, presents when the picture
// changed.
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/sdl/sdl_backend.h"

namespace qm {

struct WindowOptions {
  // When set, every touch and key goes to this file as a script the headless runner replays.
  std::string recordPath;
  // The command-line flags the replay needs (such as "--ads none"), and the settings file the
  // session starts from, for the script's header.
  std::vector<std::string> recordArgs;
  std::string recordSettings;
  // Its exit flag ends the loop; may be null.
  SdlOutward* outward = nullptr;
  int framesPerSecond = 30;
  // Ends the loop once the first frame is on screen (start-up benchmarks).
  bool exitAfterFirstFrame = false;
  // Where the window's last size and place are kept between runs (the documents folder);
  // may be null, and then the window always opens at its first size.
  Storage* storage = nullptr;
  std::string placementFile = "window.txt";
};

// The game's clock in a window: whole steps, as the headless runner's frames are, however the
// loop's wake-ups fall, so a session recorded in a window replays frame for frame. A wake-up
// a little early or late still runs one step (the loop's own timer is never exact); a long
// stall runs at most maxSteps, and the rest is let go rather than caught up.
class FixedClock {
 public:
  FixedClock(double stepMs, int maxSteps);
  // Real time passed since the last call; returns how many steps to run now. The very first
  // call runs one at once.
  int advance(double elapsedMs);
  // The loop slept on a still screen: that time was not lived, and the next advance runs one
  // step, from which an animation the waking touch starts begins.
  void rest();
  double stepMs() const { return stepMs_; }
  // The game time stepped so far: what the record's waits add up to.
  double nowMs() const { return double(steps_) * stepMs_; }

 private:
  double stepMs_;
  int maxSteps_;
  double owedMs_;
  bool rested_ = true;
  long long steps_ = 0;
};

// Runs until the window closes or the game asks to exit. Returns 0, or 1 when the window or
// the record file could not be used.
int runWindow(Engine& engine, SdlScreen& screen, const WindowOptions& opt);

// The loop's frame, for runners that cannot block (the browser's frame callback): SDL events
// in, one engine frame, and a present when the picture changed. runWindow is this in a loop.
class FrameLoop {
 public:
  FrameLoop(Engine& engine, SdlScreen& screen, const WindowOptions& opt);
  // Keeps the window's size and place for the next run.
  ~FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;
  // False when the window or the record file could not be used.
  bool ok() const;
  // One frame; false once the loop should end.
  bool step();
  // Something moves, and the next frame is due within frameMs(); otherwise the loop may
  // sleep until the next event, after wentStill().
  bool animating() const;
  void wentStill();
  double frameMs() const;
  // Whether a gamepad is open: its buttons are read only when the loop looks (a browser's
  // Gamepad API has no events for them), so a still screen must keep looking.
  bool gamepadOpen() const;
  // A back key pressed and let go (the browser's history back button).
  void back();
  // How many frames were put on screen.
  long presented() const { return presented_; }

 private:
  // A gamepad button pressed or let go, d-pad repeats kept.
  void padButton(const std::string& name, bool down);
  struct State;
  std::unique_ptr<State> s_;
  long presented_ = 0;
};

// Writes the script lines; split out so it can be checked without a window.
class SessionRecorder {
 public:
  // Times are milliseconds of the game's clock since the session started, which steps whole
  // frames at this rate (FixedClock).
  explicit SessionRecorder(std::ostream& out, int framesPerSecond = 30)
      : out_(out), framesPerSecond_(framesPerSecond) {}
  // The script's header, as the test runner reads it: the flags its replay needs, and the
  // settings file (JSON) it starts from, on one line.
  void header(const std::vector<std::string>& args, const std::string& settings = "");
  void touch(TouchPhase phase, float x, float y, double atMs);
  // A key or gamepad button let go, by the engine's name of it.
  void key(const std::string& name, double atMs);
  void button(const std::string& name, double atMs);
  void wheel(float x, float y, float dy, double atMs);

 private:
  void waitUntil(double atMs);
  std::ostream& out_;
  int framesPerSecond_;
  long long writtenFrames_ = 0;
};

}  // namespace qm
