#pragma once
// The default analytics sink: one JSON line per event appended to analytics.jsonl in the
// documents folder, and a console line. The secret key is kept for signing and never written.
// Past kMaxFileBytes the file becomes analytics.jsonl.1 (replacing the one before) and a new
// one is begun, so the folder holds at most two files' worth however long the game runs.
// The file is only ever a plain file of the folder's own: a link at its name is replaced, and
// a FIFO or a device there is never written to. With no documents folder nothing is written.
#include <cstdint>
#include <set>
#include <string>

#include "engine/port/services.h"
#include "platform/analytics.h"

namespace qm {

class FileAnalytics : public Analytics {
 public:
  static constexpr std::uintmax_t kMaxFileBytes = 1u << 20;
  FileAnalytics(std::string documentsDir, Log* log);
  void setDebug(bool on) override { debug_ = on; }
  void start(const std::string& gameKey, const std::string& secretKey,
             const std::string& build) override;
  void enableSystemInfo() override { systemInfo_ = true; }
  void designEvent(const std::string& eventId) override;
  void sceneChanged(const std::string& scene) override;

  bool started() const { return started_; }
  // How many design events were sent, and whether one with this id was. Only the distinct
  // ids are kept (there are few), not every event.
  size_t designEventCount() const { return designEventCount_; }
  bool sentDesignEvent(const std::string& eventId) const { return designEventIds_.count(eventId); }
  const std::string& path() const { return path_; }

 private:
  void append(const std::string& kind, const std::string& value);
  std::string path_;
  Log* log_;
  std::string gameKey_, secretKey_, build_;
  bool debug_ = false, started_ = false, systemInfo_ = false;
  size_t designEventCount_ = 0;
  std::set<std::string> designEventIds_;
  std::uintmax_t fileBytes_ = 0;
};

}  // namespace qm
