#include "platform/web/browser_loop.h"

#include <SDL.h>
#include <emscripten.h>

#include "platform/web/page.h"

namespace qm::web {

namespace {

// How long a still screen waits before looking again (timers may be due); as in the window.
constexpr int kStillWaitMs = 500;
// With a gamepad open a still screen looks every tenth of a second instead: the Gamepad API
// sends no event for a button, so a press is seen only when the loop looks. A first press
// then answers within 100 ms (50 on average), under the tenth of a second past which an
// answer stops feeling immediate, while the loop wakes a third as often as at full rate.
constexpr int kPadPollMs = 100;
// Every second display refresh: 30 frames a second on a 60 Hz screen, the game's frame rate.
constexpr int kRefreshesPerFrame = 2;

struct BrowserLoop {
  FrameLoop* loop = nullptr;
  bool still = false;
  int stillWaitMs = 0;  // while still: how long each wait is
  long shown = 0;
  long wakes = 0;
};
BrowserLoop g_browser;

void moving() {
  g_browser.still = false;
  emscripten_set_main_loop_timing(EM_TIMING_RAF, kRefreshesPerFrame);
}

void frame() {
  FrameLoop& loop = *g_browser.loop;
  loopWoke(++g_browser.wakes);
  if (!loop.step()) {
    emscripten_cancel_main_loop();
    return;
  }
  if (loop.presented() != g_browser.shown) {
    g_browser.shown = loop.presented();
    framePresented(g_browser.shown);
  }
  if (loop.animating()) {
    if (g_browser.still) moving();
    return;
  }
  loop.wentStill();
  // A button or stick that changes is an event, seen at the next look: it wakes the loop as
  // a touch does (wake), and what it sets moving keeps it at full rate.
  const int waitMs = loop.gamepadOpen() ? kPadPollMs : kStillWaitMs;
  if (!g_browser.still || g_browser.stillWaitMs != waitMs) {
    g_browser.still = true;
    g_browser.stillWaitMs = waitMs;
    emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, waitMs);
  }
}

// Every event SDL queues passes here as it comes in, from the browser's own handlers. SDL
// also queues one of its own at every look into the queue, and news of audio devices; those
// change nothing on screen.
int wake(void*, SDL_Event* e) {
  if (e && (e->type == SDL_POLLSENTINEL || e->type == SDL_AUDIODEVICEADDED ||
            e->type == SDL_AUDIODEVICEREMOVED))
    return 0;
  if (g_browser.still) {
    moving();
    // Drops the pending still-screen wait and runs the next frame on the next refresh.
    emscripten_resume_main_loop();
  }
  return 0;
}

}  // namespace

int runInBrowser(Engine& engine, SdlScreen& screen, const WindowOptions& opt) {
  g_browser.loop = new FrameLoop(engine, screen, opt);  // lives as long as the page
  if (!g_browser.loop->ok()) return 1;
  SDL_AddEventWatch(wake, nullptr);
  emscripten_set_main_loop(frame, 0, false);
  moving();
  // The first frame now, while main still runs, rather than at the second display refresh
  // after it: the menu is built, and nothing is gained by waiting.
  frame();
  return 0;
}

}  // namespace qm::web

// The page's history back button (the phone's back key), as the game's back key.
extern "C" EMSCRIPTEN_KEEPALIVE void qm_back() {
  if (!qm::web::g_browser.loop) return;
  qm::web::g_browser.loop->back();
  qm::web::wake(nullptr, nullptr);
}
