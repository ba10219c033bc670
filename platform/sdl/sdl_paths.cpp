/*
 * Returns SDL's C strings as std::string copies.
 */
#include "platform/sdl/sdl_paths.h"

#include <SDL.h>

namespace qm {

std::string sdlBasePath() {
  char* p = SDL_GetBasePath();
  if (!p) return {};
  std::string s = p;
  // The caller owns SDL_GetBasePath's buffer, unlike SDL_GetPlatform's string.
  SDL_free(p);
  return s;
}

std::string sdlPlatformName() {
  return SDL_GetPlatform();
}

}  // namespace qm
