#include "platform/folder_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>

#include "platform/file_storage.h"

namespace qm {

namespace {

// The start time of a process, in clock ticks since boot (field 22 of /proc/PID/stat): with
// the pid it names one process, never a later one that reuses the pid.
std::string startTimeOf(long pid) {
  ReadResult r = readRegularFile("/proc/" + std::to_string(pid) + "/stat", kSmallFileBytes, true);
  if (r.status != ReadStatus::Ok) return {};
  const size_t paren = r.bytes.rfind(')');  // the command name may hold spaces and brackets
  if (paren == std::string::npos) return {};
  std::istringstream fields(r.bytes.substr(paren + 1));
  std::string field;
  for (int i = 3; i <= 22 && fields >> field; ++i)
    if (i == 22) return field;
  return {};
}

std::string machineName() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return "unknown";
  return name;
}

// No locks on this file system at all, as opposed to a lock someone holds.
bool locksMissing(int e) {
  return e == ENOLCK || e == EOPNOTSUPP || e == ENOSYS || e == EINVAL;
}

}  // namespace

std::string FolderLock::ownText() {
  const long pid = long(::getpid());
  return std::to_string(pid) + " " + startTimeOf(pid) + " " + machineName() + "\n";
}

bool FolderLock::holderAlive(const std::string& text) {
  std::istringstream in(text);
  long pid = 0;
  std::string start, machine;
  if (!(in >> pid >> start >> machine) || pid <= 0) return true;  // not ours to judge
  if (machine != machineName()) return true;                      // cannot be checked here
  if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH) return false;
  return startTimeOf(pid) == start;
}

FolderLock::FolderLock(int dirFd, int flockFd, std::string fileName, long long inode)
    : dirFd_(dirFd), flockFd_(flockFd), fileName_(std::move(fileName)), inode_(inode) {}

FolderLock::~FolderLock() {
  if (flockFd_ >= 0) ::flock(flockFd_, LOCK_UN);
  if (!fileName_.empty()) {
    // Only the file this lock made: a stale-lock takeover may have replaced it meanwhile.
    struct stat st;
    if (::fstatat(dirFd_, fileName_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        (long long)st.st_ino == inode_)
      ::unlinkat(dirFd_, fileName_.c_str(), 0);
  }
}

std::unique_ptr<FolderLock> FolderLock::take(int dirFd, const std::string& fileName,
                                             const std::function<int(int, int)>& lockCall,
                                             Result* result) {
  *result = Result::Unavailable;
  if (dirFd < 0) return nullptr;
  if (lockCall(dirFd, LOCK_EX | LOCK_NB) == 0) {
    *result = Result::Held;
    return std::unique_ptr<FolderLock>(new FolderLock(dirFd, dirFd, "", 0));
  }
  if (errno == EWOULDBLOCK) {
    *result = Result::Busy;
    return nullptr;
  }
  if (!locksMissing(errno)) return nullptr;

  // The stand-in: a file that only one game can create. One left by a game that is gone is
  // moved aside under a temporary name and dropped, once, if it is still the file judged.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::openat(dirFd, fileName.c_str(), flags, 0600);
    if (fd >= 0) {
      const std::string text = ownText();
      const bool wrote = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
      struct stat st {};
      ::fstat(fd, &st);
      ::close(fd);
      if (!wrote) {
        ::unlinkat(dirFd, fileName.c_str(), 0);
        return nullptr;
      }
      *result = Result::Held;
      return std::unique_ptr<FolderLock>(new FolderLock(dirFd, -1, fileName, (long long)st.st_ino));
    }
    if (errno != EEXIST) return nullptr;
    fd = ::openat(dirFd, fileName.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat held {};
    if (fd < 0 || ::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
      if (fd >= 0) ::close(fd);
      *result = Result::Busy;  // something else has the name: assume the worst
      return nullptr;
    }
    char buffer[256];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    const std::string text(buffer, size_t(n > 0 ? n : 0));
    // A file cut short by a crash right after its creation is stale once it is old enough
    // that no game can still be writing it.
    const bool empty = text.find('\n') == std::string::npos;
    const bool stale = empty ? ::time(nullptr) - held.st_mtime > 10 : !holderAlive(text);
    if (!stale || attempt > 0) {
      *result = Result::Busy;
      return nullptr;
    }
    const std::string aside = "." + fileName + ".stale" + std::to_string(::getpid()) + ".tmp";
    if (::renameat(dirFd, fileName.c_str(), dirFd, aside.c_str()) != 0) continue;
    struct stat moved {};
    if (::fstatat(dirFd, aside.c_str(), &moved, AT_SYMLINK_NOFOLLOW) == 0 &&
        moved.st_ino != held.st_ino) {
      // Another game took it over in the meantime: its fresh lock goes back.
#ifdef RENAME_NOREPLACE
      ::renameat2(dirFd, aside.c_str(), dirFd, fileName.c_str(), RENAME_NOREPLACE);
#endif
      *result = Result::Busy;
      return nullptr;
    }
    ::unlinkat(dirFd, aside.c_str(), 0);
  }
  *result = Result::Busy;
  return nullptr;
}

}  // namespace qm
