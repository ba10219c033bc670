#include "platform/file_storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace qm {

namespace fs = std::filesystem;

namespace {

bool writeAll(int fd, const char* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// A rename is only durable once the folder that holds it is flushed too.
void fsyncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Creates `path` for writing, exclusively: whatever already sits at the name (a temporary
// file left by a crash, or a link planted there) is unlinked, never followed, and the
// creation is tried once more.
int createExclusive(const fs::path& path) {
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(path.c_str(), flags, 0644);
  if (fd < 0 && errno == EEXIST && ::unlink(path.c_str()) == 0)
    fd = ::open(path.c_str(), flags, 0644);
  return fd;
}

// Opens a regular file for reading without waiting on a FIFO planted at its name. On failure
// *missing tells a file that is not there from one that cannot be read.
int openRegular(const fs::path& path, std::string* error, bool* missing = nullptr,
                struct stat* st = nullptr) {
  struct stat own {};
  if (!st) st = &own;
  if (missing) *missing = false;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    if (missing) *missing = errno == ENOENT;  // also a link that leads nowhere
    *error = std::strerror(errno);
    return -1;
  }
  if (::fstat(fd, st) != 0) {
    *error = std::strerror(errno);
    ::close(fd);
    return -1;
  }
  if (!S_ISREG(st->st_mode)) {
    *error = S_ISDIR(st->st_mode) ? "it is a folder" : "it is not a regular file";
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

FileStorage::FileStorage(std::string dir) : dir_(std::move(dir)) {
  std::error_code ec;
  fs::create_directories(dir_, ec);
}

FileStorage::~FileStorage() {
  if (lockFd_ >= 0) ::close(lockFd_);  // closing the folder releases its lock
}

fs::path FileStorage::resolve(const std::string& name) const {
  fs::path p = fs::path(dir_) / name;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st;
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    std::error_code ec;
    fs::path next = fs::read_symlink(p, ec);
    if (ec) return p;
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  return fs::path(dir_) / name;  // a loop of links: the name itself is replaced
}

ReadResult FileStorage::readChecked(const std::string& name, size_t maxBytes) {
  ReadResult r;
  fs::path path = fs::path(dir_) / name;
  struct stat st {};
  bool missing = false;
  int fd = openRegular(path, &r.error, &missing, &st);
  if (fd < 0) {
    r.status = missing ? ReadStatus::Missing : ReadStatus::Unreadable;
    return r;
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    ::close(fd);
    r.status = ReadStatus::TooLarge;
    return r;
  }
  std::string bytes;
  bytes.reserve(static_cast<size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      r.status = ReadStatus::Unreadable;
      r.error = std::strerror(errno);
      ::close(fd);
      return r;
    }
    if (n == 0) break;
    // Sizes can grow while being read; never take in more than the limit.
    if (bytes.size() + static_cast<size_t>(n) > maxBytes) {
      ::close(fd);
      r.status = ReadStatus::TooLarge;
      return r;
    }
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  r.status = ReadStatus::Ok;
  r.bytes = std::move(bytes);
  return r;
}

bool FileStorage::write(const std::string& name, const std::string& bytes) {
  fs::path target = resolve(name);
  fs::path temp = target;
  temp += kTempSuffix;
  int fd = createExclusive(temp);
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok || ::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  fsyncFolder(target.parent_path());
  if (onChanged) onChanged();
  return true;
}

std::optional<std::string> FileStorage::keepCopy(const std::string& name,
                                                 const std::string& suffix) {
  std::optional<std::string> kept = keepCopyHere(name, suffix);
  if (kept && onChanged) onChanged();
  return kept;
}

std::optional<std::string> FileStorage::keepCopyHere(const std::string& name,
                                                     const std::string& suffix) {
  constexpr int kMaxCopies = 1000;
  auto copyName = [&](int n) { return name + suffix + (n ? "." + std::to_string(n) : ""); };
  fs::path source = resolve(name);
  const fs::path folder(dir_);

  // A second name for the same bytes: nothing is copied, so it works on a full disk, and
  // link() never replaces what already has the name.
  struct stat src {};
  const bool known = ::stat(source.c_str(), &src) == 0;
  int n = 0;
  for (; n < kMaxCopies; ++n) {
    const fs::path dest = folder / copyName(n);
    if (::link(source.c_str(), dest.c_str()) == 0) {
      fsyncFolder(folder);
      return copyName(n);
    }
    if (errno != EEXIST) break;
    // Already kept under this name (a start that could not save after keeping it).
    struct stat taken;
    if (known && ::lstat(dest.c_str(), &taken) == 0 && taken.st_dev == src.st_dev &&
        taken.st_ino == src.st_ino)
      return copyName(n);
  }
  if (n == kMaxCopies) return std::nullopt;

  // No hard link possible (another file system, or one without links): copy the bytes into a
  // temporary file, flush it, then give it a free name.
  std::string error;
  int in = openRegular(source, &error);
  if (in < 0) return std::nullopt;
  fs::path temp = folder / (name + suffix + kTempSuffix);
  int out = createExclusive(temp);
  if (out < 0) {
    ::close(in);
    return std::nullopt;
  }
  bool ok = true;
  char buffer[65536];
  for (;;) {
    ssize_t got = ::read(in, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ok = false;
    if (got <= 0) break;
    if (!writeAll(out, buffer, static_cast<size_t>(got))) {
      ok = false;
      break;
    }
  }
  ::close(in);
  ok = ::fsync(out) == 0 && ok;
  ok = ::close(out) == 0 && ok;
  for (; ok && n < kMaxCopies; ++n) {
    fs::path dest = folder / copyName(n);
    if (::link(temp.c_str(), dest.c_str()) == 0) {
      ::unlink(temp.c_str());
      fsyncFolder(folder);
      return copyName(n);
    }
    if (errno == EEXIST) continue;
    // No links at all here. The folder's lock keeps every other writer away, so a rename to
    // a name that is free now cannot replace anything.
    struct stat taken;
    if (::lstat(dest.c_str(), &taken) == 0) continue;
    if (::rename(temp.c_str(), dest.c_str()) == 0) {
      fsyncFolder(folder);
      return copyName(n);
    }
    break;
  }
  ::unlink(temp.c_str());
  return std::nullopt;
}

FileStorage::Lock FileStorage::lock() {
  if (lockFd_ >= 0) return Lock::Held;
  int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Lock::Unavailable;
  // flock, not fcntl: its lock belongs to this open folder, so two storages in one process
  // exclude each other as two processes do.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int e = errno;
    ::close(fd);
    return e == EWOULDBLOCK ? Lock::Busy : Lock::Unavailable;
  }
  lockFd_ = fd;
  return Lock::Held;
}

int FileStorage::pruneCopies(const std::string& name, const std::string& suffix, int keep) {
  const std::string base = name + suffix;
  struct Copy {
    struct timespec mtime;
    long number;
    fs::path path;
  };
  std::vector<Copy> copies;
  std::error_code ec;
  for (auto it = fs::directory_iterator(dir_, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    const std::string file = it->path().filename().string();
    if (file.compare(0, base.size(), base) != 0) continue;
    const std::string tail = file.substr(base.size());
    long number = 0;
    if (!tail.empty()) {
      if (tail.size() < 2 || tail.size() > 10 || tail[0] != '.' ||
          tail.find_first_not_of("0123456789", 1) != std::string::npos)
        continue;
      number = std::stol(tail.substr(1));
    }
    struct stat st {};
    if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    copies.push_back({st.st_mtim, number, it->path()});
  }
  if (static_cast<int>(copies.size()) <= keep) return 0;
  std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) {
    if (a.mtime.tv_sec != b.mtime.tv_sec) return a.mtime.tv_sec < b.mtime.tv_sec;
    if (a.mtime.tv_nsec != b.mtime.tv_nsec) return a.mtime.tv_nsec < b.mtime.tv_nsec;
    return a.number < b.number;
  });
  int removed = 0;
  for (size_t i = 0; i + static_cast<size_t>(std::max(keep, 0)) < copies.size(); ++i)
    if (::unlink(copies[i].path.c_str()) == 0) ++removed;
  if (removed) {
    fsyncFolder(fs::path(dir_));
    if (onChanged) onChanged();
  }
  return removed;
}

void FileStorage::removeStaleTemps() {
  std::error_code ec;
  const std::string suffix = kTempSuffix;
  for (auto it = fs::directory_iterator(dir_, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    const std::string file = it->path().filename().string();
    if (file.size() <= suffix.size() ||
        file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    auto type = it->symlink_status(ec).type();
    if (type == fs::file_type::regular || type == fs::file_type::symlink)
      ::unlink(it->path().c_str());
  }
}

}  // namespace qm
