#pragma once
// Folders the SDL platform knows: the app's private documents folder and the executable's.
#include <string>

namespace qm {
std::string sdlPrefPath();  // empty when SDL cannot tell
std::string sdlBasePath();
std::string sdlPlatformName();
}  // namespace qm
