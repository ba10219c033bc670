// Picture handles: lazy decoding, the "@2x" choice, per-renderer textures and the
// placeholder for files that are missing or broken.
#include <SDL.h>
#include <SDL_image.h>
#include <sys/stat.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "engine/port/picture_names.h"
#include "platform/sdl/sdl_internal.h"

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

// Whether every pixel is fully opaque: such a picture can be copied without blending.
bool isOpaque(SDL_Surface* s) {
  if (SDL_HasColorKey(s)) return false;
  const SDL_PixelFormat* f = s->format;
  if (f->palette) {
    for (int i = 0; i < f->palette->ncolors; ++i)
      if (f->palette->colors[i].a != 255) return false;
    return true;
  }
  if (!f->Amask) return true;
  if (f->BytesPerPixel != 4) return false;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                        size_t(y) * size_t(s->pitch));
    for (int x = 0; x < s->w; ++x) opaque = opaque && (row[x] & f->Amask) == f->Amask;
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return opaque;
}

// A decoded file, ready to become a texture. An opaque picture is kept as ARGB8888 with every
// alpha byte 255, to become a texture without an alpha channel (opaqueTexture).
struct Decoded {
  SDL_Surface* surface = nullptr;
  bool opaque = false;
  std::string error;
};

#ifdef __EMSCRIPTEN__
// The page decodes the start's pictures with the browser's own decoders, off the main thread,
// while the game's code is still loading (web/shell.html); each is taken once, here.
EM_JS(int, qm_page_decoded_size, (const char* file, int* w, int* h), {
  const d = window.quillmere && window.quillmere.decoded &&
            window.quillmere.decoded.get(UTF8ToString(file));
  if (!d) return 0;
  HEAP32[w >> 2] = d.width;
  HEAP32[h >> 2] = d.height;
  return 1;
});
EM_JS(void, qm_page_take_decoded, (const char* file, unsigned char* rgba), {
  const key = UTF8ToString(file);
  HEAPU8.set(window.quillmere.decoded.get(key).data, rgba);
  window.quillmere.decoded.delete(key);
  window.quillmere.picturesTaken = (window.quillmere.picturesTaken || 0) + 1;
});

SDL_Surface* decodedByThePage(const std::string& file) {
  int w = 0, h = 0;
  if (!qm_page_decoded_size(file.c_str(), &w, &h) || w <= 0 || h <= 0) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  if (s->pitch != w * 4) {  // the page's rows have no padding
    SDL_FreeSurface(s);
    return nullptr;
  }
  qm_page_take_decoded(file.c_str(), static_cast<unsigned char*>(s->pixels));
  return s;
}
#endif

Decoded decodeFile(const std::string& file) {
  Decoded d;
#ifdef __EMSCRIPTEN__
  if (SDL_Surface* s = decodedByThePage(file)) {
    // Its bytes are already in the order a GL texture takes (R, G, B, A): an opaque one is
    // uploaded as it is, without the copy into the software renderer's layout.
    d.surface = s;
    d.opaque = isOpaque(s);
    return d;
  }
#endif
  SDL_Surface* s = IMG_Load(file.c_str());
  if (!s) {
    d.error = IMG_GetError();
    return d;
  }
  d.opaque = isOpaque(s);
  if (d.opaque && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb) {
      SDL_FreeSurface(s);
      s = argb;
    } else {
      d.opaque = false;
    }
  }
  d.surface = s;
  return d;
}

// An opaque picture becomes a texture without an alpha channel, in the 32-bit layout window
// surfaces use: the software renderer then stretches it straight onto the window when no
// blending is asked for. Its unused byte is 255, so a renderer that reads it as alpha still
// sees an opaque picture. One the page decoded keeps its R, G, B order, which GL takes as is.
SDL_Texture* opaqueTexture(SDL_Renderer* r, SDL_Surface* argb) {
  const Uint32 format = argb->format->format == SDL_PIXELFORMAT_ABGR8888 ? SDL_PIXELFORMAT_BGR888
                                                                         : SDL_PIXELFORMAT_RGB888;
  SDL_Texture* tex = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_STATIC, argb->w, argb->h);
  if (tex && SDL_UpdateTexture(tex, nullptr, argb->pixels, argb->pitch) != 0) {
    SDL_DestroyTexture(tex);
    tex = nullptr;
  }
  return tex;
}

// One file being decoded ahead of its first draw.
struct DecodeJob {
  enum class State { Queued, Running, Done };
  explicit DecodeJob(std::string f) : file(std::move(f)) {}
  ~DecodeJob() {
    if (result.surface) SDL_FreeSurface(result.surface);
  }
  std::string file;
  std::mutex m;
  std::condition_variable done;
  State state = State::Queued;
  Decoded result;

  // Runs the decoding on this thread unless another has it already. False when it had.
  bool claim() {
    std::lock_guard<std::mutex> lock(m);
    if (state != State::Queued) return false;
    state = State::Running;
    return true;
  }
  void finish(Decoded d) {
    {
      std::lock_guard<std::mutex> lock(m);
      result = d;
      state = State::Done;
    }
    done.notify_all();
  }
  // The result, decoded here when no worker has started on it yet.
  Decoded take() {
    if (claim()) finish(decodeFile(file));
    std::unique_lock<std::mutex> lock(m);
    done.wait(lock, [&] { return state == State::Done; });
    Decoded d = result;
    result = Decoded{};
    return d;
  }
};

// Worker threads that decode the pictures of a frame side by side: decoding is most of what
// entering a room costs, and the frame's pictures do not depend on each other. Textures are
// still made on the drawing thread. Never freed: its threads sleep until the process ends.
class DecodePool {
 public:
  static DecodePool& get() {
    static auto* pool = new DecodePool;
    return *pool;
  }
  void submit(std::shared_ptr<DecodeJob> job) {
    {
      std::lock_guard<std::mutex> lock(m_);
      if (workers_ == 0) start();
      queue_.push_back(std::move(job));
    }
    cv_.notify_one();
  }

 private:
  void start() {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    workers_ = std::clamp(int(cores) - 1, 1, 4);
    for (int i = 0; i < workers_; ++i) std::thread([this] { run(); }).detach();
  }
  void run() {
    for (;;) {
      std::shared_ptr<DecodeJob> job;
      {
        std::unique_lock<std::mutex> lock(m_);
        cv_.wait(lock, [&] { return !queue_.empty(); });
        job = std::move(queue_.front());
        queue_.pop_front();
      }
      // The drawing thread may have taken it itself meanwhile, or given up the picture.
      if (job.use_count() > 1 && job->claim()) job->finish(decodeFile(job->file));
    }
  }
  std::mutex m_;
  std::condition_variable cv_;
  std::deque<std::shared_ptr<DecodeJob>> queue_;
  int workers_ = 0;
};

bool g_blendEverything = false;
// Pictures whose textures went since the start; the memory hand-back looks for a change.
unsigned long g_picturesFreed = 0;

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
    if (!textures_.empty()) ++g_picturesFreed;
  }

  SDL_Texture* texture(SDL_Renderer* r, float scale) {
    int which = variantFor(scale);
    // A texture already made serves every later draw: the decoded image it came from is
    // gone, and decoding the file again would cost as much as the first time.
    for (int tries = 0; tries < 2; ++tries) {
      if (SDL_Texture* tex = existing(r, which)) return tex;
      if (SDL_Texture* tex = make(r, which)) return tex;
      if (which == 0) break;
      which = 0;  // a broken double-size file falls back to the plain one
    }
    return placeholderTexture(r);
  }

  // Starts decoding the file this scale draws, when it has no texture yet. True when it did.
  bool decodeAhead(SDL_Renderer* r, float scale) {
    const int which = variantFor(scale);
    Variant& v = variants_[which];
    if (v.ahead || v.broken || v.file.empty() || existing(r, which)) return false;
    v.ahead = std::make_shared<DecodeJob>(v.file);
    DecodePool::get().submit(v.ahead);
    return true;
  }

  // Gives up what was decoded ahead and never drawn (a picture clipped away, say), so no
  // decoded image outlives the frame it was decoded for.
  void dropAhead() {
    for (Variant& v : variants_) v.ahead.reset();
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
  int variantFor(float scale) const {
    return (drawsRetina(scale) && !variants_[1].file.empty() && !variants_[1].broken) ? 1 : 0;
  }
  SDL_Texture* existing(SDL_Renderer* r, int which) const {
    for (auto& t : textures_)
      if (t.renderer == r && t.variant == which) return t.texture;
    return nullptr;
  }

  // Makes the texture from the file, decoded ahead or now; the decoded image is freed at once.
  SDL_Texture* make(SDL_Renderer* r, int which) {
    Variant& v = variants_[which];
    if (v.broken || v.file.empty()) return nullptr;
    Decoded d;
    if (v.ahead) {
      d = v.ahead->take();
      v.ahead.reset();
    } else {
      d = decodeFile(v.file);
    }
    if (!d.surface) {
      v.broken = true;
      // A missing file was reported when it was acquired; a broken one is reported here.
      if (fileExists(v.file))
        logLine(log_, "picture cannot be decoded: " + path() + " (" + d.error + ")");
      return nullptr;
    }
    SDL_Texture* tex = d.opaque ? opaqueTexture(r, d.surface) : nullptr;
    if (!tex) tex = SDL_CreateTextureFromSurface(r, d.surface);
    SDL_FreeSurface(d.surface);
    if (!tex) return nullptr;
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    textures_.push_back({r, which, tex});
    return tex;
  }

  struct Variant {
    std::string file;
    bool broken = false;
    std::shared_ptr<DecodeJob> ahead;  // being decoded for the next draw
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

void decodeAhead(const DrawList& list, SDL_Renderer* r, float scale) {
  // Without workers each picture is decoded where it is first drawn, which costs the same.
  if (!kWorkerThreads) return;
  // What the last frame started and did not draw.
  static std::vector<std::weak_ptr<PictureHandle>> started;
  for (auto& w : started)
    if (auto h = w.lock()) static_cast<SdlPicture*>(h.get())->dropAhead();
  started.clear();
  for (const DrawCmd& c : list)
    if (c.type == DrawCmd::Picture && c.alpha > 0)
      if (auto* p = dynamic_cast<SdlPicture*>(c.picture.get()); p && p->decodeAhead(r, scale))
        started.push_back(c.picture);
}

SDL_BlendMode pictureBlendMode(SDL_Texture* tex, bool additive, Uint8 alpha, float rotation) {
  if (additive) return SDL_BLENDMODE_ADD;
  // Blending an opaque picture at full opacity gives the very pixels a plain copy does, but
  // SDL's software renderer then stretches it into a temporary surface and blends that, at
  // several times the cost. A rotated copy keeps blending for its transparent corners.
  Uint32 format = 0;
  if (!g_blendEverything && alpha == 255 && std::fmod(rotation, 360.f) == 0 &&
      SDL_QueryTexture(tex, &format, nullptr, nullptr, nullptr) == 0 &&
      !SDL_ISPIXELFORMAT_ALPHA(format) && !SDL_ISPIXELFORMAT_INDEXED(format))
    return SDL_BLENDMODE_NONE;
  return SDL_BLENDMODE_BLEND;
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

}  // namespace sdl

void useOneHeap() {
#ifdef __GLIBC__
  // The C library gives each thread that allocates its own heap. Pictures decoded on worker
  // threads and freed on the drawing thread then leave free memory scattered over several
  // heaps that are never handed back whole: measured, the resident size of a run through all
  // the rooms grew by half and crept up round after round. One heap keeps it flat; the
  // threads allocate too little for sharing it to cost anything.
  mallopt(M_ARENA_MAX, 1);
#endif
}

void handBackFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

bool handBackFreedPictures(unsigned long nowMs) {
  // Trimming after every still frame made the next present fault SDL's frame buffers back
  // in (hundreds of page faults a frame); only a room's pictures going frees enough to be
  // worth it, and then not more often than every few seconds.
  static unsigned long trimmedAt = 0, freedAtTrim = 0;
  constexpr unsigned long kMinGapMs = 3000;
  if (sdl::g_picturesFreed == freedAtTrim) return false;
  if (trimmedAt != 0 && nowMs - trimmedAt < kMinGapMs) return false;
  handBackFreedMemory();
  trimmedAt = nowMs == 0 ? 1 : nowMs;
  freedAtTrim = sdl::g_picturesFreed;
  return true;
}

void blendOpaquePictures(bool on) {
  sdl::g_blendEverything = on;
}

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

  std::string file = sdl::joinPath(root_, path);
  std::string file2x;
  const std::string name2x = retinaName(path);
  if (!name2x.empty() && sdl::fileExists(sdl::joinPath(root_, name2x)))
    file2x = sdl::joinPath(root_, name2x);
  // A pack with only the double-size pictures (the browser build's, to halve its download)
  // draws those at every scale.
  bool onDisk = sdl::fileExists(file);
  if (!onDisk && !file2x.empty()) {
    file = file2x;
    onDisk = true;
  }
  if (!onDisk &&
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
