#pragma once
// The frame loop for play mode: SDL events in, engine frames, presents when the picture
// changed.
#include <memory>
#include <string>

#include "engine/engine.h"
#include "platform/sdl/sdl_backend.h"

namespace qm {

struct WindowOptions {
  // When set, every touch and key goes to this file as a script the headless runner replays.
  std::string recordPath;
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
  // Times are milliseconds since the session started.
  explicit SessionRecorder(std::ostream& out) : out_(out) {}
  void touch(TouchPhase phase, float x, float y, double atMs);
  // A key or gamepad button let go, by the engine's name of it.
  void key(const std::string& name, double atMs);
  void button(const std::string& name, double atMs);
  void wheel(float x, float y, float dy, double atMs);

 private:
  void waitUntil(double atMs);
  std::ostream& out_;
  long long writtenMs_ = 0;
};

}  // namespace qm
