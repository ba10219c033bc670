// Picture handles: lazy decoding, the "@2x" choice, per-renderer textures and the
// placeholder for files that are missing or broken.
#include <SDL.h>
#include <SDL_image.h>
#include <sys/stat.h>

#include <algorithm>
#include <set>

#include "platform/sdl/sdl_internal.h"
#include "rooms/asset_contract.h"

namespace qm {
namespace sdl {

namespace {

class SdlPicture;
std::set<SdlPicture*>& livePictures() {
  static std::set<SdlPicture*> s;
  return s;
}
std::set<SdlTextMetrics*>& textCaches() {
  static std::set<SdlTextMetrics*> s;
  return s;
}

// Magenta and black squares with a white cross: impossible to mistake for real art.
SDL_Surface* makePlaceholder() {
  const int n = 32;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  const Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
  const Uint32 black = SDL_MapRGBA(s->format, 0, 0, 0, 255);
  const Uint32 white = SDL_MapRGBA(s->format, 255, 255, 255, 255);
  for (int y = 0; y < n; ++y) {
    Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < n; ++x) {
      const bool cross = std::abs(x - y) <= 1 || std::abs(x + y - (n - 1)) <= 1;
      row[x] = cross ? white : (((x / 8) + (y / 8)) % 2 ? black : magenta);
    }
  }
  return s;
}

SDL_Texture* placeholderTexture(SDL_Renderer* r);

class SdlPicture : public PictureHandle {
 public:
  SdlPicture(const std::string& path, std::string file, std::string file2x, Log* log)
      : PictureHandle(path), log_(log) {
    variants_[0].file = std::move(file);
    variants_[1].file = std::move(file2x);
    livePictures().insert(this);
  }
  ~SdlPicture() override {
    livePictures().erase(this);
    for (auto& t : textures_) SDL_DestroyTexture(t.texture);
    for (auto& v : variants_)
      if (v.surface) SDL_FreeSurface(v.surface);
  }

  SDL_Texture* texture(SDL_Renderer* r, float scale) {
    int which = (scale >= 2.5f && !variants_[1].file.empty()) ? 1 : 0;
    if (which == 1 && !decode(1)) which = 0;
    for (auto& t : textures_)
      if (t.renderer == r && t.variant == which) return t.texture;
    if (!decode(which)) return placeholderTexture(r);
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r, variants_[which].surface);
    if (!tex) return placeholderTexture(r);
    // Opaque files (JPG) come without alpha; blending must still be on for fades.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    textures_.push_back({r, which, tex});
    return tex;
  }

  void forget(SDL_Renderer* r) {
    auto it = std::remove_if(textures_.begin(), textures_.end(), [&](const Tex& t) {
      if (t.renderer != r) return false;
      SDL_DestroyTexture(t.texture);
      return true;
    });
    textures_.erase(it, textures_.end());
  }

 private:
  bool decode(int which) {
    Variant& v = variants_[which];
    if (v.surface) return true;
    if (v.tried || v.file.empty()) return false;
    v.tried = true;
    v.surface = IMG_Load(v.file.c_str());
    // A missing file was reported when it was acquired; a broken one is reported here.
    if (!v.surface && fileExists(v.file))
      logLine(log_, "picture cannot be decoded: " + path() + " (" + IMG_GetError() + ")");
    return v.surface != nullptr;
  }

  struct Variant {
    std::string file;
    SDL_Surface* surface = nullptr;
    bool tried = false;
  };
  struct Tex {
    SDL_Renderer* renderer;
    int variant;
    SDL_Texture* texture;
  };
  Log* log_;
  Variant variants_[2];
  std::vector<Tex> textures_;
};

struct Placeholders {
  SDL_Surface* surface = nullptr;
  std::vector<std::pair<SDL_Renderer*, SDL_Texture*>> textures;
};
Placeholders& placeholders() {
  static Placeholders p;
  return p;
}

SDL_Texture* placeholderTexture(SDL_Renderer* r) {
  Placeholders& p = placeholders();
  for (auto& [renderer, tex] : p.textures)
    if (renderer == r) return tex;
  if (!p.surface) p.surface = makePlaceholder();
  if (!p.surface) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(r, p.surface);
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
  p.textures.push_back({r, tex});
  return tex;
}

}  // namespace

SDL_Texture* pictureTexture(PictureHandle* handle, SDL_Renderer* r, float scale) {
  if (auto* p = dynamic_cast<SdlPicture*>(handle)) return p->texture(r, scale);
  return placeholderTexture(r);
}

void destroyRenderer(SDL_Renderer* r) {
  if (!r) return;
  for (SdlPicture* p : livePictures()) p->forget(r);
  for (SdlTextMetrics* t : textCaches()) t->forgetRenderer(r);
  auto& ph = placeholders().textures;
  for (auto it = ph.begin(); it != ph.end();) {
    if (it->first == r) {
      SDL_DestroyTexture(it->second);
      it = ph.erase(it);
    } else {
      ++it;
    }
  }
  SDL_DestroyRenderer(r);
}

void addTextCache(SdlTextMetrics* t) {
  textCaches().insert(t);
}
void removeTextCache(SdlTextMetrics* t) {
  textCaches().erase(t);
}

bool fileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string joinPath(const std::string& root, const std::string& rel) {
  if (root.empty() || (!rel.empty() && rel[0] == '/')) return rel;
  return root.back() == '/' ? root + rel : root + "/" + rel;
}

void logLine(Log* log, const std::string& text) {
  if (log) log->line(text);
}

// "assets/a/b.png" -> "assets/a/b@2x.png"; empty when there is no extension to go before.
std::string doubleSizeName(const std::string& path) {
  return game::asset_contract::retinaName(path);
}

}  // namespace sdl

SdlPictureLibrary::SdlPictureLibrary(std::string assetRoot, Log* log)
    : root_(std::move(assetRoot)), log_(log) {}

std::shared_ptr<PictureHandle> SdlPictureLibrary::acquire(const std::string& path) {
  auto found = live_.find(path);
  if (found != live_.end()) {
    if (auto h = found->second.lock()) return h;
  }
  // Forget handles that have gone so the map does not grow with every scene.
  for (auto it = live_.begin(); it != live_.end();)
    it = it->second.expired() ? live_.erase(it) : std::next(it);

  const std::string file = sdl::joinPath(root_, path);
  std::string file2x;
  const std::string name2x = sdl::doubleSizeName(path);
  if (!name2x.empty() && sdl::fileExists(sdl::joinPath(root_, name2x)))
    file2x = sdl::joinPath(root_, name2x);
  if (!sdl::fileExists(file) &&
      std::find(reportedMissing_.begin(), reportedMissing_.end(), path) == reportedMissing_.end()) {
    reportedMissing_.push_back(path);
    sdl::logLine(log_, "picture missing: " + path);
  }
  auto h = std::make_shared<sdl::SdlPicture>(path, file, file2x, log_);
  live_[path] = h;
  return h;
}

size_t SdlPictureLibrary::liveCount() const {
  size_t n = 0;
  for (auto& [path, weak] : live_)
    if (!weak.expired()) ++n;
  return n;
}

}  // namespace qm
