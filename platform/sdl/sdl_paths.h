#pragma once
// What SDL knows of the machine: the executable's folder and the platform's name. (The save
// folder follows the XDG rules itself, platform/save_folder.h.)
#include <string>

namespace qm {
std::string sdlBasePath();  // with a trailing slash; empty when SDL cannot tell
std::string sdlPlatformName();
}  // namespace qm
