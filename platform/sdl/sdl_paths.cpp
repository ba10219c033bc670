#include "platform/sdl/sdl_paths.h"

#include <SDL.h>

namespace qm {

std::string sdlPrefPath() {
  char* p = SDL_GetPrefPath("Quillmere", "Quillmere");
  if (!p) return {};
  std::string s = p;
  SDL_free(p);
  return s;
}

std::string sdlBasePath() {
  char* p = SDL_GetBasePath();
  if (!p) return {};
  std::string s = p;
  SDL_free(p);
  return s;
}

std::string sdlPlatformName() {
  return SDL_GetPlatform();
}

}  // namespace qm
