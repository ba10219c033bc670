#include "platform/file_storage.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <random>
#include <vector>

#include "platform/folder_lock.h"

namespace qm {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLockFile = ".lock";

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

// ".<leaf>.XXXXXX.tmp" with six random letters or digits: a name no player's file has, so
// that a clean-up after a crash removes only what the game made.
std::string tempNameFor(const std::string& leaf) {
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937_64 rng;
  thread_local pid_t seededFor = 0;
  if (seededFor != ::getpid()) {  // a forked child draws names of its own
    seededFor = ::getpid();
    rng.seed(std::random_device{}() ^ (std::uint64_t(seededFor) << 32));
  }
  std::string name = "." + leaf + ".";
  for (int i = 0; i < 6; ++i) name += kAlphabet[rng() % (sizeof kAlphabet - 1)];
  return name + ".tmp";
}

// Creates a temporary file for `leaf` in the folder, exclusively: never through a link or
// over anything already at the name.
int createTemp(int folder, const std::string& leaf, std::string* name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    *name = tempNameFor(leaf);
    int fd =
        ::openat(folder, name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Opens a regular file for reading without waiting on a FIFO or a device at its name. On
// failure *missing tells a file that is not there (or, not following links, a link) from one
// that cannot be read.
int openRegularAt(int folder, const char* name, bool followLinks, std::string* error, bool* missing,
                  struct stat* st) {
  *missing = false;
  const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW);
  int fd = ::openat(folder, name, flags);
  if (fd < 0) {
    // ENOENT is also a link that leads nowhere; ELOOP a link not to be followed.
    *missing = errno == ENOENT || (!followLinks && errno == ELOOP);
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

ReadResult readAt(int folder, const char* name, size_t maxBytes, bool followLinks,
                  struct stat* st) {
  ReadResult r;
  bool missing = false;
  int fd = openRegularAt(folder, name, followLinks, &r.error, &missing, st);
  if (fd < 0) {
    r.status = missing ? ReadStatus::Missing : ReadStatus::Unreadable;
    return r;
  }
  if (static_cast<unsigned long long>(st->st_size) > maxBytes) {
    ::close(fd);
    r.status = ReadStatus::TooLarge;
    return r;
  }
  std::string bytes;
  bytes.reserve(static_cast<size_t>(st->st_size));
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
    // Sizes can grow while being read (and /proc reports none); never take in more.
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

// What a link leads to, for the line that says why it is left alone.
std::string kindOf(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return "a folder";
  if (S_ISFIFO(st.st_mode)) return "a FIFO";
  if (S_ISSOCK(st.st_mode)) return "a socket";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
  if (!S_ISREG(st.st_mode)) return "not a regular file";
  if (st.st_uid != ::geteuid()) return "a file of another user";
  return {};
}

#ifndef __EMSCRIPTEN__
// Whether the player is the group's only member, as its primary group or a supplementary one:
// a private group, which Debian and Ubuntu give every user, and under whose umask of 002
// folders are made writable by their group. Debian's ssh allows its folder the same.
bool groupOfThePlayerAlone(gid_t gid) {
  static std::mutex passwordDatabase;  // getpwent walks one shared list
  std::lock_guard<std::mutex> hold(passwordDatabase);
  const struct group* gr = ::getgrgid(gid);
  if (!gr) return false;
  const std::string groupName = gr->gr_name ? gr->gr_name : "";
  std::vector<std::string> listed;
  for (char** m = gr->gr_mem; m && *m; ++m) listed.push_back(*m);
  int members = 0;
  ::setpwent();
  bool others = false;
  while (const struct passwd* pw = ::getpwent()) {
    if (pw->pw_gid != gid) continue;
    ++members;
    if (pw->pw_uid != ::geteuid()) others = true;
  }
  ::endpwent();
  const struct passwd* me = ::getpwuid(::geteuid());
  if (others || !me) return false;
  if (!listed.empty()) {
    ++members;
    if (listed.size() > 1 || listed[0] != me->pw_name) return false;
  }
  return members > 0;
}
#endif

// Why a folder may not hold the player's saves: empty when it may.
std::string folderProblem(int fd) {
#ifdef __EMSCRIPTEN__
  (void)fd;  // the page's own folder, in memory: no other users
  return {};
#else
  struct stat st;
  if (::fstat(fd, &st) != 0) return std::strerror(errno);
  if (st.st_uid != ::geteuid())
    return "it belongs to another user (uid " + std::to_string(st.st_uid) + ")";
  if ((st.st_mode & S_IWOTH) || ((st.st_mode & S_IWGRP) && !groupOfThePlayerAlone(st.st_gid)))
    return "other users can write to it";
  return {};
#endif
}

}  // namespace

ReadResult readRegularFile(const std::string& path, size_t maxBytes, bool followLinks) {
  struct stat st {};
  return readAt(AT_FDCWD, path.c_str(), maxBytes, followLinks, &st);
}

FileStorage::FileStorage(std::string dir, Create create)
    : sync([](int fd) { return ::fsync(fd); }),
      lockCall([](int fd, int operation) { return ::flock(fd, operation); }),
      dir_(std::move(dir)) {
  if (dir_.empty()) {
    refusal_ = "there is no folder to save in";
    return;
  }
  if (create == Create::Yes) {
    std::error_code ec;
    const fs::path parent = fs::path(dir_).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    ::mkdir(dir_.c_str(), 0700);
  }
  int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    refusal_ = std::string("it cannot be opened (") + std::strerror(errno) + ")";
    return;
  }
  refusal_ = folderProblem(fd);
  if (!refusal_.empty()) {
    ::close(fd);
    return;
  }
  dirFd_ = fd;
}

FileStorage::~FileStorage() {
  lock_.reset();
  if (dirFd_ >= 0) ::close(dirFd_);
}

void FileStorage::stopSaving(const std::string& why) {
  refusal_ = why;
  lock_.reset();
  if (dirFd_ >= 0) ::close(dirFd_);
  dirFd_ = -1;
}

void FileStorage::say(const std::string& line) {
  if (log_ && said_.insert(line).second) log_->line(line);
}

ReadResult FileStorage::readChecked(const std::string& name, size_t maxBytes) {
  if (dirFd_ < 0) {
    ReadResult r;
    auto kept = memory_.find(name);
    if (kept == memory_.end()) return r;
    if (kept->second.size() > maxBytes) {
      r.status = ReadStatus::TooLarge;
      return r;
    }
    r.status = ReadStatus::Ok;
    r.bytes = kept->second;
    return r;
  }
  const bool linkable = linkable_.count(name) != 0;
  struct stat entry {
  }, real{};
  const bool isLink = linkable &&
                      ::fstatat(dirFd_, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
                      S_ISLNK(entry.st_mode);
  // A link is looked at before it is opened: opening a device can have effects of its own.
  if (isLink && ::fstatat(dirFd_, name.c_str(), &real, 0) == 0 && !kindOf(real).empty()) {
    ReadResult r;
    r.status = ReadStatus::Unreadable;
    r.error = "it is a link to " + kindOf(real);
    say("saves: " + name + " is a link to " + kindOf(real) + "; it is left alone");
    return r;
  }
  struct stat st {};
  ReadResult r = readAt(dirFd_, name.c_str(), maxBytes, linkable, &st);
  if (r.status == ReadStatus::Ok && isLink && !kindOf(st).empty()) {
    // Swapped since it was looked at: never take in, nor later write over, what is not ours.
    r = ReadResult{};
    r.status = ReadStatus::Unreadable;
    r.error = "it is a link to " + kindOf(st);
  }
  return r;
}

bool FileStorage::targetOf(const std::string& name, Target* out) {
  out->folder = dirFd_;
  out->ownFolder = true;
  out->leaf = name;
  struct stat entry {};
  if (!linkable_.count(name) || ::fstatat(dirFd_, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISLNK(entry.st_mode))
    return true;  // the name itself, a link there replaced by a plain file

  // The end of the chain of links, and the folder that holds it.
  fs::path p = fs::path(dir_) / name;
  for (int hop = 0;; ++hop) {
    struct stat st;
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    std::error_code ec;
    fs::path next = fs::read_symlink(p, ec);
    if (ec || hop == 40) {
      say("saves: " + name + " is a loop of links; it is left alone and not saved");
      return false;
    }
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  const fs::path folder = p.parent_path().empty() ? fs::path(".") : p.parent_path();
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  struct stat real {};
  std::string kind;
  if (fd < 0 || ::fstatat(fd, p.filename().c_str(), &real, AT_SYMLINK_NOFOLLOW) != 0)
    kind = "nothing (" + p.string() + " is missing)";
  else
    kind = kindOf(real);
  if (!kind.empty()) {
    if (fd >= 0) ::close(fd);
    say("saves: " + name + " is a link to " + kind + "; it is left alone and not saved");
    return false;
  }
  out->folder = fd;
  out->ownFolder = false;
  out->leaf = p.filename().string();
  return true;
}

bool FileStorage::writeInto(const Target& t, const std::string& bytes) {
  std::string temp;
  int fd = createTemp(t.folder, t.leaf, &temp);
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes.data(), bytes.size()) && sync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok || ::renameat(t.folder, temp.c_str(), t.folder, t.leaf.c_str()) != 0) {
    ::unlinkat(t.folder, temp.c_str(), 0);
    return false;
  }
  // A rename is only durable once the folder that holds it is flushed too.
  sync(t.folder);
  return true;
}

bool FileStorage::write(const std::string& name, const std::string& bytes) {
  if (dirFd_ < 0) {
    memory_[name] = bytes;
    return true;
  }
  Target t;
  if (!targetOf(name, &t)) return false;
  const bool ok = writeInto(t, bytes);
  if (!t.ownFolder) ::close(t.folder);
  if (ok && onChanged) onChanged();
  return ok;
}

std::optional<std::string> FileStorage::keepCopy(const std::string& name,
                                                 const std::string& suffix) {
  std::optional<std::string> kept = keepCopyHere(name, suffix);
  if (kept && dirFd_ >= 0 && onChanged) onChanged();
  return kept;
}

std::optional<std::string> FileStorage::keepCopyHere(const std::string& name,
                                                     const std::string& suffix) {
  constexpr int kMaxCopies = 1000;
  auto copyName = [&](int n) { return name + suffix + (n ? "." + std::to_string(n) : ""); };
  if (dirFd_ < 0) {
    auto kept = memory_.find(name);
    if (kept == memory_.end()) return std::nullopt;
    for (int n = 0; n < kMaxCopies; ++n)
      if (memory_.emplace(copyName(n), kept->second).second) return copyName(n);
    return std::nullopt;
  }
  Target source;
  if (!targetOf(name, &source)) return std::nullopt;
  struct Closer {
    const Target& t;
    ~Closer() {
      if (!t.ownFolder) ::close(t.folder);
    }
  } closer{source};

  // A second name for the same bytes: nothing is copied, so it works on a full disk, and
  // link() never replaces what already has the name.
  struct stat src {};
  const bool known = ::fstatat(source.folder, source.leaf.c_str(), &src, AT_SYMLINK_NOFOLLOW) == 0;
  if (known && !S_ISREG(src.st_mode)) return std::nullopt;
  int n = 0;
  for (; n < kMaxCopies; ++n) {
    const std::string dest = copyName(n);
    if (::linkat(source.folder, source.leaf.c_str(), dirFd_, dest.c_str(), 0) == 0) {
      sync(dirFd_);
      return dest;
    }
    if (errno != EEXIST) break;
    // Already kept under this name (a start that could not save after keeping it).
    struct stat taken;
    if (known && ::fstatat(dirFd_, dest.c_str(), &taken, AT_SYMLINK_NOFOLLOW) == 0 &&
        taken.st_dev == src.st_dev && taken.st_ino == src.st_ino)
      return dest;
  }
  if (n == kMaxCopies) return std::nullopt;

  // No hard link possible (another file system, or one without links): copy the bytes into a
  // temporary file, flush it, then give it a free name.
  std::string error;
  bool missing = false;
  struct stat st {};
  int in = openRegularAt(source.folder, source.leaf.c_str(), false, &error, &missing, &st);
  if (in < 0) return std::nullopt;
  std::string temp;
  int out = createTemp(dirFd_, name + suffix, &temp);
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
  ok = sync(out) == 0 && ok;
  ok = ::close(out) == 0 && ok;
  for (; ok && n < kMaxCopies; ++n) {
    const std::string dest = copyName(n);
    if (::linkat(dirFd_, temp.c_str(), dirFd_, dest.c_str(), 0) == 0) {
      ::unlinkat(dirFd_, temp.c_str(), 0);
      sync(dirFd_);
      return dest;
    }
    if (errno == EEXIST) continue;
    // No links at all here. The folder's lock keeps every other writer away, so a rename to
    // a name that is free now cannot replace anything.
    struct stat taken;
    if (::fstatat(dirFd_, dest.c_str(), &taken, AT_SYMLINK_NOFOLLOW) == 0) continue;
    if (::renameat(dirFd_, temp.c_str(), dirFd_, dest.c_str()) == 0) {
      sync(dirFd_);
      return dest;
    }
    break;
  }
  ::unlinkat(dirFd_, temp.c_str(), 0);
  return std::nullopt;
}

int FileStorage::pruneCopies(const std::string& name, const std::string& suffix, int keep) {
  const std::string base = name + suffix;
  // The copy's number, or -1 when the file is not one of the copies ("<base>" or "<base>.N").
  auto numberOf = [&](const std::string& file) -> long {
    if (file.compare(0, base.size(), base) != 0) return -1;
    const std::string tail = file.substr(base.size());
    if (tail.empty()) return 0;
    if (tail.size() < 2 || tail.size() > 10 || tail[0] != '.' ||
        tail.find_first_not_of("0123456789", 1) != std::string::npos)
      return -1;
    return std::stol(tail.substr(1));
  };
  if (dirFd_ < 0) {
    std::vector<std::pair<long, std::string>> copies;
    for (const auto& kept : memory_)
      if (numberOf(kept.first) >= 0) copies.push_back({numberOf(kept.first), kept.first});
    std::sort(copies.begin(), copies.end());
    int removed = 0;
    for (size_t i = 0; i + static_cast<size_t>(std::max(keep, 0)) < copies.size(); ++i, ++removed)
      memory_.erase(copies[i].second);
    return removed;
  }
  struct Copy {
    struct timespec mtime;
    long number;
    std::string file;
  };
  std::vector<Copy> copies;
  std::error_code ec;
  for (auto it = fs::directory_iterator(dir_, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    const std::string file = it->path().filename().string();
    const long number = numberOf(file);
    if (number < 0) continue;
    struct stat st {};
    if (::fstatat(dirFd_, file.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
      continue;
    copies.push_back({st.st_mtim, number, file});
  }
  if (static_cast<int>(copies.size()) <= keep) return 0;
  std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) {
    if (a.mtime.tv_sec != b.mtime.tv_sec) return a.mtime.tv_sec < b.mtime.tv_sec;
    if (a.mtime.tv_nsec != b.mtime.tv_nsec) return a.mtime.tv_nsec < b.mtime.tv_nsec;
    return a.number < b.number;
  });
  int removed = 0;
  for (size_t i = 0; i + static_cast<size_t>(std::max(keep, 0)) < copies.size(); ++i)
    if (::unlinkat(dirFd_, copies[i].file.c_str(), 0) == 0) ++removed;
  if (removed) {
    sync(dirFd_);
    if (onChanged) onChanged();
  }
  return removed;
}

FileStorage::Lock FileStorage::lock() {
  if (lock_) return Lock::Held;
  FolderLock::Result result = FolderLock::Result::Unavailable;
  lock_ = FolderLock::take(dirFd_, kLockFile, lockCall, &result);
  switch (result) {
    case FolderLock::Result::Held:
      return Lock::Held;
    case FolderLock::Result::Busy:
      return Lock::Busy;
    case FolderLock::Result::Unavailable:
      break;
  }
  return Lock::Unavailable;
}

bool FileStorage::isTempName(const std::string& file) {
  // "." + at least one character + "." + six letters or digits + ".tmp"
  const size_t n = file.size();
  if (n < 13 || file[0] != '.' || file.compare(n - 4, 4, ".tmp") != 0 || file[n - 11] != '.')
    return false;
  for (size_t i = n - 10; i < n - 4; ++i)
    if (!std::isalnum(static_cast<unsigned char>(file[i]))) return false;
  return true;
}

void FileStorage::removeStaleTemps() {
  if (!lock_ || dirFd_ < 0) return;  // another game's save may be under way
  std::error_code ec;
  for (auto it = fs::directory_iterator(dir_, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    const std::string file = it->path().filename().string();
    if (!isTempName(file)) continue;
    struct stat st;
    if (::fstatat(dirFd_, file.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
      ::unlinkat(dirFd_, file.c_str(), 0);
  }
}

}  // namespace qm
