#pragma once
// The SDL2 backend: pictures, text, drawing, the window, audio and links out of the app.
// This header names SDL types only by forward declaration, so code outside platform/sdl
// can hold these objects without seeing SDL.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/port/services.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Texture;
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
// Opaque pictures at full opacity are copied without blending, which gives the same pixels at
// a fraction of the cost; on, every picture is blended instead. Only for checking that claim.
void blendOpaquePictures(bool on);
// Hands memory freed since the last call back to the system. The C library keeps freed
// memory for reuse, and the renderer frees large pictures and scratch surfaces all the
// time, so without this the resident size would rise and fall by several MB from one room
// to the next. The window loop calls it when the screen goes still.
void handBackFreedMemory();
// handBackFreedMemory, but only when pictures were freed since the last hand-back and at most
// every few seconds (`nowMs`: a monotonic clock). The window loop calls it when the screen
// goes still; true when it handed memory back.
bool handBackFreedPictures(unsigned long nowMs);
// Makes every thread allocate from the one heap (see pictures.cpp); SdlPlatform calls it
// before it starts any thread.
void useOneHeap();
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

// Where the window stood and how big it was, in the desktop's points.
struct WindowPlacement {
  int x = 0, y = 0, w = 0, h = 0;
};
// The placement as the small text file that remembers it ("x y w h"), and back; nothing
// when the text is not four whole numbers, a place within a million points of the origin and
// a size up to 65536.
std::string formatPlacement(const WindowPlacement& p);
std::optional<WindowPlacement> parsePlacement(const std::string& text);
// Window frame thickness around the content area.
struct Borders {
  int top = 0, left = 0, bottom = 0, right = 0;
};
// The largest whole multiple of the 320 x 480 canvas whose window, frame included, fits in a
// display's usable area; at least 1.
int fittingScale(int usableW, int usableH, const Borders& b);
// Whether a remembered placement may be used again: its window, frame included, lies wholly
// inside one of the displays' usable areas (a display since unplugged or made smaller
// does not count).
bool placementFits(const WindowPlacement& p, const std::vector<WindowPlacement>& usable,
                   const Borders& b);

class RendererCheck;

// The game's window. The canvas is scaled uniformly and centred; the margins show only what
// is meant to overhang the canvas (room pictures, backdrops), never what is parked off it.
class SdlScreen : public Screen {
 public:
  // Creates the window, hidden until the first present, and picks a renderer: software when
  // QM_RENDERER=software or when the accelerated one is missing or runs on the CPU anyway
  // (llvmpipe and the like); QM_RENDERER=accelerated keeps the accelerated one regardless.
  // Without a GPU device no GL context is made to find that out; with a documents folder
  // the answer is remembered there for the next start (renderer_choice.h).
  // A size of 0 opens it at the largest whole scale of the canvas that fits the display.
  SdlScreen(SdlTextMetrics& text, Log* log, int width = 0, int height = 0,
            const std::string& documentsDir = "");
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

  // Moves and sizes the window as remembered, when that still fits a display; otherwise it
  // stays at its first size, centred. Returns whether the placement was used.
  bool restorePlacement(const WindowPlacement& p);
  // The window's size and place when it last was a plain window (not fullscreen).
  WindowPlacement placement() const { return windowed_; }
  // Notes the present size and place, unless the window is fullscreen or minimised.
  void notePlacement();
  void toggleFullscreen();
  bool fullscreen() const;
  // The window's icon, from a picture file (PNG); false when it cannot be read.
  bool setIcon(const std::string& path);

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
  std::unique_ptr<RendererCheck> rendererCheck_;
  bool shown_ = false;
  WindowPlacement windowed_;
  // Where the window was asked to stand, until it has been seen standing there: some window
  // managers place the frame, not the content, where they are asked.
  bool settling_ = true;
  int wantX_ = 0, wantY_ = 0;
  uint64_t shownAt_ = 0;
  // Fullscreen made by hand (no window manager): a borderless window over the display.
  bool fullscreenByHand_ = false;
};

// Decodes an ADTS AAC stream whole into interleaved 16-bit samples, the encoder's look-ahead
// and padding dropped as its gapless tag says.
bool decodeAdtsAac(const std::string& bytes, std::vector<int16_t>& pcm, int& sampleRate,
                   int& channels);

// Sound on SDL_mixer: AAC and Ogg Vorbis files decoded by the game's own decoders, played on
// SDL_mixer's channels, each with its volume. Channels are the game's, counted from 1. A
// short sound is decoded whole when first played; a stream (the music) never is: it plays on
// SDL_mixer's music hook, decoded piece by piece as the device asks, and loops without a gap.
// One stream sounds at a time, on the channel it was played on. Without a device every call
// is a no-op, but loading still hands out ids. One SdlAudio at a time in a process.
class SdlAudio : public Audio {
 public:
  // openDevice false stays silent without touching the sound system (headless runs).
  SdlAudio(std::string assetRoot, Log* log, bool openDevice = true);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // No device could be opened (or none was asked for): every sound is silent.
  bool silent() const;
  int loadSound(const std::string& path) override;
  int loadStream(const std::string& path) override;
  void reserveChannels(int count) override;
  void setVolume(int channel, float volume) override;
  void play(int channel, int sound, bool loopForever) override;
  void stop(int channel) override;
  bool playing(int channel) const override;
  // Plays 16-bit mono samples at `rate` on `channel` (from 1), replacing what it played.
  // Safe from any thread.
  void playSamples(int channel, std::vector<int16_t> mono, int rate);
  // The process is about to end: the sound stops now, and the device is left for the system
  // to close (closing it waits for the last buffers to drain).
  void leaveOpenAtExit();

 private:
  struct Mixer;
  int load(const std::string& path, bool stream);
  std::string root_;
  Log* log_;
  std::unique_ptr<Mixer> mixer_;                 // set while the device is open
  std::unordered_map<std::string, int> byPath_;  // without a device: the ids handed out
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

// Reading aloud on the desktop: the speech service that screen readers use (speech-dispatcher,
// with the player's own voice and rate), or when none runs, espeak-ng through the game's
// audio on a channel of its own. A build without either is silent.
class DesktopSpeech : public Speech {
 public:
  DesktopSpeech(SdlAudio* audio, Log* log);
  ~DesktopSpeech() override;
  DesktopSpeech(const DesktopSpeech&) = delete;
  DesktopSpeech& operator=(const DesktopSpeech&) = delete;
  void say(const std::string& text, bool interrupt) override;
  bool screenReaderRunning() override;
  static constexpr int kChannel = 8;  // the audio channel espeak-ng speaks on

 private:
  struct Voices;
  std::unique_ptr<Voices> voices_;
};

// Owns the SDL services and fills a Platform with them. Storage is left to the caller.
struct SdlPlatform {
  // withWindow false gives a SoftwareScreen (no window at all) and a silent SdlAudio that
  // never opens a device.
  // documentsDir is where the window remembers its renderer decision; may be empty.
  SdlPlatform(const std::string& assetRoot, Log* log, bool withWindow = true,
              const std::string& documentsDir = "");
  ~SdlPlatform();
  void fill(Platform& p) const;

  std::string assetRoot;
  Log* log;
  std::unique_ptr<SdlPictureLibrary> pictures;
  std::unique_ptr<SdlTextMetrics> text;
  std::unique_ptr<SdlAudio> audio;
  std::unique_ptr<SdlOutward> outward;
  std::unique_ptr<DesktopSpeech> speech;      // set when withWindow
  std::unique_ptr<SdlScreen> window;          // set when withWindow and it opened
  std::unique_ptr<SoftwareScreen> offscreen;  // set otherwise
  Screen* screen() const;
};

}  // namespace qm
