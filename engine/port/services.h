#pragma once
// The services the engine and the game need of the machine they run on. Each backend
// (SDL window, headless) provides these; the game never sees SDL.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/port/draw_list.h"

namespace qm {

// A loaded (or not yet loaded) picture file. Backends subclass it to keep their texture;
// the texture is freed with the last handle.
class PictureHandle {
 public:
  explicit PictureHandle(std::string path) : path_(std::move(path)) {}
  virtual ~PictureHandle() = default;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

class PictureLibrary {
 public:
  virtual ~PictureLibrary() = default;
  // Same path, same handle, while someone holds it. A missing file logs one line and
  // yields a handle that draws as a visible placeholder.
  virtual std::shared_ptr<PictureHandle> acquire(const std::string& path) = 0;
  virtual size_t liveCount() const = 0;
};

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // Width and height of one line of text in content units.
  virtual Point measure(const std::string& text, float size, bool bold) = 0;
};

class Audio {
 public:
  virtual ~Audio() = default;
  virtual int loadSound(const std::string& path) = 0;  // -1 when it cannot be loaded
  // A long sound (music) that may be decoded as it plays rather than whole; a backend that
  // cannot stream loads it as any other sound.
  virtual int loadStream(const std::string& path) { return loadSound(path); }
  virtual void reserveChannels(int count) = 0;
  virtual void setVolume(int channel, float volume) = 0;
  virtual void play(int channel, int sound, bool loopForever) = 0;
  virtual void stop(int channel) = 0;
  virtual bool playing(int channel) const = 0;
};

struct DeviceInfo {
  std::string platformName;    // "Android", "iPhone OS", "Linux", ...
  std::string model;           // "iPad", "iPhone", "Desktop", ...
  bool reducesMotion = false;  // the system asks for less motion (prefers-reduced-motion)
};

// Everything that leaves the app: links, store and mail popups, the end of the app.
class Outward {
 public:
  virtual ~Outward() = default;
  virtual void openUrl(const std::string& url) = 0;
  virtual void showRatingPopup(const std::string& iosId, const std::string& androidPackage,
                               const std::vector<std::string>& androidStores) = 0;
  virtual void showMailPopup(const std::string& to, const std::string& subject,
                             const std::string& body) = 0;
  virtual void requestExit() = 0;
  virtual void hideStatusBar() = 0;
};

// What a read of a stored file found. A file that exists but cannot be read is not a missing
// one: the game must not write over it.
enum class ReadStatus { Ok, Missing, Unreadable, TooLarge };
struct ReadResult {
  ReadStatus status = ReadStatus::Missing;
  std::string bytes;  // Ok only
  std::string error;  // Unreadable: what the system said
};

// Atomic whole-file storage in the documents folder.
class Storage {
 public:
  virtual ~Storage() = default;
  // Reads at most maxBytes; a longer file is TooLarge and is not read.
  virtual ReadResult readChecked(const std::string& name, size_t maxBytes) = 0;
  // The bytes of a file that could be read whole, or nothing.
  std::optional<std::string> read(const std::string& name, size_t maxBytes = 64u << 20) {
    ReadResult r = readChecked(name, maxBytes);
    if (r.status != ReadStatus::Ok) return std::nullopt;
    return std::move(r.bytes);
  }
  // Replaces the file whole, or leaves it as it was.
  virtual bool write(const std::string& name, const std::string& bytes) = 0;
  // Keeps the file's present bytes, safely on disk, under a name of their own:
  // "<name><suffix>", or "<name><suffix>.N" when that is taken. Never replaces an existing
  // file. Returns the name used, or nothing when no copy could be made.
  virtual std::optional<std::string> keepCopy(const std::string& name,
                                              const std::string& suffix) = 0;
  // Removes the oldest of the copies keepCopy made ("<name><suffix>" and "<name><suffix>.N",
  // plain files only) until at most `keep` are left; returns how many it removed.
  virtual int pruneCopies(const std::string& name, const std::string& suffix, int keep) = 0;
  virtual std::string documentsDir() const = 0;
};

// The console. Every line is kept; `detail` lines (what the simulated networks and the
// analytics sink do) are for whoever debugs them, and a backend may print them only when
// asked to be verbose.
class Log {
 public:
  virtual ~Log() = default;
  virtual void line(const std::string& text) = 0;
  virtual void detail(const std::string& text) { line(text); }
};

// Says lines aloud: the desktop's speech service, a synthesiser through the game's audio, the
// page's speech synthesis, or (headless) the log.
class Speech {
 public:
  virtual ~Speech() = default;
  // `interrupt` cuts off whatever is still being said; otherwise the line follows it.
  virtual void say(const std::string& text, bool interrupt) = 0;
  // Whether the system's screen reader is running, where that can be asked.
  virtual bool screenReaderRunning() { return false; }
};

// Draws a frame. The window backend presents it; the headless one only does when asked for
// a screenshot.
class Screen {
 public:
  virtual ~Screen() = default;
  virtual void present(const DrawList& list) = 0;
  // Renders the list offscreen at the given pixel scale and writes a PNG.
  virtual bool screenshot(const DrawList& list, const std::string& pngPath, float scale) = 0;
};

// Files that come in while the game runs, by scene: the browser build fetches each room's
// pictures as it is needed. A backend without it has everything from the start.
class ScenePacks {
 public:
  virtual ~ScenePacks() = default;
  // Asks for a scene's files; `first` puts them ahead of any asked for before.
  virtual void want(const std::string& scene, bool first) = 0;
  // How much of them is in, 0 to 1; 1 too for a scene that has nothing to fetch.
  virtual float progress(const std::string& scene) = 0;
  // Fetches, in the background, the files no scene has asked for yet (for offline play).
  virtual void fetchTheRest() = 0;
};

struct Platform {
  PictureLibrary* pictures = nullptr;
  TextMetrics* text = nullptr;
  Audio* audio = nullptr;
  Outward* outward = nullptr;
  Storage* storage = nullptr;
  Log* log = nullptr;
  Screen* screen = nullptr;
  Speech* speech = nullptr;  // none: silent
  DeviceInfo device;
  std::string assetRoot;  // the folder that holds "assets/"
};

}  // namespace qm
