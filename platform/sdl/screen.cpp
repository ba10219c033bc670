// The game's window and its renderer.
#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/sdl/sdl_internal.h"

namespace qm {

namespace {

constexpr float kCanvasW = 320, kCanvasH = 480;

// The GL driver's own name: SDL only says "opengl", which is also what llvmpipe is.
std::string glRendererString() {
  using GetString = const unsigned char* (*)(unsigned int);
  auto fn = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!fn) return "";
  const unsigned char* s = fn(0x1F01 /* GL_RENDERER */);
  return s ? reinterpret_cast<const char*>(s) : "";
}

bool runsOnCpu(const std::string& glName) {
  for (const char* soft : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
    if (glName.find(soft) != std::string::npos) return true;
  return false;
}

}  // namespace

SdlScreen::SdlScreen(SdlTextMetrics& text, Log* log, int width, int height)
    : text_(text), log_(log) {
  const char* want = std::getenv("QM_RENDERER");
  const bool forceSoftware = want && std::strcmp(want, "software") == 0;
  // For comparing: keep the accelerated renderer even when it runs on the CPU.
  const bool forceAccelerated = want && std::strcmp(want, "accelerated") == 0;
  if (forceSoftware) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    sdl::logLine(log_, std::string("window: no video: ") + SDL_GetError());
    return;
  }
  window_ = SDL_CreateWindow("Quillmere", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    sdl::logLine(log_, std::string("window: cannot open: ") + SDL_GetError());
    return;
  }
  std::string why;
  if (!forceSoftware) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) {
      why = std::string("no accelerated renderer (") + SDL_GetError() + ")";
    } else {
      SDL_RendererInfo info;
      SDL_GetRendererInfo(renderer_, &info);
      rendererName_ = info.name;
      if (rendererName_.rfind("opengl", 0) == 0) {
        const std::string gl = glRendererString();
        if (!forceAccelerated && runsOnCpu(gl)) {
          // A GL rasteriser on the CPU redraws the whole window through GL each frame; the
          // software renderer blits straight to the window and is several times cheaper.
          why = "accelerated renderer runs on the CPU (" + gl + ")";
          sdl::destroyRenderer(renderer_);
          renderer_ = nullptr;
        } else if (!gl.empty()) {
          rendererName_ += " (" + gl + ")";
        }
      }
    }
  } else {
    why = "QM_RENDERER=software";
  }
  if (!renderer_) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    rendererName_ = "software";
    if (!renderer_) {
      sdl::logLine(log_, std::string("window: no renderer at all: ") + SDL_GetError());
      return;
    }
  }
  sdl::logLine(log_, "renderer: " + rendererName_ + (why.empty() ? "" : " - " + why));
}

SdlScreen::~SdlScreen() {
  sdl::destroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

SdlScreen::Letterbox SdlScreen::letterbox() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  const float scale = std::min(w / kCanvasW, h / kCanvasH);
  // Whole pixels for the offsets keep 1:1 pictures sharp.
  return {scale, std::floor((w - kCanvasW * scale) / 2), std::floor((h - kCanvasH * scale) / 2)};
}

void SdlScreen::present(const DrawList& list) {
  if (!renderer_) return;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const Letterbox lb = letterbox();
  if (lb.scale > 0) drawList(renderer_, list, lb.scale, lb.offX, lb.offY, text_);
  SDL_RenderPresent(renderer_);
}

bool SdlScreen::screenshot(const DrawList& list, const std::string& pngPath, float scale) {
  if (writePng(renderOffscreen(list, scale, text_), pngPath)) return true;
  sdl::logLine(log_, "screenshot failed: " + pngPath + " (" + SDL_GetError() + ")");
  return false;
}

Point SdlScreen::windowToContent(float wx, float wy) const {
  if (!window_ || !renderer_) return {wx, wy};
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  // High-density displays: window coordinates are points, the renderer works in pixels.
  const float kx = ww > 0 ? float(pw) / ww : 1, ky = wh > 0 ? float(ph) / wh : 1;
  const Letterbox lb = letterbox();
  if (lb.scale <= 0) return {0, 0};
  return {(wx * kx - lb.offX) / lb.scale, (wy * ky - lb.offY) / lb.scale};
}

}  // namespace qm
