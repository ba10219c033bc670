#include "platform/save_folder.h"

#include <filesystem>
#include <system_error>

#include "platform/file_storage.h"

namespace qm {

namespace fs = std::filesystem;

std::string xdgDataHome(const char* xdgDataHomeValue, const char* homeValue) {
  if (xdgDataHomeValue && xdgDataHomeValue[0] == '/') return xdgDataHomeValue;
  if (homeValue && homeValue[0] == '/') return (fs::path(homeValue) / ".local/share").string();
  return {};
}

SaveFolder saveFolder(const std::string& dataHome) {
  const fs::path root(dataHome);
  const fs::path now = root / "quillmere";
  const fs::path oldParent = root / "Quillmere";
  const fs::path old = oldParent / "Quillmere";
  std::error_code ec;
  if (fs::exists(now, ec) || !fs::is_directory(old, ec)) return {now.string(), ""};

  // The old folder's own lock: a game of an earlier version that still plays on it keeps it
  // where it is.
  FileStorage oldStorage(old.string());
  if (oldStorage.lock() == FileStorage::Lock::Busy)
    return {old.string(), "saves: " + old.string() +
                              " is in use by another game; it stays there and is moved to " +
                              now.string() + " at a later start"};
  fs::rename(old, now, ec);
  if (ec)
    return {old.string(), "saves: cannot move " + old.string() + " to " + now.string() + " (" +
                              ec.message() + "); playing on in the old folder"};
  fs::remove(oldParent, ec);  // only when nothing else was kept there
  return {now.string(), "saves: moved " + old.string() + " to " + now.string()};
}

}  // namespace qm
