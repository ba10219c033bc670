// Links out of the app, and the SdlPlatform bundle.
#include <SDL.h>

#include "platform/sdl/sdl_internal.h"

namespace qm {

// Works byte by byte, so a UTF-8 letter becomes several escapes: é, bytes C3 A9, gives %C3%A9.
// Characters in `keep` pass through beside the unreserved ones; a zero byte is escaped even if
// `keep` holds one.
std::string percentEncode(const std::string& text, const std::string& keep) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                            (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved || (c != 0 && keep.find(char(c)) != std::string::npos)) {
      out += char(c);
    } else {
      out += '%';
      // High half first, then low: '&' is 0x26 and becomes %26. The unsigned loop variable keeps
      // both indexes within 0 to 15.
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string mailtoUrl(const std::string& to, const std::string& subject, const std::string& body) {
  // The address keeps its @ and +, while subject and body keep nothing extra, so an & in them
  // cannot start a new field: "A & B" becomes A%20%26%20B.
  std::string url = "mailto:" + percentEncode(to, "@+") + "?subject=" + percentEncode(subject);
  if (!body.empty()) url += "&body=" + percentEncode(body);
  return url;
}

std::string storeUrl(const std::string& androidPackage) {
  return "https://play.google.com/store/apps/details?id=" + percentEncode(androidPackage);
}

void SdlOutward::openUrl(const std::string& url) {
  sdl::logLine(log_, "open url: " + url);
  if (SDL_OpenURL(url.c_str()) != 0)
    sdl::logLine(log_, std::string("open url failed: ") + SDL_GetError());
}

// On the desktop there is no store sheet; the store's web page stands in for it.
void SdlOutward::showRatingPopup(const std::string& iosId, const std::string& androidPackage,
                                 const std::vector<std::string>& androidStores) {
  sdl::logLine(log_, "rating popup: " + androidPackage);
  openUrl(storeUrl(androidPackage));
}

void SdlOutward::showMailPopup(const std::string& to, const std::string& subject,
                               const std::string& body) {
  sdl::logLine(log_, "mail popup: " + to);
  openUrl(mailtoUrl(to, subject, body));
}

SdlPlatform::SdlPlatform(const std::string& root, Log* l, bool withWindow,
                         const std::string& documentsDir)
    : assetRoot(root), log(l) {
  // The limit governs only heaps created later, so it is set before anything here can start a
  // thread.
  useOneHeap();
  pictures = std::make_unique<SdlPictureLibrary>(assetRoot, log);
  text = std::make_unique<SdlTextMetrics>(log);
  audio = std::make_unique<SdlAudio>(assetRoot, log, withWindow);
  outward = std::make_unique<SdlOutward>(log);
  // Speech holds a plain pointer to the audio, which must therefore be built first and outlive it.
  if (withWindow) speech = std::make_unique<DesktopSpeech>(audio.get(), log);
  if (withWindow) {
    window = std::make_unique<SdlScreen>(*text, log, 0, 0, documentsDir);
    // A window that failed to open is dropped, so the software screen below takes its place and
    // just one of the two exists.
    if (!window->ok()) window.reset();
#ifndef __EMSCRIPTEN__
    // A page shows the icons its own head names.
    if (window) window->setIcon(sdl::joinPath(assetRoot, "assets/icon@2x.png"));
#endif
  }
  if (!window) offscreen = std::make_unique<SoftwareScreen>(*text, log);
}

SdlPlatform::~SdlPlatform() {
  // The renderer goes first, taking its textures with it, then what they were made from.
  window.reset();
  offscreen.reset();
  // Speech goes before the audio it points to.
  speech.reset();
  audio.reset();
  text.reset();
  pictures.reset();
}

Screen* SdlPlatform::screen() const {
  if (window) return window.get();
  return offscreen.get();
}

// Hands out plain pointers and keeps ownership, so this object must outlive the use of `p`.
// Without a window, `p.speech` is null.
void SdlPlatform::fill(Platform& p) const {
  p.pictures = pictures.get();
  p.text = text.get();
  p.audio = audio.get();
  p.outward = outward.get();
  p.speech = speech.get();
  p.log = log;
  p.screen = screen();
  p.device.platformName = SDL_GetPlatform();
  p.device.model = "Desktop";
  p.assetRoot = assetRoot;
}

}  // namespace qm
