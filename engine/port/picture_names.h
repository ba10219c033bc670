#pragma once
// The two rules a picture's files follow, shared by the backends that load them and the art
// tool that draws them: the name of the double-size file, and the scales it is drawn at.
#include <string>

namespace qm {

// The double-size sibling of a picture: "@2x" before the extension
// ("assets/a/b.png" -> "assets/a/b@2x.png"); empty when the name has no extension.
inline std::string retinaName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return path.substr(0, dot) + "@2x" + path.substr(dot);
}

// Above this scale of the screen over the canvas a picture is drawn from its double-size file:
// scaled down, with linear filtering, between 1 and 2, so a window at 1.5x, 2x or a
// fullscreen 2.25x shows the art's own detail rather than the 1x file scaled up.
constexpr float kRetinaAboveScale = 1;
inline bool drawsRetina(float screenScale) {
  return screenScale > kRetinaAboveScale;
}

}  // namespace qm
