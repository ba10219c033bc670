#pragma once
// The frame loop in a browser page: the browser calls each frame (it cannot be a loop that
// blocks), at up to 30 a second while something moves, and twice a second on a still screen,
// woken at once by a touch or key; ten times a second while a gamepad is open, whose buttons
// the browser tells of only when asked.
#include "platform/sdl/window_loop.h"

namespace qm::web {

// Starts the loop and returns to the browser; the engine and screen must outlive the page.
int runInBrowser(Engine& engine, SdlScreen& screen, const WindowOptions& opt);

}  // namespace qm::web
