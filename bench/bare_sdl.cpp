// The yardstick for the game's own figures: a bare SDL2 program doing the same jobs with
// nothing of the game around it.
//
//   bench_bare_sdl first-frame ASSET_ROOT   window, renderer, the menu background, one present
//   bench_bare_sdl picture ASSET_ROOT N     N times: load a room picture, draw it, present (ms)
//   bench_bare_sdl redraw ASSET_ROOT N      N full redraws of the game's menu (CPU ms each): its
//                                           background overhanging the window and its four
//                                           buttons, in SDL's own default blend modes
//   bench_bare_sdl menu ASSET_ROOT S        the menu drawn once, then still for S seconds (for
//                                           its memory next to the game's still menu)
//
// QM_RENDERER=software makes the software renderer straight on the window (as the game's is);
// anything else asks SDL for an accelerated one. The window is 640 x 960, the canvas at scale
// 2, as the game's first window on a 1024-pixel-high display.
//
// Built with emscripten (web/page.cmake) it is the bare page beside the game's: first-frame
// alone, the menu background packed at assets/background.jpg, and the time of its present
// left for bench/web_figures.mjs where the game's page leaves its own.
#include <SDL.h>
#include <SDL_image.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "bench_timing.h"

using bench::cpuMs;
using bench::printMedian;
using bench::wallMs;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_bare_sdl first-frame|picture|redraw ASSET_ROOT [N]\n");
    return 2;
  }
  const std::string mode = argv[1], root = argv[2];
  const int n = argc > 3 ? std::max(1, std::atoi(argv[3])) : 20;
  const char* want = std::getenv("QM_RENDERER");
  const bool software = want && std::strcmp(want, "software") == 0;
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 960, 0);
  SDL_Renderer* r =
      SDL_CreateRenderer(w, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
  if (!w || !r) return 1;
  auto draw = [&](SDL_Texture* t) {
    SDL_RenderClear(r);
    SDL_RenderCopy(r, t, nullptr, nullptr);
    SDL_RenderPresent(r);
  };
  auto load = [&](const std::string& rel) {
    SDL_Surface* s = IMG_Load((root + "/" + rel).c_str());
    if (!s) return static_cast<SDL_Texture*>(nullptr);
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
  };
  const std::string rooms[] = {"assets/background.jpg", "assets/background2.jpg"};
  if (mode == "first-frame") {
    SDL_Texture* t = load(rooms[0]);
    if (!t) return 1;
    draw(t);
#ifdef __EMSCRIPTEN__
    EM_ASM({ window.quillmere = {firstFrameAt : performance.now()}; });
    return 0;  // the page stays as it is, with the frame on its canvas
#endif
    SDL_DestroyTexture(t);
  } else if (mode == "picture") {
    std::vector<double> ms;
    for (int i = 0; i < n; ++i) {
      const double t0 = wallMs();
      SDL_Texture* t = load(rooms[i % 2]);
      if (!t) return 1;
      draw(t);
      ms.push_back(wallMs() - t0);
      SDL_DestroyTexture(t);
    }
    printMedian("bare SDL2, load and draw one picture, ms", ms);
  } else if (mode == "redraw" || mode == "menu") {
    // The menu's pictures where the game puts them (centre and size in canvas units), at
    // scale 2.
    struct Piece {
      const char* file;
      float cx, cy, w, h;
      SDL_Texture* tex;
    } menu[] = {{"assets/background.jpg", 160, 240, 384, 568, nullptr},
                {"assets/speaker.png", 70, 300, 48, 48, nullptr},
                {"assets/play.png", 160, 300, 92, 92, nullptr},
                {"assets/more-apps.png", 250, 300, 48, 48, nullptr},
                {"assets/download-btn.png", 160, 420, 235, 51, nullptr}};
    for (Piece& p : menu)
      if (!(p.tex = load(p.file))) return 1;
    auto frame = [&] {
      SDL_RenderClear(r);
      for (const Piece& p : menu) {
        const SDL_FRect dst{(p.cx - p.w / 2) * 2, (p.cy - p.h / 2) * 2, p.w * 2, p.h * 2};
        SDL_RenderCopyF(r, p.tex, nullptr, &dst);
      }
      SDL_RenderPresent(r);
    };
    frame();
    if (mode == "menu") {
      const double until = wallMs() + n * 1000.0;
      while (wallMs() < until) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, 500) && e.type == SDL_QUIT) break;
      }
    } else {
      std::vector<double> ms;
      for (int i = 0; i < n; ++i) {
        const double c0 = cpuMs();
        frame();
        ms.push_back(cpuMs() - c0);
      }
      printMedian("bare SDL2, CPU per full redraw of the menu, ms", ms);
    }
    for (Piece& p : menu) SDL_DestroyTexture(p.tex);
  }
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
