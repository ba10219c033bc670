#include "platform/analytics_file.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace qm {

FileAnalytics::FileAnalytics(std::string documentsDir, Log* log)
    : path_((std::filesystem::path(documentsDir) / "analytics.jsonl").string()), log_(log) {}

void FileAnalytics::start(const std::string& gameKey, const std::string& secretKey,
                          const std::string& build) {
  gameKey_ = gameKey;
  secretKey_ = secretKey;
  build_ = build;
  started_ = true;
  // The key is shown shortened; the secret never leaves this object.
  if (log_)
    log_->line("[analytics] started, game key " + gameKey.substr(0, 6) + "…, build " + build);
}

void FileAnalytics::designEvent(const std::string& eventId) {
  designEvents_.push_back(eventId);
  append("design", eventId);
}

void FileAnalytics::sceneChanged(const std::string& scene) {
  append("scene", scene);
}

void FileAnalytics::append(const std::string& kind, const std::string& value) {
  nlohmann::json line = {{"kind", kind}, {"value", value}, {"build", build_}};
  if (systemInfo_) line["system"] = true;
  std::ofstream out(path_, std::ios::app);
  if (out) out << line.dump() << "\n";
  if (log_ && (debug_ || kind == "design")) log_->line("[analytics] " + kind + " " + value);
}

}  // namespace qm
