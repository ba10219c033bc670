// Play mode: SDL events become engine input, the game's clock steps 30 whole frames a second
// (as a headless replay does), and a still screen sleeps in SDL_WaitEventTimeout.
#include "platform/sdl/window_loop.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

#include "platform/file_storage.h"
#include "platform/sdl/controls.h"
#include "platform/sdl/sdl_internal.h"

namespace qm {

namespace {

// The most steps one wake-up runs (100 ms at 30 a second): a longer stall is let go.
constexpr int kMaxCatchUpSteps = 3;
// How long a still screen sleeps before looking again, when nothing at all happens.
constexpr int kIdleWaitMs = 500;

std::string oneDecimal(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", std::round(v * 10) / 10);
  std::string s = buf;
  if (s == "-0.0") s = "0.0";
  return s;
}

}  // namespace

FixedClock::FixedClock(double stepMs, int maxSteps)
    : stepMs_(stepMs), maxSteps_(std::max(maxSteps, 1)), owedMs_(stepMs) {}

int FixedClock::advance(double elapsedMs) {
  if (rested_) {
    rested_ = false;
    owedMs_ = stepMs_;
  } else {
    owedMs_ += std::max(elapsedMs, 0.0);
  }
  // A quarter of a step early still counts as the step: a loop that wakes at the step rate
  // with a little jitter runs one step each time, never none and then two.
  const double slack = stepMs_ / 4;
  int steps = int(std::floor((owedMs_ + slack) / stepMs_));
  if (steps > maxSteps_) {
    steps = maxSteps_;
    owedMs_ = steps * stepMs_;
  }
  owedMs_ -= steps * stepMs_;
  steps_ += steps;
  return steps;
}

void FixedClock::rest() {
  rested_ = true;
}

void SessionRecorder::header(const std::vector<std::string>& args, const std::string& settings) {
  if (!args.empty()) {
    out_ << "#! args:";
    for (const std::string& a : args) out_ << " " << a;
    out_ << "\n";
  }
  if (!settings.empty()) {
    // JSON on one line: a line break is never inside a string, so it and the indentation
    // after it go.
    out_ << "#! settings: ";
    bool lineStart = false;
    for (char c : settings) {
      if (c == '\n' || c == '\r') {
        lineStart = true;
      } else if (!(lineStart && (c == ' ' || c == '\t'))) {
        lineStart = false;
        out_ << c;
      }
    }
    out_ << "\n";
  }
  out_.flush();
}

void SessionRecorder::waitUntil(double atMs) {
  // In whole frames, as the window's clock steps; written as the shortest decimal that reads
  // back as the frames' length, so the replay steps the very frames the window did.
  const long long frame = std::llround(atMs * framesPerSecond_ / 1000);
  if (frame <= writtenFrames_) return;
  const double ms = double(frame - writtenFrames_) * 1000 / framesPerSecond_;
  char buf[48];
  for (int decimals = 0; decimals <= 17; ++decimals) {
    std::snprintf(buf, sizeof buf, "%.*f", decimals, ms);
    if (std::strtod(buf, nullptr) == ms) break;
  }
  out_ << "wait " << buf << "\n";
  writtenFrames_ = frame;
}

void SessionRecorder::touch(TouchPhase phase, float x, float y, double atMs) {
  const char* word = phase == TouchPhase::Began   ? "down"
                     : phase == TouchPhase::Moved ? "move"
                                                  : "up";
  waitUntil(atMs);
  out_ << word << " " << oneDecimal(x) << " " << oneDecimal(y) << "\n";
  out_.flush();
}

void SessionRecorder::key(const std::string& name, double atMs) {
  waitUntil(atMs);
  out_ << "key " << name << "\n";
  out_.flush();
}

void SessionRecorder::button(const std::string& name, double atMs) {
  waitUntil(atMs);
  out_ << "button " << name << "\n";
  out_.flush();
}

void SessionRecorder::wheel(float x, float y, float dy, double atMs) {
  waitUntil(atMs);
  out_ << "wheel " << oneDecimal(x) << " " << oneDecimal(y) << " " << oneDecimal(dy) << "\n";
  out_.flush();
}

namespace {

// Gathers one frame's input. Moves are kept back and only the last of each finger goes on,
// to the engine and the record alike, so a replay sees exactly what the engine saw.
class InputPump {
 public:
  InputPump(Engine& e, SessionRecorder* rec, const FixedClock& clock)
      : engine_(e), rec_(rec), clock_(clock) {}

  // Input is stamped with the game's clock, not the wall's: the time the frames stepped.
  double nowMs() const { return clock_.nowMs(); }

  // Every touch goes on, margins too: the stage ignores one that begins off the canvas.
  void touch(TouchPhase phase, Point p, int id) {
    if (phase == TouchPhase::Moved) {
      pending_[id] = p;
      return;
    }
    flushMove(id);
    send(phase, p, id);
  }

  void flushMoves() {
    while (!pending_.empty()) flushMove(pending_.begin()->first);
  }

  void key(const std::string& name, bool down) {
    flushMoves();
    engine_.key(name, down ? "down" : "up");
    engine_.frame(0);
    if (!down && rec_) rec_->key(name, nowMs());
  }
  void button(const std::string& name, bool down) {
    if (name.empty()) return;
    flushMoves();
    engine_.button(name, down ? "down" : "up");
    engine_.frame(0);
    if (!down && rec_) rec_->button(name, nowMs());
  }
  void wheel(Point at, float dy) {
    flushMoves();
    engine_.wheel(at.x, at.y, dy);
    engine_.frame(0);
    if (rec_) rec_->wheel(at.x, at.y, dy, nowMs());
  }

  // Small, stable ids for fingers; SDL's own are arbitrary 64-bit numbers.
  int fingerId(SDL_FingerID f, bool allocate) {
    auto it = fingers_.find(f);
    if (it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    int id = 0;
    for (bool taken = true; taken; ++id) {
      taken = mouseDown_ && id == 0;
      for (auto& [k, v] : fingers_) taken = taken || v == id;
      if (!taken) break;
    }
    fingers_[f] = id;
    return id;
  }
  void releaseFinger(SDL_FingerID f) { fingers_.erase(f); }
  bool mouseDown_ = false;

 private:
  void flushMove(int id) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    const Point p = it->second;
    pending_.erase(it);
    send(TouchPhase::Moved, p, id);
  }
  // Each input is followed by a step of no time, as the headless runner does after each.
  void send(TouchPhase phase, Point p, int id) {
    engine_.touch(phase, p.x, p.y, id);
    engine_.frame(0);
    if (rec_) rec_->touch(phase, p.x, p.y, nowMs());
  }

  Engine& engine_;
  SessionRecorder* rec_;
  const FixedClock& clock_;
  std::map<int, Point> pending_;
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace

struct FrameLoop::State {
  State(Engine& e, SdlScreen& s, const WindowOptions& o) : engine(e), screen(s), opt(o) {}
  Engine& engine;
  SdlScreen& screen;
  WindowOptions opt;
  std::ofstream recordFile;
  std::optional<SessionRecorder> recorder;
  std::optional<InputPump> pump;
  std::optional<sdl::Gamepads> gamepads;
  DrawList shown;
  bool ok = false;
  bool mustPresent = true;
  bool settled = true;  // no present since memory was last handed back
  FixedClock clock{1000.0 / 30, kMaxCatchUpSteps};
  Uint64 lastFrame = 0;
  double ticksPerMs = 1;
};

FrameLoop::FrameLoop(Engine& engine, SdlScreen& screen, const WindowOptions& opt)
    : s_(std::make_unique<State>(engine, screen, opt)) {
  if (!screen.ok() || !screen.window()) return;
  // Touches arrive as finger events; SDL's mouse copies of them would double every tap.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

  if (!opt.recordPath.empty()) {
    s_->recordFile.open(opt.recordPath, std::ios::trunc);
    if (!s_->recordFile) {
      engine.log("cannot write the record file " + opt.recordPath);
      return;
    }
    s_->recorder.emplace(s_->recordFile, std::max(1, opt.framesPerSecond));
    s_->recorder->header(opt.recordArgs, opt.recordSettings);
    engine.log("recording input to " + opt.recordPath);
  }

  if (opt.storage) {
    if (auto text = opt.storage->read(opt.placementFile, kSmallFileBytes)) {
      if (auto p = parsePlacement(*text)) screen.restorePlacement(*p);
    }
  }
  s_->gamepads.emplace();
  s_->clock = FixedClock(frameMs(), kMaxCatchUpSteps);
  s_->pump.emplace(engine, s_->recorder ? &*s_->recorder : nullptr, s_->clock);
  s_->lastFrame = SDL_GetPerformanceCounter();
  s_->ticksPerMs = double(SDL_GetPerformanceFrequency()) / 1000.0;
  s_->ok = true;
}

FrameLoop::~FrameLoop() {
  if (s_->ok && s_->opt.storage)
    s_->opt.storage->write(s_->opt.placementFile, formatPlacement(s_->screen.placement()));
}

bool FrameLoop::ok() const {
  return s_->ok;
}

double FrameLoop::frameMs() const {
  return 1000.0 / std::max(1, s_->opt.framesPerSecond);
}

bool FrameLoop::animating() const {
  // A held d-pad repeats: the loop must not sleep through it.
  return s_->engine.animating() || (s_->gamepads && s_->gamepads->holding());
}

void FrameLoop::padButton(const std::string& name, bool down) {
  if (name.empty()) return;
  if (down) {
    s_->gamepads->held(name, s_->pump->nowMs());
  } else {
    s_->gamepads->letGo(name);
  }
  s_->pump->button(name, down);
}

bool FrameLoop::gamepadOpen() const {
  return s_->gamepads && s_->gamepads->any();
}

void FrameLoop::back() {
  s_->pump->flushMoves();
  s_->pump->key("back", true);
  s_->pump->key("back", false);
}

void FrameLoop::wentStill() {
  s_->clock.rest();
  // The picture has stopped changing: what the pictures that went freed goes back to the
  // system before the loop sleeps.
  if (!s_->settled) handBackFreedPictures(static_cast<unsigned long>(SDL_GetTicks64()));
  s_->settled = true;
}

bool FrameLoop::step() {
  Engine& engine = s_->engine;
  SdlScreen& screen = s_->screen;
  InputPump& pump = *s_->pump;
  bool running = true;
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT:
        running = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (ev.button.button != SDL_BUTTON_LEFT || ev.button.which == SDL_TOUCH_MOUSEID) break;
        pump.mouseDown_ = ev.type == SDL_MOUSEBUTTONDOWN;
        pump.touch(pump.mouseDown_ ? TouchPhase::Began : TouchPhase::Ended,
                   screen.windowToContent(float(ev.button.x), float(ev.button.y)), 0);
        break;
      case SDL_MOUSEMOTION:
        if (!pump.mouseDown_ || ev.motion.which == SDL_TOUCH_MOUSEID) break;
        pump.touch(TouchPhase::Moved,
                   screen.windowToContent(float(ev.motion.x), float(ev.motion.y)), 0);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(screen.window(), &ww, &wh);
        const Point p = screen.windowToContent(ev.tfinger.x * ww, ev.tfinger.y * wh);
        const int id = pump.fingerId(ev.tfinger.fingerId, ev.type == SDL_FINGERDOWN);
        if (id < 0) break;
        const TouchPhase phase = ev.type == SDL_FINGERDOWN ? TouchPhase::Began
                                 : ev.type == SDL_FINGERUP ? TouchPhase::Ended
                                                           : TouchPhase::Moved;
        pump.touch(phase, p, id);
        if (ev.type == SDL_FINGERUP) pump.releaseFinger(ev.tfinger.fingerId);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const std::string name = sdl::keyName(ev.key.keysym);
        if (ev.key.repeat && !sdl::keyRepeats(name)) break;
        if (ev.type == SDL_KEYDOWN &&
            (ev.key.keysym.sym == SDLK_F11 ||
             ((ev.key.keysym.sym == SDLK_RETURN || ev.key.keysym.sym == SDLK_KP_ENTER) &&
              (ev.key.keysym.mod & KMOD_ALT)))) {
          screen.toggleFullscreen();
          s_->mustPresent = true;
          break;
        }
        if (!name.empty()) pump.key(name, ev.type == SDL_KEYDOWN);
        break;
      }
      case SDL_MOUSEWHEEL: {
        if (ev.wheel.which == SDL_TOUCH_MOUSEID) break;
        // A notch is 40 units; a trackpad's two-finger scroll comes in fractions of one.
        float dy = -ev.wheel.preciseY * kWheelNotch;
        if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
        pump.wheel(screen.windowToContent(float(ev.wheel.mouseX), float(ev.wheel.mouseY)), dy);
        break;
      }
      case SDL_CONTROLLERDEVICEADDED:
        s_->gamepads->added(ev.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        s_->gamepads->removed(ev.cdevice.which);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        padButton(sdl::buttonName(ev.cbutton.button), ev.type == SDL_CONTROLLERBUTTONDOWN);
        break;
      case SDL_CONTROLLERAXISMOTION: {
        std::string pressed, released;
        s_->gamepads->stick(ev.caxis.which, ev.caxis.axis, ev.caxis.value, &pressed, &released);
        padButton(released, false);
        padButton(pressed, true);
        break;
      }
      case SDL_APP_DIDENTERFOREGROUND:
        engine.resume();
        s_->mustPresent = true;
        break;
      case SDL_WINDOWEVENT:
        switch (ev.window.event) {
          case SDL_WINDOWEVENT_RESTORED:
            engine.resume();
            s_->mustPresent = true;
            break;
          case SDL_WINDOWEVENT_MOVED:
          case SDL_WINDOWEVENT_RESIZED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            screen.notePlacement();
            s_->mustPresent = true;
            break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SHOWN:
            s_->mustPresent = true;
            break;
        }
        break;
    }
  }
  pump.flushMoves();
  // A held d-pad direction: the press so far ends and the next begins.
  for (std::string b; s_->gamepads->due(pump.nowMs(), &b);) {
    pump.button(b, false);
    pump.button(b, true);
  }

  const Uint64 now = SDL_GetPerformanceCounter();
  const int steps = s_->clock.advance(double(now - s_->lastFrame) / s_->ticksPerMs);
  s_->lastFrame = now;
  for (int i = 0; i < steps; ++i) engine.frame(s_->clock.stepMs());
  DrawList d = engine.drawList();
  if (s_->mustPresent || !(d == s_->shown)) {
    screen.present(d);
    ++presented_;
    s_->settled = false;
    s_->shown = std::move(d);
    s_->mustPresent = false;
    if (s_->opt.exitAfterFirstFrame) running = false;
  }
  if (s_->opt.outward && s_->opt.outward->exitRequested()) running = false;
  return running;
}

int runWindow(Engine& engine, SdlScreen& screen, const WindowOptions& opt) {
  FrameLoop loop(engine, screen, opt);
  if (!loop.ok()) return 1;
  const double ticksPerMs = double(SDL_GetPerformanceFrequency()) / 1000.0;
  const double frameMs = loop.frameMs();
  for (;;) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    if (!loop.step()) break;
    if (!loop.animating()) {
      loop.wentStill();
      SDL_WaitEventTimeout(nullptr, kIdleWaitMs);
    }
    // Never faster than the frame cap, even while a finger drags across a still scene.
    const double spent = double(SDL_GetPerformanceCounter() - frameStart) / ticksPerMs;
    if (spent < frameMs) SDL_Delay(Uint32(frameMs - spent));
  }
  return 0;
}

}  // namespace qm
