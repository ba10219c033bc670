// Room 40: a cottage kitchen. Four tiles drop onto the hooks of a brass rail: a
// steaming cup of tea, an ice-cream cone, a snowman and an ice cube. The copper pot on the
// fire (left) has a flame on its sign, the ice chest (right) a snowflake: the hot tea goes
// left, the three cold things go right. The door stands in the right-hand corner.
#include <array>
#include <cmath>

#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/sorting/sorting_art.h"

namespace {

using namespace art::kit;
using art::paint::fillWith;
using art::paint::kPi;
using art::paint::rad;
using art::sorting::circle;
using art::sorting::strokeWith;

const Colour kIce = {0.74, 0.90, 0.98};
const Colour kIceLine = {0.22, 0.45, 0.66};
const Colour kFlame = {0.98, 0.52, 0.12};

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  circle(cr, 0, 0, 1);
  cairo_restore(cr);
}

// One flame tongue standing on (cx, baseY), h tall.
void flame(cairo_t* cr, double cx, double baseY, double h, double w) {
  auto tongue = [&](double k) {
    const double fh = h * k, fw = w * k;
    cairo_move_to(cr, cx, baseY - fh);
    cairo_curve_to(cr, cx + fw * 0.2, baseY - fh * 0.7, cx + fw * 0.55, baseY - fh * 0.5,
                   cx + fw * 0.45, baseY - fh * 0.2);
    cairo_curve_to(cr, cx + fw * 0.4, baseY, cx - fw * 0.4, baseY, cx - fw * 0.45,
                   baseY - fh * 0.2);
    cairo_curve_to(cr, cx - fw * 0.55, baseY - fh * 0.5, cx - fw * 0.1, baseY - fh * 0.6, cx,
                   baseY - fh);
    cairo_close_path(cr);
  };
  tongue(1);
  fillOutline(cr, kFlame, rgb(0xA0300A), 1.3);
  tongue(0.6);
  set(cr, rgb(0xFFD848));
  cairo_fill(cr);
}

// A six-armed snowflake centred on (cx, cy), radius r.
void snowflake(cairo_t* cr, double cx, double cy, double r, Colour c, double width) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 6; ++i) {
    const double a = rad(i * 60 - 90);
    const double ux = std::cos(a), uy = std::sin(a);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + ux * r, cy + uy * r);
    for (double k : {0.5, 0.75}) {
      const double bx = cx + ux * r * k, by = cy + uy * r * k, bl = r * 0.26;
      for (int side : {-1, 1}) {
        const double b = a + side * rad(45);
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + std::cos(b) * bl, by + std::sin(b) * bl);
      }
    }
  }
  strokeWith(cr, darker(c, 0.45), width + 1.6);
  for (int i = 0; i < 6; ++i) {
    const double a = rad(i * 60 - 90);
    const double ux = std::cos(a), uy = std::sin(a);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + ux * r, cy + uy * r);
    for (double k : {0.5, 0.75}) {
      const double bx = cx + ux * r * k, by = cy + uy * r * k, bl = r * 0.26;
      for (int side : {-1, 1}) {
        const double b = a + side * rad(45);
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + std::cos(b) * bl, by + std::sin(b) * bl);
      }
    }
  }
  strokeWith(cr, c, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// A cup of tea on its saucer with steam curling up.
void teacup(cairo_t* cr, double cx, double baseY, double s) {
  const Colour china = rgb(0xF4F0FA), line = rgb(0x5A4A7A), rim = rgb(0x7A5AB0);
  // Steam.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = -1; i <= 1; ++i) {
    const double x = cx + i * s * 0.16 - s * 0.05;
    cairo_move_to(cr, x, baseY - s * 0.58);
    cairo_curve_to(cr, x - s * 0.1, baseY - s * 0.7, x + s * 0.1, baseY - s * 0.8, x,
                   baseY - s * 0.95);
  }
  strokeWith(cr, withAlpha(rgb(0x8A8A9A), 0.9), s * 0.06);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  // Saucer.
  ellipse(cr, cx, baseY - s * 0.06, s * 0.48, s * 0.08);
  fillOutline(cr, china, line, 1.3);
  // Handle.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx + s * 0.3, baseY - s * 0.34, s * 0.12, -kPi / 2, kPi / 2);
  strokeWith(cr, line, s * 0.09);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx + s * 0.3, baseY - s * 0.34, s * 0.12, -kPi / 2, kPi / 2);
  strokeWith(cr, china, s * 0.04);
  // Cup.
  cairo_move_to(cr, cx - s * 0.34, baseY - s * 0.52);
  cairo_curve_to(cr, cx - s * 0.34, baseY - s * 0.2, cx - s * 0.2, baseY - s * 0.1, cx,
                 baseY - s * 0.1);
  cairo_curve_to(cr, cx + s * 0.2, baseY - s * 0.1, cx + s * 0.34, baseY - s * 0.2, cx + s * 0.34,
                 baseY - s * 0.52);
  cairo_close_path(cr);
  fillOutline(cr, china, line, 1.5);
  cairo_move_to(cr, cx - s * 0.33, baseY - s * 0.4);
  cairo_curve_to(cr, cx - s * 0.1, baseY - s * 0.36, cx + s * 0.1, baseY - s * 0.36, cx + s * 0.33,
                 baseY - s * 0.4);
  strokeWith(cr, rim, s * 0.05);
  // Tea seen over the rim.
  ellipse(cr, cx, baseY - s * 0.52, s * 0.34, s * 0.07);
  fillOutline(cr, rgb(0xA0602A), line, 1.3);
}

// An ice-cream cone with two scoops.
void iceCream(cairo_t* cr, double cx, double top, double s) {
  const Colour cone = rgb(0xD8A050);
  cairo_move_to(cr, cx - s * 0.24, top + s * 0.45);
  cairo_line_to(cr, cx + s * 0.24, top + s * 0.45);
  cairo_line_to(cr, cx, top + s);
  cairo_close_path(cr);
  fillOutline(cr, cone, darker(cone, 0.55), 1.4);
  {
    Saved sv(cr);
    cairo_move_to(cr, cx - s * 0.24, top + s * 0.45);
    cairo_line_to(cr, cx + s * 0.24, top + s * 0.45);
    cairo_line_to(cr, cx, top + s);
    cairo_close_path(cr);
    cairo_clip(cr);
    for (double d = -s; d < s; d += s * 0.1) {
      cairo_move_to(cr, cx + d, top + s * 0.4);
      cairo_line_to(cr, cx + d + s * 0.6, top + s);
      cairo_move_to(cr, cx + d, top + s * 0.4);
      cairo_line_to(cr, cx + d - s * 0.6, top + s);
    }
    strokeWith(cr, darker(cone, 0.35), 0.8);
  }
  // Scoops: mint and strawberry.
  circle(cr, cx - s * 0.02, top + s * 0.36, s * 0.23);
  fillOutline(cr, rgb(0xA8E0C0), rgb(0x3A7A58), 1.4);
  circle(cr, cx + s * 0.02, top + s * 0.18, s * 0.19);
  fillOutline(cr, rgb(0xF6B8C8), rgb(0xA04860), 1.4);
  circle(cr, cx - s * 0.05, top + s * 0.12, s * 0.05);
  set(cr, withAlpha(pal::white, 0.7));
  cairo_fill(cr);
}

// A snowman with a carrot nose, a scarf and a black hat.
void snowman(cairo_t* cr, double cx, double baseY, double s) {
  const Colour snow = rgb(0xFAFCFF), line = rgb(0x7A90A8);
  circle(cr, cx, baseY - s * 0.22, s * 0.24);
  fillOutline(cr, snow, line, 1.4);
  circle(cr, cx, baseY - s * 0.58, s * 0.17);
  fillOutline(cr, snow, line, 1.4);
  // Scarf.
  roundedRect(cr, cx - s * 0.17, baseY - s * 0.45, s * 0.34, s * 0.07, 2);
  fillOutline(cr, rgb(0xD03A30), rgb(0x701810), 1.1);
  cairo_rectangle(cr, cx + s * 0.06, baseY - s * 0.42, s * 0.07, s * 0.16);
  fillOutline(cr, rgb(0xD03A30), rgb(0x701810), 1.1);
  // Hat.
  cairo_rectangle(cr, cx - s * 0.16, baseY - s * 0.76, s * 0.32, s * 0.04);
  fillOutline(cr, pal::ink, pal::ink, 1);
  cairo_rectangle(cr, cx - s * 0.1, baseY - s * 0.95, s * 0.2, s * 0.2);
  fillOutline(cr, rgb(0x2A2A30), pal::ink, 1);
  // Eyes, carrot nose, buttons.
  for (int side : {-1, 1}) {
    circle(cr, cx + side * s * 0.06, baseY - s * 0.62, s * 0.025);
    set(cr, pal::ink);
    cairo_fill(cr);
  }
  cairo_move_to(cr, cx, baseY - s * 0.58);
  cairo_line_to(cr, cx + s * 0.16, baseY - s * 0.55);
  cairo_line_to(cr, cx, baseY - s * 0.53);
  cairo_close_path(cr);
  fillOutline(cr, rgb(0xF08A20), rgb(0x904010), 0.9);
  for (int i = 0; i < 3; ++i) circle(cr, cx, baseY - s * (0.32 - i * 0.1), s * 0.025);
  set(cr, pal::ink);
  cairo_fill(cr);
}

// An ice cube seen from a corner: three pale blue faces, frosty edges and a shine.
void iceCube(cairo_t* cr, double cx, double cy, double s) {
  const double h = s * 0.5;
  const double topY = cy - h * 0.95;
  // Top face.
  cairo_move_to(cr, cx, topY);
  cairo_line_to(cr, cx + h, topY + h * 0.45);
  cairo_line_to(cr, cx, topY + h * 0.9);
  cairo_line_to(cr, cx - h, topY + h * 0.45);
  cairo_close_path(cr);
  fillOutline(cr, lighter(kIce, 0.5), kIceLine, 1.5);
  // Left face.
  cairo_move_to(cr, cx - h, topY + h * 0.45);
  cairo_line_to(cr, cx, topY + h * 0.9);
  cairo_line_to(cr, cx, topY + h * 1.9);
  cairo_line_to(cr, cx - h, topY + h * 1.45);
  cairo_close_path(cr);
  fillOutline(cr, kIce, kIceLine, 1.5);
  // Right face.
  cairo_move_to(cr, cx + h, topY + h * 0.45);
  cairo_line_to(cr, cx, topY + h * 0.9);
  cairo_line_to(cr, cx, topY + h * 1.9);
  cairo_line_to(cr, cx + h, topY + h * 1.45);
  cairo_close_path(cr);
  fillOutline(cr, darker(kIce, 0.12), kIceLine, 1.5);
  // Shine and frost.
  cairo_move_to(cr, cx - h * 0.75, topY + h * 0.75);
  cairo_line_to(cr, cx - h * 0.75, topY + h * 1.25);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  strokeWith(cr, withAlpha(pal::white, 0.95), s * 0.06);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  snowflake(cr, cx + h * 0.5, topY + h * 1.15, h * 0.28, pal::white, 1.0);
  // Cold air: two little frost stars.
  for (auto [dx, dy] : {std::array<double, 2>{-0.8, -0.8}, {0.9, -0.6}}) {
    const double x = cx + dx * h, y = topY + h * 0.2 + dy * h * 0.4;
    cairo_move_to(cr, x - 2.5, y);
    cairo_line_to(cr, x + 2.5, y);
    cairo_move_to(cr, x, y - 2.5);
    cairo_line_to(cr, x, y + 2.5);
    strokeWith(cr, kIceLine, 1.1);
  }
}

// The fire under the pot: logs and flames on a stone hearth, in (x, y, w, h).
void hearthFire(cairo_t* cr, double x, double y, double w, double h) {
  roundedRect(cr, x, y + h * 0.55, w, h * 0.45, 2);
  fillOutline(cr, pal::stone, darker(pal::stone, 0.55), 1.4);
  for (double lx : {x + w * 0.2, x + w * 0.55}) {
    roundedRect(cr, lx, y + h * 0.42, w * 0.28, h * 0.18, 3);
    fillOutline(cr, rgb(0x6A4020), rgb(0x301808), 1.2);
  }
  for (int i = 0; i < 5; ++i) {
    const double fx = x + w * (0.15 + i * 0.175);
    flame(cr, fx, y + h * 0.55, h * (i % 2 ? 0.75 : 0.95), w * 0.16);
  }
}

// A kit door hinged on its right: the kit's door mirrored about the frame's centre line, so
// that the open leaf swings out over the corner rather than over the rail.
void doorHingedRight(cairo_t* cr, double x, double y, double w, double h, DoorStyle style,
                     bool open, Colour wood) {
  Saved s(cr);
  cairo_translate(cr, 2 * x + w, 0);
  cairo_scale(cr, -1, 1);
  door(cr, x, y, w, h, style, open, wood);
}

// The rail the four tiles hang from, with an S-hook over each; it ends short of the door.
void hookRail(cairo_t* cr, double restY) {
  const double railY = restY - 25 - 12;
  for (double hx : {60.0, 120.0, 180.0, 240.0}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, hx, railY + 4, 3, kPi, 2 * kPi);
    cairo_move_to(cr, hx + 3, railY + 4);
    cairo_line_to(cr, hx + 3, railY + 8);
    cairo_arc_negative(cr, hx, railY + 9, 3, 0, kPi);
    strokeWith(cr, darker(pal::brass, 0.4), 1.6);
  }
  roundedRect(cr, 18, railY - 2, 244, 4, 2);
  fillOutline(cr, pal::brass, darker(pal::brass, 0.5), 1.1);
  for (double bx : {22.0, 258.0}) {
    circle(cr, bx, railY, 4);
    fillOutline(cr, darker(pal::brass, 0.1), darker(pal::brass, 0.55), 1.1);
  }
}

void view(cairo_t* cr, bool open) {
  const double floorTop = 196;
  roomShell(cr, rgb(0xE6D6B4), WallPattern::Tiles, FloorKind::Tiles, rgb(0x9A7A5A),
            roomY(floorTop));
  {
    ScreenCoords sc(cr);
    // The door stands in the right-hand corner, clear of the rail, hinged on its right so
    // that its leaf swings out over the corner.
    doorHingedRight(cr, 268, 36, 50, floorTop - 36, DoorStyle::Panelled, open, rgb(0x7A9A8A));
    hookRail(cr, art::room_files::rowOf(40).sorting().restY);
    // Left: the copper pot over the fire, inside its zone; right: the ice chest.
    const game::HitRect left = art::sorting::zoneOf(40, game::Bin::Left);
    art::sorting::binAt(
        cr, left.x1 + 14, left.y1 + 10, left.x2 - left.x1 - 28, 98, art::sorting::BinStyle::Tub,
        pal::copper,
        [](cairo_t* c, double w, double h) { flame(c, w / 2, h * 0.9, h * 0.78, w * 0.62); });
    hearthFire(cr, left.x1 + 10, left.y1 + 106, left.x2 - left.x1 - 20, 32);
    // The ice chest stands left of the door, so as not to hide its foot.
    const game::HitRect right = art::sorting::zoneOf(40, game::Bin::Right);
    art::sorting::binAt(cr, right.x1 + 10, right.y1 + 14, 76, 112, art::sorting::BinStyle::Chest,
                        kIce, [](cairo_t* c, double w, double h) {
                          snowflake(c, w / 2, h / 2, std::min(w, h) * 0.38, rgb(0x5AA8E0), 2.4);
                        });
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::sorting::declareRoom(
      40, view,
      {[](cairo_t* cr) { teacup(cr, 24, 46, 44); }, [](cairo_t* cr) { iceCream(cr, 25, 4, 43); },
       [](cairo_t* cr) { snowman(cr, 25, 47, 44); }, [](cairo_t* cr) { iceCube(cr, 25, 30, 40); }});
});

}  // namespace
