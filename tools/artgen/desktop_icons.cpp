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

std::string webIconPath(const std::string& name, int pixels) {
  return std::string(kDesktopIconRoot) + "web/" + name + "-" + std::to_string(pixels) + ".png";
}

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

void iconAt(cairo_t* cr, int px) {
  cairo_scale(cr, px / kGameIconSize, px / kGameIconSize);
  gameIcon(cr);
}

Registrar icons([] {
  for (int px : kSizes) picture(desktopIconPath(px), px, px, [px](cairo_t* cr) { iconAt(cr, px); });
  // The browser build's icons (web/manifest.webmanifest), for a phone's home screen. Phones
  // crop a maskable icon to their own shape, keeping only the middle 80% for sure: there the
  // icon sits inside that part, on black to the edges.
  // The 32-pixel one is the tab's icon: the browser fetches it with the page, over the same
  // line as the first screen, so it is the smallest that looks right there.
  for (int px : {32, 192, 512})
    picture(webIconPath("icon", px), px, px, [px](cairo_t* cr) { iconAt(cr, px); });
  picture(webIconPath("icon-maskable", 512), 512, 512, [](cairo_t* cr) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_translate(cr, 512 * 0.12, 512 * 0.12);
    iconAt(cr, int(512 * 0.76));
  });
});

}  // namespace
}  // namespace art
