// Room 45: a study with a high shelf on the left wall. On the shelf stand three painted tiles,
// left to right a goldfish, a bird and a flower; the zoom view shows them up close. The
// console under the shelf has three empty rounded frames, the shape of the tiles: the panel
// steps each frame through the same three tiles (1.png, 2.png, 3.png), and the shelf's order
// opens the door.
#include <cmath>
#include <tuple>

#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/multi_view_art.h"

namespace {

using namespace art::kit;
using namespace art::multiview;

constexpr int kRoom = 45;
const Colour kWall = rgb(0x3F5C66);  // deep blue-grey panels
// The door on the right, its open leaf swinging left and stopping short of the console.
constexpr double kDoorX = 244, kDoorY = 92, kDoorW = 72, kDoorH = 178;

void circlePath(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  Saved s(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  circlePath(cr, 0, 0, 1);
}

// The three icons, drawn in a 50 x 50 box.
void goldfish(cairo_t* cr) {
  cairo_move_to(cr, 33, 25);
  cairo_line_to(cr, 45, 15);
  cairo_curve_to(cr, 42, 22, 42, 28, 45, 35);
  cairo_close_path(cr);
  fillOutline(cr, rgb(0xE8762C), rgb(0x8A3A10), 1.4);
  ellipsePath(cr, 22, 25, 14, 9.5);
  fillOutline(cr, rgb(0xF59A3A), rgb(0x8A3A10), 1.6);
  cairo_move_to(cr, 18, 16.5);
  cairo_curve_to(cr, 22, 10, 28, 11, 30, 17);
  fillOutline(cr, rgb(0xE8762C), rgb(0x8A3A10), 1.2);
  circlePath(cr, 14, 23, 2.2);
  set(cr, pal::ink);
  cairo_fill(cr);
  for (const auto& [bx, by, r] : {std::tuple{8.0, 15.0, 2.0}, {10.5, 8.5, 1.4}}) {
    circlePath(cr, bx, by, r);
    set(cr, pal::white);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  }
}

void bird(cairo_t* cr) {
  const Colour body = rgb(0x2E6FC0), dark = rgb(0x173A66);
  // Tail, body, head, beak, wing, eye.
  cairo_move_to(cr, 12, 30);
  cairo_line_to(cr, 3, 36);
  cairo_line_to(cr, 6, 26);
  cairo_close_path(cr);
  fillOutline(cr, body, dark, 1.2);
  ellipsePath(cr, 23, 29, 13, 9);
  fillOutline(cr, body, dark, 1.6);
  circlePath(cr, 34, 19, 7);
  fillOutline(cr, body, dark, 1.6);
  cairo_move_to(cr, 40, 17);
  cairo_line_to(cr, 47, 20);
  cairo_line_to(cr, 40, 22);
  cairo_close_path(cr);
  fillOutline(cr, rgb(0xF2B233), rgb(0x9A5A16), 1);
  cairo_move_to(cr, 15, 27);
  cairo_curve_to(cr, 20, 20, 28, 22, 30, 28);
  cairo_curve_to(cr, 25, 32, 19, 32, 15, 27);
  fillOutline(cr, lighter(body, 0.3), dark, 1.1);
  circlePath(cr, 35.5, 17.5, 1.6);
  set(cr, pal::white);
  cairo_fill(cr);
  // Legs.
  cairo_move_to(cr, 21, 37);
  cairo_line_to(cr, 20, 43);
  cairo_move_to(cr, 26, 37);
  cairo_line_to(cr, 26, 43);
  set(cr, dark);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

void flower(cairo_t* cr) {
  cairo_move_to(cr, 25, 26);
  cairo_curve_to(cr, 24, 34, 26, 40, 25, 46);
  set(cr, rgb(0x3E7A2E));
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  cairo_move_to(cr, 25, 40);
  cairo_curve_to(cr, 30, 34, 37, 35, 38, 37);
  cairo_curve_to(cr, 34, 42, 29, 42, 25, 40);
  fillOutline(cr, rgb(0x5FA347), rgb(0x2E5A22), 1);
  for (int i = 0; i < 5; ++i) {
    const double a = -kPi / 2 + i * 2 * kPi / 5;
    ellipsePath(cr, 25 + std::cos(a) * 8, 19 + std::sin(a) * 8, 6.5, 6.5);
    fillOutline(cr, rgb(0xE46A9A), rgb(0x8E2F57), 1.2);
  }
  circlePath(cr, 25, 19, 5);
  fillOutline(cr, rgb(0xF6C938), rgb(0x9A7412), 1.2);
}

// Tile `index` (0 fish, 1 bird, 2 flower): a rounded glazed square of side s at (x, y).
void tile(cairo_t* cr, int index, double x, double y, double s) {
  const Colour grounds[] = {rgb(0xBFE3EE), rgb(0xF4E6B8), rgb(0xCDE7C0)};
  Saved sv(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s / 50, s / 50);
  roundedRect(cr, 1, 1, 48, 48, 10);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 50);
  addStop(g, 0, lighter(grounds[index], 0.2));
  addStop(g, 1, grounds[index]);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set(cr, rgb(0x3A2E28));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  switch (index) {
    case 0:
      goldfish(cr);
      break;
    case 1:
      bird(cr);
      break;
    default:
      flower(cr);
      break;
  }
  gloss(cr, 3, 3, 44, 20, 8, 0.22);
}

// The shelf with the three tiles standing on it, tiles of side s from x0 at `step`.
void tileShelf(cairo_t* cr, double x, double shelfY, double w, double x0, double step, double s) {
  for (int i = 0; i < 3; ++i) {
    const double tx = x0 + i * step;
    softShadow(cr, tx, shelfY - s, s, s, s * 0.2, s * 0.08, 0.4, s * 0.04, s * 0.06);
    tile(cr, i, tx, shelfY - s, s);
  }
  shelf(cr, x, shelfY, w, pal::walnut);
}

void mainView(cairo_t* cr, bool open) {
  roomShell(cr, kWall, WallPattern::WoodPanels, FloorKind::Planks, pal::honey);
  {
    ScreenCoords sc(cr);
    rug(cr, 150, 304, 110, 18, pal::plum);
    door(cr, kDoorX, kDoorY, kDoorW, kDoorH, DoorStyle::Glass, open, pal::walnut);
    // The high shelf fills what opens the zoom view.
    const Hit z = leadsTo(kRoom, 0, 1);
    tileShelf(cr, z.x1 + 12, z.y2 - 22, z.x2 - z.x1 - 24, z.x1 + 34, 50, 32);
    // The console, inside its rectangle and clear of the open leaf.
    const Hit c = runs(kRoom, 0, game::Action::OpenPanel);
    panelConsole(cr, Hit{c.x1 + 4, c.x2 - 12, c.y1 + 6, c.y2 - 4}, 3, true, "", {}, lockFor(open));
    plant(cr, 40, 272, 70);
    hangingLamp(cr, 120, 18, 40, true);
    lightGlow(cr, 120, 38, 160, pal::candle, 0.16);
  }
  roomFinish(cr);
}

void zoomView(cairo_t* cr) {
  roomShell(cr, kWall, WallPattern::WoodPanels, FloorKind::Planks, pal::honey, roomY(330));
  {
    ScreenCoords sc(cr);
    lightGlow(cr, 160, 120, 220, pal::candle, 0.22);
    tileShelf(cr, 6, 236, 308, 22, 98, 80);
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::picture(viewPath(kRoom, 0), kRoomW, kRoomH, [](cairo_t* cr) { mainView(cr, false); });
  art::picture(viewPath(kRoom, 1), kRoomW, kRoomH, zoomView);
  art::picture(exitViewPath(kRoom), kRoomW, kRoomH, [](cairo_t* cr) { mainView(cr, true); });
  const game::PanelItem& slot = row(kRoom).panel().items.at(0);
  for (int i = 0; i < 3; ++i)
    art::picture(roomPath(kRoom, slot.pictures.at(i)), 50, 50,
                 [i](cairo_t* cr) { tile(cr, i, 0, 0, 50); });
});

}  // namespace
