// Whether a window manager looks after the game's window. Without one (a bare X server, a
// kiosk), SDL's fullscreen request goes to nobody: SDL takes the window for fullscreen while
// the X window keeps its size, and the picture is drawn for a screen the window is not.
#include <SDL_syswm.h>

#include "platform/sdl/sdl_internal.h"
#ifdef QM_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace qm::sdl {

bool windowManagerRuns(SDL_Window* window) {
#ifdef QM_HAVE_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  // A window manager that follows the desktop's conventions (EWMH) names itself on the root
  // window; it is also the kind that understands a fullscreen request.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                        XA_WINDOW, &type, &format, &count, &after, &data);
  const bool named = status == Success && type == XA_WINDOW && count == 1;
  if (data) XFree(data);
  return named;
#else
  (void)window;
  return true;
#endif
}

}  // namespace qm::sdl
