/*
 * Finds the data directory, settles which of two possible save folders is played on, and opens and
 * locks that one. openSaveFolder does the settling while a ParentLock holds the data directory,
 * and that lock is let go only on return, after the chosen folder's own lock has been asked for.
 * Renames report through error codes, and a failed one leads to playing on in a folder that is
 * still there, with a note for the log.
 */
#include "platform/save_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <thread>

#include "platform/folder_lock.h"

namespace qm {

namespace fs = std::filesystem;

namespace {

// Held only while a start decides on its folder and locks it: a few milliseconds.
constexpr auto kParentLockWait = std::chrono::seconds(5);

std::string today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

// The first free name of folder.DATE, folder.DATE.2, folder.DATE.3 and so on. symlink_status does
// not follow links, so a dangling link also counts as taken.
fs::path freeDatedName(const fs::path& folder) {
  const std::string base = folder.string() + "." + today();
  std::error_code ec;
  fs::path name = base;
  for (int n = 2; fs::symlink_status(name, ec).type() != fs::file_type::not_found; ++n)
    name = base + "." + std::to_string(n);
  return name;
}

std::string roomText(const std::optional<int>& progress) {
  return progress ? "room " + std::to_string(*progress) : "no progress";
}

// The lock on dataHome that makes deciding on a folder and locking it one step.
struct ParentLock {
  int fd = -1;
  std::unique_ptr<FolderLock> lock;
  explicit ParentLock(const fs::path& root) {
    fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const auto until = std::chrono::steady_clock::now() + kParentLockWait;
    FolderLock::Result r = FolderLock::Result::Busy;
    // Only Busy is worth another try: a failed open or Unavailable ends the loop at once and
    // leaves lock null.
    while (fd >= 0 && !lock && r == FolderLock::Result::Busy &&
           std::chrono::steady_clock::now() < until) {
      lock = FolderLock::take(
          fd, ".quillmere.lock", [](int f, int op) { return ::flock(f, op); }, &r);
      if (!lock && r == FolderLock::Result::Busy)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  ~ParentLock() {
    // Before the close, because the lock's destructor still works through fd.
    lock.reset();
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::string xdgDataHome(const char* xdgDataHomeValue, const char* homeValue,
                        const char* passwordHomeValue) {
  if (xdgDataHomeValue && xdgDataHomeValue[0] == '/') return xdgDataHomeValue;
  // With XDG_DATA_HOME "data" and HOME "/home/u" the result is "/home/u/.local/share": the
  // relative value is passed over.
  for (const char* home : {homeValue, passwordHomeValue})
    if (home && home[0] == '/') return (fs::path(home) / ".local/share").string();
  return {};
}

std::string passwordDatabaseHome() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when it has no limit to name, hence the fallback size. The entry's strings
  // live in this buffer, so the result is copied out before it goes.
  std::string buffer(size > 0 ? size_t(size) : 16384, '\0');
  struct passwd entry {};
  struct passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
      !found->pw_dir)
    return {};
  return found->pw_dir;
}

SaveFolder openSaveFolder(const std::string& dataHome, const ProgressOf& progressOf) {
  const fs::path root(dataHome);
  const fs::path now = root / "quillmere";
  const fs::path oldParent = root / "Quillmere";
  const fs::path old = oldParent / "Quillmere";
  std::error_code ec;
  fs::create_directories(root, ec);
  ParentLock parent(root);

  SaveFolder out;
  fs::path use = now;
  auto create = FileStorage::Create::Yes;
  if (fs::is_directory(old, ec)) {
    auto oldStorage = std::make_unique<FileStorage>(old.string(), FileStorage::Create::No);
    const bool nowExists = fs::is_directory(now, ec);
    if (oldStorage->lock() == FileStorage::Lock::Busy) {
      // A game of an earlier version plays on it: it stays where it is.
      if (nowExists) {
        out.note = "saves: " + old.string() + " is in use by another game; it is compared with " +
                   now.string() + " at a later start";
      } else {
        // The new name does not exist yet, and opening it now would start a second folder beside
        // the one in use.
        use = old;
        create = FileStorage::Create::No;
        out.note = "saves: " + old.string() +
                   " is in use by another game; it stays there and is moved to " + now.string() +
                   " at a later start";
      }
    } else if (!nowExists) {
      fs::rename(old, now, ec);
      if (ec) {
        use = old;
        create = FileStorage::Create::No;
        out.note = "saves: cannot move " + old.string() + " to " + now.string() + " (" +
                   ec.message() + "); playing on in the old folder";
      } else {
        out.note = "saves: moved " + old.string() + " to " + now.string();
      }
    } else {
      const std::optional<int> oldProgress = progressOf(old.string());
      const std::optional<int> nowProgress = progressOf(now.string());
      // An old folder without progress is left alone, and the new one is used with no note.
      if (oldProgress) {
        // A tie keeps the new folder. With old at room 12 and new at 7, the new one becomes the
        // dated copy and the old one takes its name; at 7 and 7 the old one becomes the copy.
        const bool oldWins = !nowProgress || *oldProgress > *nowProgress;
        const fs::path loser = oldWins ? now : old;
        const fs::path copy = freeDatedName(now);
        // The loser goes first: a folder cannot be renamed onto one that still holds files.
        fs::rename(loser, copy, ec);
        if (!ec && oldWins) fs::rename(old, now, ec);
        if (ec) {
          out.note = "saves: both " + old.string() + " and " + now.string() +
                     " hold progress, and they cannot be sorted (" + ec.message() +
                     "); playing on in " + now.string();
          // The second rename failed after the first had emptied the name, so the copy goes back.
          // The note is built before this, while ec still holds the first error.
          if (oldWins && !fs::exists(now)) fs::rename(copy, now, ec);
        } else {
          out.note = "saves: both " + old.string() + " (" + roomText(oldProgress) + ") and " +
                     now.string() + " (" + roomText(nowProgress) + ") held progress; kept " +
                     roomText(oldWins ? oldProgress : nowProgress) + " as " + now.string() +
                     ", the other is now " + copy.string();
        }
      }
    }
    oldStorage.reset();  // its lock must not stand in the way of the folder's own
    // remove takes away only an empty directory; with anything else inside it fails into ec, which
    // is not looked at.
    if (!fs::exists(old, ec)) fs::remove(oldParent, ec);  // only when nothing else was kept there
  }
  out.storage = std::make_unique<FileStorage>(use.string(), create);
  // A storage that gives a refusal is not asked for its lock and is reported as Unavailable.
  out.lock = out.storage->refusal().empty() ? out.storage->lock() : FileStorage::Lock::Unavailable;
  return out;
}

}  // namespace qm
