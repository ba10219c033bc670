// Text through SDL_ttf: font files found with fontconfig, fonts cached per pixel size, and a
// bounded cache of rendered lines.
#include <SDL.h>
#include <SDL_ttf.h>
#if QM_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_internal.h"

namespace qm {

namespace {

// Measuring at a multiple of the size keeps fractional sizes from snapping to whole points.
constexpr int kMeasureOversample = 4;
constexpr size_t kMaxTextTextures = 256;

// The font fontconfig matches to the pattern; the fallback file without fontconfig (the
// browser build packs DejaVu at that very path) or when the match is not on disk.
std::string findFont(const char* pattern, const char* fallback) {
  std::string file;
#if QM_HAVE_FONTCONFIG
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (pat) {
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
      file = reinterpret_cast<const char*>(path);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pat);
  }
#endif
  if (file.empty() || !sdl::fileExists(file)) file = fallback;
  return file;
}

}  // namespace

SdlTextMetrics::SdlTextMetrics(Log* log) : log_(log) {
  sdl::addTextCache(this);
}

SdlTextMetrics::~SdlTextMetrics() {
  sdl::removeTextCache(this);
  for (auto& c : textures_) SDL_DestroyTexture(c.texture);
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
  if (ttfReady_) TTF_Quit();
}

_TTF_Font* SdlTextMetrics::font(int pixelSize, bool bold) {
  pixelSize = std::max(1, pixelSize);
  auto it = fonts_.find({pixelSize, bold});
  if (it != fonts_.end()) return it->second;
  if (fontFailed_) return nullptr;
  if (!ttfReady_) {
    if (TTF_Init() != 0) {
      fontFailed_ = true;
      sdl::logLine(log_, std::string("text: SDL_ttf cannot start: ") + TTF_GetError());
      return nullptr;
    }
    ttfReady_ = true;
#if QM_HAVE_FONTCONFIG
    const bool fc = FcInit();
#endif
    files_[0] = findFont("DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    files_[1] =
        findFont("DejaVu Sans:bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
#if QM_HAVE_FONTCONFIG
    // Nothing else in the game uses fontconfig; letting go of it now leaves no cache behind.
    if (fc) FcFini();
#endif
  }
  TTF_Font* f = TTF_OpenFont(files_[bold ? 1 : 0].c_str(), pixelSize);
  if (!f) {
    fontFailed_ = true;
    sdl::logLine(log_, "text: cannot open font " + files_[bold ? 1 : 0] + ": " + TTF_GetError());
    return nullptr;
  }
  fonts_[{pixelSize, bold}] = f;
  return f;
}

Point SdlTextMetrics::measure(const std::string& text, float size, bool bold) {
  const int px = static_cast<int>(std::lround(size * kMeasureOversample));
  TTF_Font* f = font(px, bold);
  if (!f) {
    // No font at all: a rough guess keeps layout going rather than collapsing to nothing.
    return {0.55f * size * static_cast<float>(text.size()), 1.17f * size};
  }
  int w = 0, h = TTF_FontHeight(f);
  if (!text.empty() && TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) w = 0;
  const float k = size > 0 ? size / static_cast<float>(std::max(1, px)) : 0.f;
  return {w * k, h * k};
}

SDL_Texture* SdlTextMetrics::whiteText(SDL_Renderer* r, const std::string& text, int pixelSize,
                                       bool bold, int* w, int* h) {
  if (text.empty()) return nullptr;
  ++clock_;
  for (auto& c : textures_) {
    if (c.renderer == r && c.size == pixelSize && c.bold == bold && c.text == text) {
      c.used = clock_;
      *w = c.w;
      *h = c.h;
      return c.texture;
    }
  }
  TTF_Font* f = font(pixelSize, bold);
  if (!f) return nullptr;
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(r, s);
  const int sw = s->w, sh = s->h;
  SDL_FreeSurface(s);
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  if (textures_.size() >= kMaxTextTextures) {
    auto oldest =
        std::min_element(textures_.begin(), textures_.end(),
                         [](const Cached& a, const Cached& b) { return a.used < b.used; });
    SDL_DestroyTexture(oldest->texture);
    textures_.erase(oldest);
  }
  textures_.push_back({r, text, pixelSize, bold, tex, sw, sh, clock_});
  *w = sw;
  *h = sh;
  return tex;
}

void SdlTextMetrics::forgetRenderer(SDL_Renderer* r) {
  auto it = std::remove_if(textures_.begin(), textures_.end(), [&](const Cached& c) {
    if (c.renderer != r) return false;
    SDL_DestroyTexture(c.texture);
    return true;
  });
  textures_.erase(it, textures_.end());
}

}  // namespace qm
