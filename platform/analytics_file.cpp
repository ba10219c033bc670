#include "platform/analytics_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace qm {

namespace {

// Opens the file for appending as a plain file of the folder's own: never through a link
// (one there is replaced by a new file), never waiting on a FIFO, never into a device.
int openForAppend(const std::string& path, bool truncate) {
  const int flags = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
                    (truncate ? O_TRUNC : 0);
  int fd = ::open(path.c_str(), flags, 0644);
  if (fd < 0 && errno == ELOOP && ::unlink(path.c_str()) == 0)
    fd = ::open(path.c_str(), flags | O_EXCL, 0644);
  struct stat st;
  if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

FileAnalytics::FileAnalytics(std::string documentsDir, Log* log)
    : path_(documentsDir.empty()
                ? std::string()
                : (std::filesystem::path(documentsDir) / "analytics.jsonl").string()),
      log_(log) {
  struct stat st;
  if (!path_.empty() && ::lstat(path_.c_str(), &st) == 0 && S_ISREG(st.st_mode))
    fileBytes_ = std::uintmax_t(st.st_size);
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
  if (!path_.empty()) {
    bool truncate = false;
    if (fileBytes_ + text.size() > kMaxFileBytes && fileBytes_ > 0) {
      // The full file becomes the one old file kept; when it cannot be moved aside it is
      // begun again, so the folder never holds more than two files' worth.
      std::error_code ec;
      std::filesystem::rename(path_, path_ + ".1", ec);
      truncate = bool(ec);
      fileBytes_ = 0;
    }
    const int fd = openForAppend(path_, truncate);
    if (fd >= 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size()))
      fileBytes_ += text.size();
    if (fd >= 0) ::close(fd);
  }
  if (log_ && (debug_ || kind == "design")) log_->detail("[analytics] " + kind + " " + value);
}

}  // namespace qm
