// The icons a Linux desktop shows for the game (menus, docks, software centres), at the
// sizes of the freedesktop hicolor theme. Each is the game's icon painted at that size, not a
// scaled picture, so the small ones stay sharp.
#include <string>

#include "tools/artgen/game_icon.h"
#include "tools/artgen/registry.h"

namespace art {

std::string desktopIconPath(int pixels) {
  const std::string n = std::to_string(pixels);
  return std::string(kDesktopIconRoot) + "hicolor/" + n + "x" + n + "/apps/" + kAppId + ".png";
}

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

Registrar icons([] {
  for (int px : kSizes) {
    picture(desktopIconPath(px), px, px, [px](cairo_t* cr) {
      cairo_scale(cr, px / kGameIconSize, px / kGameIconSize);
      gameIcon(cr);
    });
  }
});

}  // namespace
}  // namespace art
