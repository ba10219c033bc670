#pragma once
// Builds one run of the game: the platform services of the chosen backend, the engine and
// the game's own services, then starts it. The window player, the script runner and the
// tests all go through here, so they run the same game.
//
// One game per documents folder: the host first takes the folder's lock. When another game
// holds it, the host says so (console line; a message box too when playing in a window) and
// builds nothing else, leaving the settings and the shared tables of the other game alone.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/ads_sim.h"
#include "platform/analytics_file.h"
#include "platform/file_storage.h"
#include "platform/headless/headless_backend.h"
#include "platform/save_folder.h"

namespace game {

struct HostOptions {
  bool headless = true;
  std::string documentsDir;  // empty: the save folder (platform/save_folder.h)
  std::string assetRoot;     // the folder holding assets/; empty: defaultAssetRoot()
  std::string device = "desktop";
  std::string firstScene;
  // The simulated ad networks' fill; unset: the studio config's `simulatedAds`.
  std::optional<bool> adsFill;
  bool showHotspots = false;
  bool quiet = false;          // headless: keep console lines to the log only
  bool verbose = false;        // print the log's details too (Log::detail)
  bool reducesMotion = false;  // the system asks for less motion (a browser's setting)
};

// Device profiles: desktop (the host's own platform), android, iphone, ipad, browser (the
// WebAssembly build in a web page).
bool deviceProfile(const std::string& name, qm::DeviceInfo* out);

class GameHost {
 public:
  explicit GameHost(const HostOptions& options);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;
  // Another game holds the documents folder; nothing but log() and storage() may be used.
  bool alreadyRunning() const { return alreadyRunning_; }
  static constexpr int kAlreadyRunningExit = 3;
  qm::Engine& engine() { return *engine_; }
  qm::Platform& platform() { return platform_; }
  qm::ConsoleLog& log() { return log_; }
  qm::FileStorage& storage() { return *storage_; }
  qm::FileAnalytics& analytics() { return *analytics_; }
  qm::SimulatedAds& ads() { return *ads_; }
  // Headless only: what left the app, and what would have sounded.
  qm::RecordingOutward* recordedOutward() { return recordedOutward_; }
  qm::RecordingAudio* recordedAudio() { return recordedAudio_; }
  qm::RecordingSpeech* recordedSpeech() { return recordedSpeech_; }
  qm::Screen* screen() { return platform_.screen; }
  // The window backend's frame loop (play mode). Returns the process exit code.
  // recordArgs: the flags a recording's header names, for its replay.
  int runWindow(const std::string& recordPath, const std::vector<std::string>& recordArgs = {},
                bool exitAfterFirstFrame = false);

 private:
  struct Backend;
  HostOptions options_;
  qm::ConsoleLog log_;
  qm::Platform platform_;
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<qm::FileStorage> storage_;
  std::unique_ptr<qm::FileAnalytics> analytics_;
  std::unique_ptr<qm::SimulatedAds> ads_;
  std::unique_ptr<qm::Engine> engine_;
  qm::RecordingOutward* recordedOutward_ = nullptr;
  qm::RecordingAudio* recordedAudio_ = nullptr;
  qm::RecordingSpeech* recordedSpeech_ = nullptr;
  bool alreadyRunning_ = false;
};

// The documents folder a host with these options uses, opened and locked. Finding the save
// folder may move an earlier version's folder into place; `note` then has the line to log.
qm::SaveFolder openDocuments(const HostOptions& options);
// The highest room opened that a folder's settings file (or its backup) records, if any.
std::optional<int> savedProgress(const std::string& folder);

// The folders that may hold assets/, in the order they are tried when none is given: next to
// the executable (a build tree), then the data folder of the prefix it is installed in
// (<prefix>/share/quillmere beside <prefix>/bin).
std::vector<std::string> assetRootCandidates(const std::string& executableDir);
// The first of those that holds assets/; empty when none does.
std::string findAssetRoot(const std::string& executableDir);
// The walkthrough guide the build writes beside the assets (build/guide, or
// share/quillmere/guide when installed), as the link Show Answer opens: a file:// URL on the
// desktop, the page's own guide/index.html in the browser build.
std::string ownGuideLink(const std::string& assetRoot);
// findAssetRoot for the running executable.
std::string defaultAssetRoot();
bool holdsAssets(const std::string& root);

}  // namespace game
