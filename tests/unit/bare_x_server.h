#pragma once
// A real X server with no window manager, for the tests that need SDL's own X11 driver: Xvfb
// on a display number it picks itself (-displayfd), so tests running at once never share one;
// and what that server itself says of a window and of its screen. Xlib stays in the .cpp: its
// macros (None, Bool, Status) would clash with the test framework's names.
#include <sys/types.h>

#include <string>

#include "engine/geometry.h"
#include "platform/sdl/sdl_backend.h"

struct SDL_Window;
struct _XDisplay;

namespace qm {

class BareXServer {
 public:
  // Starts Xvfb with one screen of this size ("1280x1024x24") and connects to it; display()
  // is empty and why() says what went wrong when it could not (installed() is false when
  // there is no Xvfb at all).
  explicit BareXServer(const std::string& screen);
  ~BareXServer();
  BareXServer(const BareXServer&) = delete;
  BareXServer& operator=(const BareXServer&) = delete;

  const std::string& display() const { return display_; }
  const std::string& why() const { return why_; }
  bool installed() const { return installed_; }

  // Where the window stands and how big it is, as the server has it; all zero while it is not
  // on screen.
  WindowPlacement onScreen(SDL_Window* window);
  // Waits until every event the server has sent about the window so far is in SDL's hands:
  // the next SDL_PollEvent sees them all.
  void deliverEvents(SDL_Window* window);
  // Whether the screen shows this colour at this pixel (read from the root window: what a
  // player sees there), within a few levels.
  bool shows(int x, int y, Color c);

 private:
  pid_t pid_ = -1;
  _XDisplay* x_ = nullptr;
  bool installed_ = true;
  std::string display_, why_;
};

}  // namespace qm
