#pragma once
// Where the game keeps its saves on a Linux desktop: one folder under the XDG data directory,
// $XDG_DATA_HOME/quillmere, by default ~/.local/share/quillmere. Versions before kept them in
// <data directory>/Quillmere/Quillmere; the first start that finds that folder, and no new one
// yet, moves it across whole.
#include <string>

namespace qm {

// The XDG data directory from the values of XDG_DATA_HOME and HOME (either may be null):
// XDG_DATA_HOME when it is an absolute path (a relative one is to be ignored), else
// HOME/.local/share; empty when neither is usable.
std::string xdgDataHome(const char* xdgDataHomeValue, const char* homeValue);

struct SaveFolder {
  std::string path;  // the folder the game keeps its files in
  std::string note;  // one line for the log when an old folder was moved, or could not be
};

// The save folder under dataHome. When dataHome/quillmere does not exist and the old
// dataHome/Quillmere/Quillmere does, the old one is renamed to the new name, under its own
// lock so that no game is using it meanwhile. When it cannot be moved (a game of an earlier
// version is playing on it, or the rename fails) the old folder is used as it is, so the
// player's progress is never left behind.
SaveFolder saveFolder(const std::string& dataHome);

}  // namespace qm
