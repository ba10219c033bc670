#pragma once
// One game per folder. The lock is the folder's own flock, which needs no file and goes with
// the process however it ends. Where the file system has no locks (a network share answers
// ENOLCK), a lock file made with O_EXCL stands in: it holds the holder's pid, its start time
// and the machine's name, so that one left by a game that crashed is recognised as stale and
// taken over; one from another machine cannot be checked and counts as held.
#include <functional>
#include <memory>
#include <string>

namespace qm {

class FolderLock {
 public:
  enum class Result { Held, Busy, Unavailable };
  // Locks the open folder `dirFd` (which must stay open as long as the lock); `fileName` is
  // the lock file's name in it, used only without working locks. `lockCall` is flock.
  static std::unique_ptr<FolderLock> take(int dirFd, const std::string& fileName,
                                          const std::function<int(int, int)>& lockCall,
                                          Result* result);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Whether the lock is the stand-in file rather than the folder's own lock.
  bool byFile() const { return !fileName_.empty(); }

  // What a lock file holds for this process ("pid start machine"), and whether a file with
  // that text belongs to a game still running on this machine.
  static std::string ownText();
  static bool holderAlive(const std::string& text);

 private:
  FolderLock(int dirFd, int flockFd, std::string fileName, long long inode);
  int dirFd_;
  int flockFd_;  // the folder's fd that carries the flock, or -1
  std::string fileName_;
  long long inode_ = 0;
};

}  // namespace qm
