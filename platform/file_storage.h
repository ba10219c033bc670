#pragma once
// Whole-file storage in a documents folder.
//
// Writes are atomic: the bytes go to a temporary file of the game's own naming
// (".<name>.XXXXXX.tmp"), created exclusively beside the file it replaces, flushed to disk and
// renamed over the old file, and the folder is flushed after the rename, so a crash or power
// cut leaves either the old file or the new one, never half of one.
//
// Links: the folder is opened once and every file is reached through it. A file of the game's
// own (window.txt, renderer.txt, the temporary files) that is a symbolic link is treated as
// absent, and a save replaces the link with a plain file. Only a name allowed with
// allowLink() (the settings file, which players keep in synced folders) may be a link, and
// only to a regular file of the player's own: the save then lands in the folder that holds
// that file. A link to anything else (a device, a FIFO, a folder, another user's file, or
// nothing) is never read or written; the storage says so once in the log.
//
// The folder itself must belong to the player and be writable by no one else (as ssh asks of
// its own folder; a group that only the player is in may write to it); a folder that is not, or
// cannot be opened, is not used at all: the game plays without saving, its writes kept in memory
// only (refusal() says why).
//
// One game per folder: lock() takes an exclusive lock on the folder (folder_lock.h).
#include <sys/types.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "engine/port/services.h"

namespace qm {

class FolderLock;

// Reads a regular file of at most maxBytes, without waiting on a FIFO or a device planted at
// its name. With followLinks false a symbolic link is reported Missing: for the game's own
// small files a link is as good as absent.
ReadResult readRegularFile(const std::string& path, size_t maxBytes, bool followLinks);

// The cap on the game's own small files (window.txt, renderer.txt, a lock file).
constexpr size_t kSmallFileBytes = 4096;

class FileStorage : public Storage {
 public:
  enum class Create { Yes, No };
  // Creates the folder (owner only) when it is missing, unless told not to.
  explicit FileStorage(std::string dir, Create create = Create::Yes);
  ~FileStorage() override;
  FileStorage(const FileStorage&) = delete;
  FileStorage& operator=(const FileStorage&) = delete;

  ReadResult readChecked(const std::string& name, size_t maxBytes) override;
  bool write(const std::string& name, const std::string& bytes) override;
  std::optional<std::string> keepCopy(const std::string& name, const std::string& suffix) override;
  // Oldest by modification time (a copy shares it with the bytes it kept), then by number.
  int pruneCopies(const std::string& name, const std::string& suffix, int keep) override;
  std::string documentsDir() const override { return dir_; }

  // Lets `name` be a link to a regular file of the player's own.
  void allowLink(const std::string& name) { linkable_.insert(name); }
  // Where refusals are said (once each).
  void setLog(Log* log) { log_ = log; }

  // Empty when the folder is in use; else why the game plays without saving.
  const std::string& refusal() const { return refusal_; }
  // Plays on without saving from now on (no lock could be had, for instance).
  void stopSaving(const std::string& why);

  enum class Lock {
    Held,        // this storage holds the folder
    Busy,        // another game (process or storage) holds it
    Unavailable  // the folder cannot be locked at all
  };
  Lock lock();
  // Removes the temporary files of the game's own naming that a save cut short left behind.
  // Does nothing unless this storage holds the folder's lock.
  void removeStaleTemps();
  // Whether a file name is one of the game's own temporary names.
  static bool isTempName(const std::string& file);

  // Called after every write or copy that reached the folder. The browser build hands the
  // folder to the browser's own storage there, since the page's files live in memory.
  std::function<void()> onChanged;
  // How files and folders are flushed to disk; a seam for the tests that check both are.
  std::function<int(int fd)> sync;
  // How the folder is locked (flock's signature); a seam for file systems without locks.
  std::function<int(int fd, int operation)> lockCall;

 private:
  struct Target {
    int folder = -1;  // owned when it is not the storage's own folder
    bool ownFolder = true;
    std::string leaf;
  };
  bool targetOf(const std::string& name, Target* out);
  bool writeInto(const Target& t, const std::string& bytes);
  std::optional<std::string> keepCopyHere(const std::string& name, const std::string& suffix);
  void say(const std::string& line);

  std::string dir_;
  int dirFd_ = -1;
  std::string refusal_;
  std::map<std::string, std::string> memory_;  // the writes of a game that plays unsaved
  std::set<std::string> linkable_;
  std::set<std::string> said_;
  Log* log_ = nullptr;
  std::unique_ptr<FolderLock> lock_;
};

}  // namespace qm
