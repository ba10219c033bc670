/*
 * Turns a set of options into one running game and takes it down again. openDocuments picks the
 * save folder and tries its lock; the GameHost constructor stops there if another game holds it,
 * and otherwise clears the process-wide state, fills platform_ with services, builds the engine on
 * it, publishes the game's services through services() and starts the first scene. A headless run
 * swaps in recorders for the outward, audio and speech services. runWindow then hands control to
 * the frame loop, and the destructor withdraws what was shared.
 */
#include "app/game_host.h"

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "app/startup.h"
#include "game/context.h"
#include "game/gamesettings.h"
#include "game/globals.h"
#include "game/sfx.h"
#include "platform/sdl/message_box.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_paths.h"
#include "platform/sdl/window_loop.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/browser_loop.h"
#include "platform/web/page.h"
#endif
#include "services/ad_standins.h"

namespace game {

// Owns the services that platform_ refers to by plain pointer, so it has to outlive the engine.
// The three recorders stay null unless the run is headless.
struct GameHost::Backend {
  std::unique_ptr<qm::SdlPlatform> sdl;
  std::unique_ptr<qm::RecordingOutward> outward;
  std::unique_ptr<qm::RecordingAudio> audio;
  std::unique_ptr<qm::RecordingSpeech> speech;
#ifdef __EMSCRIPTEN__
  qm::web::PageSpeech pageSpeech;
#endif
};

// *out is cleared before the name is looked up, so an unknown name returns false and leaves an
// empty profile, not a stale one.
bool deviceProfile(const std::string& name, qm::DeviceInfo* out) {
  struct Profile {
    const char *name, *platformName, *model;
  };
  static const Profile kProfiles[] = {{"android", "Android", "Android"},
                                      {"iphone", "iPhone OS", "iPhone"},
                                      {"ipad", "iPhone OS", "iPad"},
                                      {"browser", "Emscripten", "Browser"}};
  *out = {};
  if (name == "desktop") {
    out->platformName = qm::sdlPlatformName();
    out->model = "Desktop";
    return true;
  }
  for (const Profile& p : kProfiles) {
    if (name != p.name) continue;
    out->platformName = p.platformName;
    out->model = p.model;
    return true;
  }
  return false;
}

#ifndef QM_DATA_FROM_BIN
// Relative to the executable's folder; a build may define its own value instead.
#define QM_DATA_FROM_BIN "../share/quillmere"
#endif

bool holdsAssets(const std::string& root) {
  std::error_code ec;
  // An empty root is refused first, because "" / "assets" would name a folder under the current
  // directory. The error_code overload makes a path that cannot be examined count as "no" instead
  // of throwing.
  return !root.empty() && std::filesystem::is_directory(std::filesystem::path(root) / "assets", ec);
}

std::vector<std::string> assetRootCandidates(const std::string& executableDir) {
  if (executableDir.empty()) return {};
  const std::filesystem::path bin(executableDir);
  // The path is tidied as text alone, without looking at the disk: /opt/q/bin gives
  // /opt/q/share/quillmere.
  return {bin.string(), (bin / QM_DATA_FROM_BIN).lexically_normal().string()};
}

std::string findAssetRoot(const std::string& executableDir) {
  for (const std::string& root : assetRootCandidates(executableDir))
    if (holdsAssets(root)) return root;
  return {};
}

std::string ownGuideLink(const std::string& assetRoot) {
#ifdef __EMSCRIPTEN__
  // The page's own guide/ folder, beside index.html; the browser opens it in a new tab.
  (void)assetRoot;
  return "guide/index.html";
#else
  const std::filesystem::path page =
      std::filesystem::absolute(std::filesystem::path(assetRoot) / "guide" / "index.html")
          .lexically_normal();
  return "file://" + qm::percentEncode(page.string(), "/");
#endif
}

std::string defaultAssetRoot() {
  return findAssetRoot(qm::sdlBasePath());
}

// Passed to openSaveFolder as a callback, so it must cope with any folder. The backup is consulted
// whenever settings.json is missing, is not a JSON object, or has no whole number under
// lastLevelOpened; a text "7" there does not count.
std::optional<int> savedProgress(const std::string& folder) {
  qm::FileStorage storage(folder, qm::FileStorage::Create::No);
  storage.allowLink(kSettingsFile);
  for (const char* name : {kSettingsFile, kSettingsBackupFile}) {
    const std::optional<std::string> text = storage.read(name, kMaxSettingsBytes);
    if (!text) continue;
    // With exceptions turned off, broken JSON gives a discarded value, which is_object() rejects,
    // and the loop goes on to the backup.
    const nlohmann::json table = nlohmann::json::parse(*text, nullptr, false);
    if (table.is_object() && table.contains("lastLevelOpened") &&
        table["lastLevelOpened"].is_number_integer())
      return table["lastLevelOpened"].get<int>();
  }
  return std::nullopt;
}

// Each way out must set storage, since the constructor uses it without a null check.
qm::SaveFolder openDocuments(const HostOptions& options) {
  qm::SaveFolder out;
  if (!options.documentsDir.empty()) {
    out.storage = std::make_unique<qm::FileStorage>(options.documentsDir);
    // A refused folder is not locked; the constructor looks at the lock only when there is no
    // refusal.
    if (out.storage->refusal().empty()) out.lock = out.storage->lock();
    return out;
  }
  // The temporary string behind c_str() lives until the end of this full statement, long enough
  // for the call.
  const std::string data = qm::xdgDataHome(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"),
                                           qm::passwordDatabaseHome().c_str());
  if (data.empty()) {
    // Never a shared folder such as /tmp: another user could replace the saves there.
    out.storage = std::make_unique<qm::FileStorage>("");
    out.note =
        "saves: no home folder (HOME and XDG_DATA_HOME are unset and the password "
        "database names none)";
    return out;
  }
  return qm::openSaveFolder(data, savedProgress);
}

// After the early return for a busy lock, engine_, analytics_ and ads_ are still null. That is why
// runWindow and the destructor test alreadyRunning_ before anything else.
GameHost::GameHost(const HostOptions& options)
    : options_(options),
      log_(options.quiet, options.verbose),
      backend_(std::make_unique<Backend>()) {
  // The lock comes before anything else: a second game must not touch the settings, nor the
  // shared tables that the first one (possibly in this very process) is using.
  qm::SaveFolder folder = openDocuments(options);
  if (!folder.note.empty()) log_.line(folder.note);
  storage_ = std::move(folder.storage);
  storage_->setLog(&log_);
  storage_->allowLink(kSettingsFile);
  const std::string docs = storage_->documentsDir();
  if (storage_->refusal().empty()) {
    switch (folder.lock) {
      case qm::FileStorage::Lock::Busy: {
        alreadyRunning_ = true;
        log_.line("Quillmere is already running with the documents folder " + docs +
                  ". Close it first; this copy ends and changes nothing.");
        // Said before the box opens: the box waits for its OK.
        if (!options.headless)
          qm::showMessageBox("Quillmere",
                             "Quillmere is already running.\n\nClose it first: this copy "
                             "ends and changes nothing.");
        return;
      }
      case qm::FileStorage::Lock::Unavailable:
        // Without a lock a second game could save over this one's progress.
        storage_->stopSaving("it cannot be locked against a second game");
        break;
      case qm::FileStorage::Lock::Held:
        break;
    }
  }
  if (!storage_->refusal().empty())
    log_.line("saves: not saving in " + (docs.empty() ? std::string("any folder") : docs) + ": " +
              storage_->refusal() + "; playing without saving");
  // Nothing of the game's goes into a folder it does not save in.
  const std::string files = storage_->refusal().empty() ? docs : "";
  // Must stay behind the busy-lock return, or it could remove temporary files that the other game
  // is still writing.
  storage_->removeStaleTemps();

  // These three are shared by the whole process, so a host built after another one must not
  // inherit what the first left there.
  resetGlobals();
  resetGameSettings();
  sfx::reset();
  std::string root = options.assetRoot.empty() ? defaultAssetRoot() : options.assetRoot;
  backend_->sdl = std::make_unique<qm::SdlPlatform>(root, &log_, !options.headless, files);
  // fill comes before the headless block and the page's speech, because those replace some of the
  // pointers it sets.
  backend_->sdl->fill(platform_);
  if (options.headless) {
    backend_->outward = std::make_unique<qm::RecordingOutward>();
    backend_->audio = std::make_unique<qm::RecordingAudio>();
    platform_.outward = recordedOutward_ = backend_->outward.get();
    platform_.audio = recordedAudio_ = backend_->audio.get();
  }
  platform_.log = &log_;
  if (options.headless) {
    backend_->speech = std::make_unique<qm::RecordingSpeech>(&log_);
    platform_.speech = recordedSpeech_ = backend_->speech.get();
  }
#ifdef __EMSCRIPTEN__
  // The page speaks, not the desktop's services.
  if (!options.headless) platform_.speech = &backend_->pageSpeech;
#endif
  platform_.assetRoot = root;
  if (!deviceProfile(options.device, &platform_.device))
    deviceProfile("desktop", &platform_.device);
  // Set after deviceProfile, which clears the whole structure.
  platform_.device.reducesMotion = options.reducesMotion;

  platform_.storage = storage_.get();

  engine_ = std::make_unique<qm::Engine>(platform_);
  engine_->showHotspots = options.showHotspots;
  analytics_ = std::make_unique<qm::FileAnalytics>(files, &log_);
  // The advert callbacks keep this plain pointer, so they may run only while engine_ exists.
  qm::Engine* e = engine_.get();
  ads_ = std::make_unique<qm::SimulatedAds>(
      &log_, [e](const std::string& network) { showInterstitialStandIn(*e, network); },
      [e](float x, float y) { showBannerStandIn(*e, x, y); });

  Services& s = services();
  s = Services{};
  s.engine = engine_.get();
  s.analytics = analytics_.get();
  std::string problem;
  s.studio =
      loadStudioSettings((std::filesystem::path(root) / "assets/config.json").string(), &problem);
  if (!problem.empty()) log_.line(problem);
  // A guide link from the studio's config wins; guideIsOurs marks the case where the game's own
  // guide fills the gap.
  if (s.studio.guideLink.empty()) {
    s.studio.guideLink = ownGuideLink(root);
    s.studio.guideIsOurs = true;
  }
  // The option overrides the config in both directions: --ads none gives false even where the
  // config says true. One value serves all four fill fields.
  const bool fill = options.adsFill.value_or(s.studio.simulatedAdsFill);
  ads_->fill = {fill, fill, fill, fill};
  s.ads = ads_->components();

  // Comes last because the first scene may use anything published in services() above.
  startGame({options.firstScene});
  engine_->deliver();
}

GameHost::~GameHost() {
  if (alreadyRunning_) return;  // it built nothing and shares nothing
  // The scenes shut down while the engine and the services still exist. Clearing services()
  // afterwards drops its plain pointers to objects that die with this host.
  engine_->scenes().shutdown();
  engine_.reset();
  services() = Services{};
  sfx::reset();
}

// Returns 3 when another game holds the folder, 1 without a window, and otherwise the frame loop's
// own code.
int GameHost::runWindow(const std::string& recordPath, const std::vector<std::string>& recordArgs,
                        bool exitAfterFirstFrame) {
  if (alreadyRunning_) return kAlreadyRunningExit;
  if (!backend_->sdl->window) {
    log_.line("no window could be opened");
    return 1;
  }
  qm::WindowOptions w;
  w.recordPath = recordPath;
  w.recordArgs = recordArgs;
  // A recording starts from the progress and preferences played with, so its replay does too.
  if (!recordPath.empty())
    w.recordSettings = storage_->read(kSettingsFile, kMaxSettingsBytes).value_or("");
  w.outward = backend_->sdl->outward.get();
  w.exitAfterFirstFrame = exitAfterFirstFrame;
#ifdef __EMSCRIPTEN__
  // The page is the window: it has no size or place of its own to remember.
  return qm::web::runInBrowser(*engine_, *backend_->sdl->window, w);
#else
  w.storage = storage_.get();
  const int code = qm::runWindow(*engine_, *backend_->sdl->window, w);
  // The game ends here; its sound device needs no closing.
  backend_->sdl->audio->leaveOpenAtExit();
  return code;
#endif
}

}  // namespace game
