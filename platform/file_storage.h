#pragma once
// Whole-file storage in a documents folder.
//
// Writes are atomic: the bytes go to a temporary file that is created exclusively (never
// through a link planted at its name), flushed to disk and renamed over the old file, and the
// folder is flushed after the rename, so a crash or power cut leaves either the old file or
// the new one, never half of one. A name that is a symbolic link keeps pointing at the saved
// data: the write lands where the link leads.
//
// One game per folder: lock() takes an exclusive lock on the folder itself, held until the
// storage goes.
#include <filesystem>
#include <functional>

#include "engine/port/services.h"

namespace qm {

class FileStorage : public Storage {
 public:
  // Creates the folder when it is missing.
  explicit FileStorage(std::string dir);
  ~FileStorage() override;
  FileStorage(const FileStorage&) = delete;
  FileStorage& operator=(const FileStorage&) = delete;

  ReadResult readChecked(const std::string& name, size_t maxBytes) override;
  bool write(const std::string& name, const std::string& bytes) override;
  std::optional<std::string> keepCopy(const std::string& name, const std::string& suffix) override;
  // Oldest by modification time (a copy shares it with the bytes it kept), then by number.
  int pruneCopies(const std::string& name, const std::string& suffix, int keep) override;
  std::string documentsDir() const override { return dir_; }

  enum class Lock {
    Held,        // this storage holds the folder
    Busy,        // another game (process or storage) holds it
    Unavailable  // the folder cannot be locked at all (missing, or no locks on this file system)
  };
  Lock lock();
  // Removes temporary files that a save cut short left behind. Call with the lock held.
  void removeStaleTemps();

  // Where a write to `name` lands: the file in the folder, or the end of its chain of links.
  std::filesystem::path resolve(const std::string& name) const;

  // The suffix of temporary files.
  static constexpr const char* kTempSuffix = ".tmp";

  // Called after every write or copy that reached the folder. The browser build hands the
  // folder to the browser's own storage there, since the page's files live in memory.
  std::function<void()> onChanged;

 private:
  std::optional<std::string> keepCopyHere(const std::string& name, const std::string& suffix);
  std::string dir_;
  int lockFd_ = -1;
};

}  // namespace qm
