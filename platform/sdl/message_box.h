#pragma once
// A message in a window of its own, for what the player must hear before the game ends
// (another copy of the game already holds the documents folder). Needs no game window.
#include <string>

namespace qm {
// False when no message box can be shown (no display, or SDL's dummy video driver).
bool showMessageBox(const std::string& title, const std::string& text);
}  // namespace qm
