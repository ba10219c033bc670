#pragma once
// Pieces shared between the backend's own files.
#include <SDL.h>

#include <string>

#include "platform/sdl/sdl_backend.h"

namespace qm::sdl {

// The texture to draw a picture handle with at this pixel scale; a placeholder when the file
// is missing or broken, or when the handle is not one of ours.
SDL_Texture* pictureTexture(PictureHandle* handle, SDL_Renderer* r, float scale);

// Textures die with their renderer, so everything that caches them must hear of it first.
void destroyRenderer(SDL_Renderer* r);
void addTextCache(SdlTextMetrics* t);
void removeTextCache(SdlTextMetrics* t);

bool fileExists(const std::string& path);
std::string joinPath(const std::string& root, const std::string& rel);

// Writes one line when there is a log to write to.
void logLine(Log* log, const std::string& text);

}  // namespace qm::sdl
