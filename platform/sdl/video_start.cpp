// Starting SDL's video without what the game never uses.
#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/sdl/sdl_internal.h"

namespace qm::sdl {

int startVideo() {
#ifdef __linux__
  // On X11, SDL opens the X input method, and Xlib then reads and parses the locale's whole
  // compose table (thousands of lines for a UTF-8 locale): about a third of the time to the
  // first frame. The table only serves typing accented text, and the game takes no text, so
  // Xlib is pointed at an empty one while the video starts. The player's own setting is put
  // back at once, so nothing the game starts later (a browser for a link) inherits this.
  const char* had = std::getenv("XCOMPOSEFILE");
  const std::string was = had ? had : "";
  setenv("XCOMPOSEFILE", "/dev/null", 1);
  const int rc = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (had)
    setenv("XCOMPOSEFILE", was.c_str(), 1);
  else
    unsetenv("XCOMPOSEFILE");
  return rc;
#else
  return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
#endif
}

}  // namespace qm::sdl
