#pragma once
// The SDL2 backend: pictures, text, drawing, the window, audio and links out of the app.
// This header names SDL types only by forward declaration, so code outside platform/sdl
// can hold these objects without seeing SDL.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/services.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Texture;
struct Mix_Chunk;
struct _TTF_Font;

namespace qm {

// Pictures. A handle decodes its file on first draw and keeps one texture per renderer; the
// textures go with the last handle.
class SdlPictureLibrary : public PictureLibrary {
 public:
  // assetRoot is the folder that holds "assets/".
  SdlPictureLibrary(std::string assetRoot, Log* log);
  std::shared_ptr<PictureHandle> acquire(const std::string& path) override;
  size_t liveCount() const override;

 private:
  std::string root_;
  Log* log_;
  std::unordered_map<std::string, std::weak_ptr<PictureHandle>> live_;
  std::vector<std::string> reportedMissing_;
};

// SDL_ttf text. Sizes are content units; drawing at pixel scale s renders at size*s.
class SdlTextMetrics : public TextMetrics {
 public:
  explicit SdlTextMetrics(Log* log = nullptr);
  ~SdlTextMetrics() override;
  SdlTextMetrics(const SdlTextMetrics&) = delete;
  SdlTextMetrics& operator=(const SdlTextMetrics&) = delete;

  Point measure(const std::string& text, float size, bool bold) override;

  // A white rendering of one line at pixelSize, colourable with colour and alpha mods.
  // Owned by this cache; valid until the next call. nullptr for empty text or no font.
  SDL_Texture* whiteText(SDL_Renderer* r, const std::string& text, int pixelSize, bool bold, int* w,
                         int* h);
  // Drops every texture made for a renderer that is about to go.
  void forgetRenderer(SDL_Renderer* r);

 private:
  _TTF_Font* font(int pixelSize, bool bold);
  Log* log_;
  bool ttfReady_ = false;
  bool fontFailed_ = false;
  std::string files_[2];  // regular, bold
  std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
  struct Cached {
    SDL_Renderer* renderer;
    std::string text;
    int size;
    bool bold;
    SDL_Texture* texture;
    int w, h;
    uint64_t used;
  };
  std::vector<Cached> textures_;
  uint64_t clock_ = 0;
};

// Maps content units to pixels (px = offX + x * scale) and draws every command. The letterbox
// is done here rather than with SDL's logical size so rotated copies land right on every
// renderer.
void drawList(SDL_Renderer* renderer, const DrawList& list, float scale, float offX, float offY,
              SdlTextMetrics& text);

// An RGBA picture in memory, for screenshots and for checking them.
struct PixelImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // row-major, 4 bytes a pixel
  struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
  };
  Rgba at(int x, int y) const;
};

// Draws the list on black into a (320*scale) x (480*scale) picture with the software renderer.
PixelImage renderOffscreen(const DrawList& list, float scale, SdlTextMetrics& text);
bool writePng(const PixelImage& img, const std::string& path);  // RGB when fully opaque
PixelImage readPng(const std::string& path);  // empty image when it cannot be read

// No window at all: present() does nothing; screenshots are drawn offscreen.
class SoftwareScreen : public Screen {
 public:
  SoftwareScreen(SdlTextMetrics& text, Log* log) : text_(text), log_(log) {}
  void present(const DrawList&) override {}
  bool screenshot(const DrawList& list, const std::string& pngPath, float scale) override;

 private:
  SdlTextMetrics& text_;
  Log* log_;
};

// The game's window. The canvas is scaled uniformly and centred; the margins still show
// whatever is drawn outside 0..320 x 0..480.
class SdlScreen : public Screen {
 public:
  // Creates the window and picks a renderer: software when QM_RENDERER=software or when the
  // accelerated one is missing or runs on the CPU anyway (llvmpipe and the like);
  // QM_RENDERER=accelerated keeps the accelerated one regardless.
  SdlScreen(SdlTextMetrics& text, Log* log, int width = 640, int height = 960);
  ~SdlScreen() override;
  SdlScreen(const SdlScreen&) = delete;
  SdlScreen& operator=(const SdlScreen&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  void present(const DrawList& list) override;
  bool screenshot(const DrawList& list, const std::string& pngPath, float scale) override;

  // Window coordinates (as in mouse events) to content units.
  Point windowToContent(float wx, float wy) const;
  SDL_Window* window() const { return window_; }
  const std::string& rendererName() const { return rendererName_; }

 private:
  struct Letterbox {
    float scale, offX, offY;
  };
  Letterbox letterbox() const;
  SdlTextMetrics& text_;
  Log* log_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::string rendererName_;
};

// Decodes an ADTS AAC stream into interleaved 16-bit samples.
bool decodeAdtsAac(const std::string& bytes, std::vector<int16_t>& pcm, int& sampleRate,
                   int& channels);

// SDL_mixer sound. Channels are the game's, counted from 1 (mixer channel 0 is game channel
// 1). Without a device every call is a no-op, but loading still hands out ids.
class SdlAudio : public Audio {
 public:
  // openDevice false stays silent without touching the sound system (headless runs).
  SdlAudio(std::string assetRoot, Log* log, bool openDevice = true);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool silent() const { return !open_; }
  int loadSound(const std::string& path) override;
  void reserveChannels(int count) override;
  void setVolume(int channel, float volume) override;
  void play(int channel, int sound, bool loopForever) override;
  void stop(int channel) override;
  bool playing(int channel) const override;

 private:
  struct Sound {
    std::string path;
    Mix_Chunk* chunk = nullptr;
    std::vector<uint8_t> pcm;  // backs chunk for decoded AAC
  };
  Mix_Chunk* loadAac(const std::string& file, Sound& s);
  void ensureChannel(int mixerChannel);
  std::string root_;
  Log* log_;
  bool open_ = false;
  int rate_ = 0, channels_ = 0;
  uint16_t format_ = 0;
  int allocated_ = 0;
  std::vector<std::unique_ptr<Sound>> sounds_;
  std::unordered_map<std::string, int> byPath_;
};

// Percent-encodes every byte outside the unreserved set (letters, digits, "-._~") and the
// bytes listed in keep.
std::string percentEncode(const std::string& text, const std::string& keep = "");
std::string mailtoUrl(const std::string& to, const std::string& subject, const std::string& body);
std::string storeUrl(const std::string& androidPackage);

class SdlOutward : public Outward {
 public:
  explicit SdlOutward(Log* log) : log_(log) {}
  void openUrl(const std::string& url) override;
  void showRatingPopup(const std::string& iosId, const std::string& androidPackage,
                       const std::vector<std::string>& androidStores) override;
  void showMailPopup(const std::string& to, const std::string& subject,
                     const std::string& body) override;
  void requestExit() override { exitRequested_ = true; }
  void hideStatusBar() override {}
  bool exitRequested() const { return exitRequested_; }

 private:
  Log* log_;
  bool exitRequested_ = false;
};

// Owns the SDL services and fills a Platform with them. Storage is left to the caller.
struct SdlPlatform {
  // withWindow false gives a SoftwareScreen (no window at all) and a silent SdlAudio that
  // never opens a device.
  SdlPlatform(const std::string& assetRoot, Log* log, bool withWindow = true);
  ~SdlPlatform();
  void fill(Platform& p) const;

  std::string assetRoot;
  Log* log;
  std::unique_ptr<SdlPictureLibrary> pictures;
  std::unique_ptr<SdlTextMetrics> text;
  std::unique_ptr<SdlAudio> audio;
  std::unique_ptr<SdlOutward> outward;
  std::unique_ptr<SdlScreen> window;          // set when withWindow and it opened
  std::unique_ptr<SoftwareScreen> offscreen;  // set otherwise
  Screen* screen() const;
};

}  // namespace qm
