#include "platform/analytics_file.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace qm {

FileAnalytics::FileAnalytics(std::string documentsDir, Log* log)
    : path_((std::filesystem::path(documentsDir) / "analytics.jsonl").string()), log_(log) {
  std::error_code ec;
  fileBytes_ = std::filesystem::file_size(path_, ec);
  if (ec) fileBytes_ = 0;
}

void FileAnalytics::start(const std::string& gameKey, const std::string& secretKey,
                          const std::string& build) {
  gameKey_ = gameKey;
  secretKey_ = secretKey;
  build_ = build;
  started_ = true;
  // The key is shown shortened; the secret never leaves this object.
  if (log_)
    log_->detail("[analytics] started, game key " + gameKey.substr(0, 6) + "…, build " + build);
}

void FileAnalytics::designEvent(const std::string& eventId) {
  ++designEventCount_;
  designEventIds_.insert(eventId);
  append("design", eventId);
}

void FileAnalytics::sceneChanged(const std::string& scene) {
  append("scene", scene);
}

void FileAnalytics::append(const std::string& kind, const std::string& value) {
  nlohmann::json line = {{"kind", kind}, {"value", value}, {"build", build_}};
  if (systemInfo_) line["system"] = true;
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  if (fileBytes_ + text.size() > kMaxFileBytes && fileBytes_ > 0) {
    // The full file becomes the one old file kept; when it cannot be moved aside it is
    // begun again, so the folder never holds more than two files' worth.
    std::error_code ec;
    std::filesystem::rename(path_, path_ + ".1", ec);
    if (ec) std::ofstream(path_, std::ios::trunc | std::ios::binary);
    fileBytes_ = 0;
  }
  std::ofstream out(path_, std::ios::app | std::ios::binary);
  if (out && out << text) fileBytes_ += text.size();
  if (log_ && (debug_ || kind == "design")) log_->detail("[analytics] " + kind + " " + value);
}

}  // namespace qm
