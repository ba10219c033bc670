#pragma once
// The default analytics sink: one JSON line per event appended to analytics.jsonl in the
// documents folder, and a console line. The secret key is kept for signing and never written.
#include <string>
#include <vector>

#include "platform/analytics.h"
#include "platform/services.h"

namespace qm {

class FileAnalytics : public Analytics {
 public:
  FileAnalytics(std::string documentsDir, Log* log);
  void setDebug(bool on) override { debug_ = on; }
  void start(const std::string& gameKey, const std::string& secretKey,
             const std::string& build) override;
  void enableSystemInfo() override { systemInfo_ = true; }
  void designEvent(const std::string& eventId) override;
  void sceneChanged(const std::string& scene) override;

  bool started() const { return started_; }
  const std::vector<std::string>& designEvents() const { return designEvents_; }

 private:
  void append(const std::string& kind, const std::string& value);
  std::string path_;
  Log* log_;
  std::string gameKey_, secretKey_, build_;
  bool debug_ = false, started_ = false, systemInfo_ = false;
  std::vector<std::string> designEvents_;
};

}  // namespace qm
