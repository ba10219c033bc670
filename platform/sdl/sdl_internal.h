#pragma once
// Pieces shared between the backend's own files.
#include <SDL.h>

#include <string>

#include "platform/sdl/sdl_backend.h"

namespace qm::sdl {

// Whether the backend may start threads of its own. The browser build runs on the page's one
// thread (threads there need cross-origin isolation), and does on that thread what would
// otherwise go to a worker.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kWorkerThreads = false;
#else
constexpr bool kWorkerThreads = true;
#endif

// The texture to draw a picture handle with at this pixel scale; a placeholder when the file
// is missing or broken, or when the handle is not one of ours.
SDL_Texture* pictureTexture(PictureHandle* handle, SDL_Renderer* r, float scale);
// Starts decoding, on worker threads, every picture of the list that has no texture for this
// renderer and scale yet, so that pictureTexture mostly finds them decoded.
void decodeAhead(const DrawList& list, SDL_Renderer* r, float scale);
// How to copy a picture's texture: added for additive pictures; no blending at all for an
// opaque texture at full opacity and unrotated, where that gives the same pixels cheaper;
// blended otherwise.
SDL_BlendMode pictureBlendMode(SDL_Texture* tex, bool additive, Uint8 alpha, float rotation);

// Textures die with their renderer, so everything that caches them must hear of it first.
void destroyRenderer(SDL_Renderer* r);
void addTextCache(SdlTextMetrics* t);
void removeTextCache(SdlTextMetrics* t);

// SDL_InitSubSystem for video and events, leaving out the X input method's compose table
// (the game takes no text); 0 on success.
int startVideo();

bool fileExists(const std::string& path);
std::string joinPath(const std::string& root, const std::string& rel);

// Writes one line when there is a log to write to.
void logLine(Log* log, const std::string& text);

// False on an X server that no (EWMH) window manager looks after, where fullscreen has to be
// done by hand; true elsewhere.
bool windowManagerRuns(SDL_Window* window);

}  // namespace qm::sdl
