#pragma once
// The game's own icon, drawn on a kGameIconSize square in painter units: the window's icon in
// assets/ and the desktop's icons at every size come from this one painter.
#include <cairo.h>

#include <string>

namespace art {

constexpr double kGameIconSize = 64;
void gameIcon(cairo_t* cr);

// The desktop's name for the game: its icons, its desktop entry and its AppStream id.
constexpr const char* kAppId = "com.quillmere.roomescape";
// Where the desktop icons go, relative to the output root: the freedesktop hicolor layout,
// written once at their own size (no @2x sibling) and not part of the game's asset tree.
constexpr const char* kDesktopIconRoot = "icons/";
std::string desktopIconPath(int pixels);
// The web page's icons, beside them in icons/web/ ("icon-192.png", "icon-maskable-512.png").
std::string webIconPath(const std::string& name, int pixels);

}  // namespace art
