#pragma once
// Where the game keeps its saves on a Linux desktop: one folder under the XDG data directory,
// $XDG_DATA_HOME/quillmere, by default ~/.local/share/quillmere. Versions before kept them in
// <data directory>/Quillmere/Quillmere; a start that finds that folder moves it across.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/file_storage.h"

namespace qm {

// The XDG data directory from the values of XDG_DATA_HOME and HOME and the home folder in
// the password database (any may be null): XDG_DATA_HOME when it is an absolute path (a
// relative one is to be ignored), else HOME/.local/share, else the password database's
// home/.local/share; empty when none is usable. Never a shared folder such as /tmp.
std::string xdgDataHome(const char* xdgDataHomeValue, const char* homeValue,
                        const char* passwordHomeValue);
// The home folder the password database gives this user, or empty.
std::string passwordDatabaseHome();

struct SaveFolder {
  std::unique_ptr<FileStorage> storage;
  FileStorage::Lock lock = FileStorage::Lock::Unavailable;  // what storage->lock() said
  std::string note;  // one line for the log when an old folder was moved, or could not be
};

// The progress a save folder holds (its highest room opened), or nothing when it holds none.
using ProgressOf = std::function<std::optional<int>(const std::string& folder)>;

// Opens the save folder under dataHome and takes its lock, as one step under a lock on
// dataHome itself, so that games started together all see the same folder and exactly one
// plays. When dataHome/quillmere does not exist and the old dataHome/Quillmere/Quillmere
// does, the old one is renamed to the new name. When both hold progress, the one with the
// higher room is kept as dataHome/quillmere and the other becomes a dated copy beside it
// (quillmere.YYYY-MM-DD). An old folder that a game of an earlier version is playing on is
// left where it is (and played there when there is no new one). The old folder is never
// created.
SaveFolder openSaveFolder(const std::string& dataHome, const ProgressOf& progressOf);

}  // namespace qm
