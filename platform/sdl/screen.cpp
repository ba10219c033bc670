// The game's window and its renderer.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/geometry.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/sdl_internal.h"

namespace qm {

namespace {

constexpr float kCanvasW = qm::kCanvas.w, kCanvasH = qm::kCanvas.h;

// A window manager reports its frame only once a window is mapped; until then assume a
// common title bar, so the first window never reaches under the bottom of the screen.
constexpr int kTitleBarGuess = 32;

Borders bordersOf(SDL_Window* w) {
  Borders b;
  if (!w || SDL_GetWindowBordersSize(w, &b.top, &b.left, &b.bottom, &b.right) != 0 ||
      b.top + b.left + b.bottom + b.right == 0) {
    b = Borders{kTitleBarGuess, 0, 0, 0};
  }
  return b;
}

std::vector<WindowPlacement> usableAreas() {
  std::vector<WindowPlacement> out;
  for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 || SDL_GetDisplayBounds(i, &r) == 0)
      out.push_back({r.x, r.y, r.w, r.h});
  }
  return out;
}

}  // namespace

std::string formatPlacement(const WindowPlacement& p) {
  return std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.w) + " " +
         std::to_string(p.h) + "\n";
}

std::optional<WindowPlacement> parsePlacement(const std::string& text) {
  // Far beyond any desktop, and far from the ends of an int: sums of these cannot overflow.
  constexpr long long kFarthest = 1 << 20, kLargest = 1 << 16;
  std::istringstream in(text);
  long long x = 0, y = 0, w = 0, h = 0;
  std::string rest;
  if (!(in >> x >> y >> w >> h) || (in >> rest) || w <= 0 || h <= 0 || w > kLargest ||
      h > kLargest || std::llabs(x) > kFarthest || std::llabs(y) > kFarthest)
    return std::nullopt;
  return WindowPlacement{int(x), int(y), int(w), int(h)};
}

int fittingScale(int usableW, int usableH, const Borders& b) {
  const int byW = (usableW - b.left - b.right) / int(kCanvasW);
  const int byH = (usableH - b.top - b.bottom) / int(kCanvasH);
  return std::max(1, std::min(byW, byH));
}

bool placementFits(const WindowPlacement& p, const std::vector<WindowPlacement>& usable,
                   const Borders& b) {
  // In 64 bits: a placement from anywhere but parsePlacement may hold any int.
  using Wide = long long;
  const Wide left = Wide(p.x) - b.left, top = Wide(p.y) - b.top;
  const Wide right = Wide(p.x) + p.w + b.right, bottom = Wide(p.y) + p.h + b.bottom;
  if (p.w <= 0 || p.h <= 0) return false;
  for (const WindowPlacement& u : usable) {
    if (left >= u.x && top >= u.y && right <= Wide(u.x) + u.w && bottom <= Wide(u.y) + u.h)
      return true;
  }
  return false;
}

SdlScreen::SdlScreen(SdlTextMetrics& text, Log* log, int width, int height,
                     const std::string& documentsDir)
    : text_(text), log_(log) {
  if (sdl::startVideo() != 0) {
    sdl::logLine(log_, std::string("window: no video: ") + SDL_GetError());
    return;
  }
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  if (width <= 0 || height <= 0) {
    // The first window: the largest whole scale of the canvas that fits the usable part of
    // the main display, title bar included, centred there.
    const std::vector<WindowPlacement> areas = usableAreas();
    const WindowPlacement area = areas.empty() ? WindowPlacement{0, 0, 640, 960} : areas[0];
    const Borders b = bordersOf(nullptr);
    const int scale = fittingScale(area.w, area.h, b);
    width = int(kCanvasW) * scale;
    height = int(kCanvasH) * scale;
    x = area.x + std::max(0, (area.w - width) / 2);
    y = area.y + b.top + std::max(0, (area.h - b.top - b.bottom - height) / 2);
  }
  window_ = SDL_CreateWindow("Quillmere", x, y, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window_) {
    sdl::logLine(log_, std::string("window: cannot open: ") + SDL_GetError());
    return;
  }
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
  wantX_ = windowed_.x;
  wantY_ = windowed_.y;
  // QM_RENDERER, or what is known without making a GL context (renderer_choice.h).
  RendererOutcome chosen = createRenderer(window_, documentsDir);
  renderer_ = chosen.renderer;
  rendererName_ = chosen.name;
  rendererCheck_ = std::move(chosen.check);
  if (!renderer_) {
    sdl::logLine(log_, std::string("window: no renderer at all: ") + SDL_GetError());
    return;
  }
  sdl::logLine(log_, "renderer: " + rendererName_ + (chosen.why.empty() ? "" : " - " + chosen.why));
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
  if (!shown_) {
    SDL_ShowWindow(window_);
    shown_ = true;
    shownAt_ = SDL_GetTicks64();
  }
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

namespace qm {

bool SdlScreen::restorePlacement(const WindowPlacement& p) {
  if (!window_ || !placementFits(p, usableAreas(), bordersOf(window_))) return false;
  SDL_SetWindowSize(window_, p.w, p.h);
  SDL_SetWindowPosition(window_, p.x, p.y);
  windowed_ = p;
  wantX_ = p.x;
  wantY_ = p.y;
  settling_ = true;
  return true;
}

bool SdlScreen::fullscreen() const {
  return window_ &&
         (fullscreenByHand_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0);
}

void SdlScreen::notePlacement() {
  if (!window_) return;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  if (fullscreenByHand_) return;
  if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
  // Only the window manager moves a window in the moment after it is shown.
  if (settling_ && shown_ && SDL_GetTicks64() - shownAt_ > 1000) settling_ = false;
  if (settling_ && shown_) {
    // The first move after showing the window is the window manager placing it, and some
    // put the frame, not the content, where a window not yet shown asked to be. Once shown
    // the place is the content's: asking again puts it right, so the remembered place does
    // not creep down by a title bar on every run.
    settling_ = false;
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    const int dx = x - wantX_, dy = y - wantY_;
    if ((dx || dy) && std::abs(dx) < 64 && std::abs(dy) < 64) {
      SDL_SetWindowPosition(window_, wantX_, wantY_);
      return;
    }
  }
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
}

void SdlScreen::toggleFullscreen() {
  if (!window_) return;
  if (!fullscreen()) notePlacement();
  if (fullscreenByHand_) {
    // Back to the window as it was; it never stopped being a plain window to X.
    fullscreenByHand_ = false;
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    return;
  }
  if (!fullscreen() && !sdl::windowManagerRuns(window_)) {
    // Nobody would act on a fullscreen request: cover the display with the window instead.
    SDL_Rect b;
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &b) != 0) return;
    fullscreenByHand_ = true;
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, b.x, b.y);
    SDL_SetWindowSize(window_, b.w, b.h);
    return;
  }
  SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlScreen::setIcon(const std::string& path) {
  if (!window_) return false;
  SDL_Surface* icon = IMG_Load(path.c_str());
  if (!icon) {
    sdl::logLine(log_, "window: no icon at " + path);
    return false;
  }
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
  return true;
}

}  // namespace qm
