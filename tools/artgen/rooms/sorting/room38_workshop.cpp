// Room 38: a brick workshop. Four tiles drop onto the shelf over the door: a doorknob, a
// steel handle, a steel rod and a wooden chair. The wooden crate on the left has a sawn log
// on its sign, the steel tub on the right a nut and bolt: the chair goes left, the three
// metal things go right.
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

const Colour kSteel = {0.66, 0.69, 0.73};
const Colour kSteelDark = {0.25, 0.27, 0.30};
const Colour kChairWood = {0.62, 0.38, 0.18};

// Brushed steel along a box from (x, y) over w x h: light band across the middle.
cairo_pattern_t* steelAcross(double x, double y, double w, double h, bool vertical) {
  cairo_pattern_t* g = vertical ? cairo_pattern_create_linear(x, 0, x + w, 0)
                                : cairo_pattern_create_linear(0, y, 0, y + h);
  addStop(g, 0, darker(kSteel, 0.3));
  addStop(g, 0.35, lighter(kSteel, 0.55));
  addStop(g, 0.6, kSteel);
  addStop(g, 1, darker(kSteel, 0.4));
  return g;
}

// A round steel doorknob on its tall back plate, with the keyhole under it.
void doorknob(cairo_t* cr, double cx, double cy, double s) {
  const double pw = s * 0.34, ph = s * 0.95;
  const double px = cx + s * 0.06 - pw / 2, py = cy - ph / 2;
  roundedRect(cr, px, py, pw, ph, pw * 0.45);
  fillWith(cr, steelAcross(px, py, pw, ph, true), true);
  strokeWith(cr, kSteelDark, 1.4);
  art::kit::keyhole(cr, px + pw / 2, py + ph * 0.78, s * 0.16);
  // The neck and the knob, standing out towards the viewer, lit from the upper left.
  const double ky = py + ph * 0.34;
  cairo_rectangle(cr, px + pw * 0.15, ky - s * 0.07, pw * 0.5, s * 0.14);
  fillWith(cr, steelAcross(0, ky - s * 0.07, 0, s * 0.14, false), true);
  strokeWith(cr, kSteelDark, 1.2);
  circle(cr, px + pw * 0.1, ky, s * 0.24);
  cairo_pattern_t* g = cairo_pattern_create_radial(px - s * 0.02, ky - s * 0.1, s * 0.02,
                                                   px + pw * 0.1, ky, s * 0.24);
  addStop(g, 0, pal::white);
  addStop(g, 0.35, lighter(kSteel, 0.3));
  addStop(g, 1, darker(kSteel, 0.45));
  fillWith(cr, g, true);
  strokeWith(cr, kSteelDark, 1.5);
}

// A D-shaped steel pull handle with its two screw plates.
void steelHandle(cairo_t* cr, double cx, double cy, double s) {
  const double half = s * 0.36;
  cairo_move_to(cr, cx - half, cy + s * 0.16);
  cairo_line_to(cr, cx - half, cy - s * 0.02);
  cairo_curve_to(cr, cx - half, cy - s * 0.3, cx + half, cy - s * 0.3, cx + half, cy - s * 0.02);
  cairo_line_to(cr, cx + half, cy + s * 0.16);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  strokeWith(cr, kSteelDark, s * 0.16);
  cairo_move_to(cr, cx - half, cy + s * 0.16);
  cairo_line_to(cr, cx - half, cy - s * 0.02);
  cairo_curve_to(cr, cx - half, cy - s * 0.3, cx + half, cy - s * 0.3, cx + half, cy - s * 0.02);
  cairo_line_to(cr, cx + half, cy + s * 0.16);
  strokeWith(cr, lighter(kSteel, 0.2), s * 0.1);
  cairo_move_to(cr, cx - half * 0.7, cy - s * 0.2);
  cairo_curve_to(cr, cx - half * 0.3, cy - s * 0.25, cx + half * 0.1, cy - s * 0.25,
                 cx + half * 0.3, cy - s * 0.23);
  strokeWith(cr, withAlpha(pal::white, 0.9), s * 0.03);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  for (double px : {cx - half, cx + half}) {
    roundedRect(cr, px - s * 0.11, cy + s * 0.14, s * 0.22, s * 0.12, 2);
    fillWith(cr, steelAcross(0, cy + s * 0.14, 0, s * 0.12, false), true);
    strokeWith(cr, kSteelDark, 1.2);
    circle(cr, px, cy + s * 0.2, s * 0.03);
    set(cr, kSteelDark);
    cairo_fill(cr);
  }
}

// A long round steel rod lying on the slant.
void steelRod(cairo_t* cr, double cx, double cy, double len, double thick) {
  Saved sv(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, rad(-35));
  cairo_rectangle(cr, -len / 2, -thick / 2, len, thick);
  fillWith(cr, steelAcross(0, -thick / 2, 0, thick, false), true);
  strokeWith(cr, kSteelDark, 1.4);
  // Cut ends.
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, side * len / 2, 0);
    cairo_scale(cr, thick * 0.22, thick / 2);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    set(cr, lighter(kSteel, 0.15));
    cairo_fill_preserve(cr);
    strokeWith(cr, kSteelDark, 1.1);
  }
}

// A simple wooden chair, three-quarter view: back, seat and four legs.
void woodenChair(cairo_t* cr, double cx, double baseY, double h) {
  const double w = h * 0.55;
  const Colour wd = kChairWood, line = darker(kChairWood, 0.6);
  auto plank = [&](double x, double y, double pw, double ph) {
    cairo_rectangle(cr, x, y, pw, ph);
    fillOutline(cr, wd, line, 1.3);
  };
  // Back legs rise into the back posts.
  plank(cx - w * 0.35, baseY - h, w * 0.12, h * 0.98);
  plank(cx + w * 0.28, baseY - h, w * 0.12, h * 0.98);
  // Back slats.
  for (int i = 0; i < 3; ++i) {
    cairo_rectangle(cr, cx - w * 0.25, baseY - h * (0.92 - i * 0.14), w * 0.55, h * 0.07);
    fillOutline(cr, lighter(wd, 0.1), line, 1.2);
  }
  // Seat seen a little from above.
  cairo_move_to(cr, cx - w * 0.5, baseY - h * 0.44);
  cairo_line_to(cr, cx + w * 0.52, baseY - h * 0.44);
  cairo_line_to(cr, cx + w * 0.6, baseY - h * 0.34);
  cairo_line_to(cr, cx - w * 0.58, baseY - h * 0.34);
  cairo_close_path(cr);
  fillOutline(cr, lighter(wd, 0.18), line, 1.4);
  woodGrain(cr, cx - w * 0.55, baseY - h * 0.44, w * 1.1, h * 0.1, wd, seedOf("chair seat"), false);
  cairo_rectangle(cr, cx - w * 0.58, baseY - h * 0.34, w * 1.18, h * 0.05);
  fillOutline(cr, darker(wd, 0.12), line, 1.2);
  // Front legs.
  plank(cx - w * 0.55, baseY - h * 0.29, w * 0.12, h * 0.29);
  plank(cx + w * 0.46, baseY - h * 0.29, w * 0.12, h * 0.29);
  // Rung.
  cairo_rectangle(cr, cx - w * 0.45, baseY - h * 0.13, w * 0.92, h * 0.04);
  fillOutline(cr, darker(wd, 0.1), line, 1);
}

// The crate's sign: a sawn log end, its rings showing: "wood".
void woodSign(cairo_t* cr, double w, double h) {
  const double cx = w * 0.5, cy = h * 0.52, r = std::min(w, h) * 0.36;
  // The log's side, going back.
  cairo_rectangle(cr, cx, cy - r, r * 0.9, 2 * r);
  fillOutline(cr, rgb(0x7A5030), rgb(0x3A2410), 1.3);
  cairo_save(cr);
  cairo_translate(cr, cx + r * 0.9, cy);
  cairo_scale(cr, r * 0.3, r);
  circle(cr, 0, 0, 1);
  cairo_restore(cr);
  fillOutline(cr, rgb(0x7A5030), rgb(0x3A2410), 1.3);
  circle(cr, cx, cy, r);
  fillOutline(cr, rgb(0xE2B878), rgb(0x6A4020), 1.6);
  for (double k : {0.25, 0.45, 0.65, 0.85}) {
    circle(cr, cx + r * 0.04, cy + r * 0.03, r * k);
    strokeWith(cr, withAlpha(rgb(0x9A6A38), 0.9), 0.9);
  }
  circle(cr, cx, cy, r);
  strokeWith(cr, rgb(0x5A3818), 2.4);
}

// The tub's sign: a steel bolt and a nut: "metal".
void metalSign(cairo_t* cr, double w, double h) {
  const double s = std::min(w, h);
  // Bolt: hexagon head and a threaded shank.
  const double bx = w * 0.36, by = h * 0.26;
  cairo_rectangle(cr, bx - s * 0.07, by, s * 0.14, s * 0.55);
  fillWith(cr, steelAcross(bx - s * 0.07, 0, s * 0.14, 0, true), true);
  strokeWith(cr, kSteelDark, 1.2);
  for (double t = by + s * 0.12; t < by + s * 0.54; t += s * 0.06) {
    cairo_move_to(cr, bx - s * 0.07, t);
    cairo_line_to(cr, bx + s * 0.07, t - s * 0.03);
  }
  strokeWith(cr, kSteelDark, 0.8);
  cairo_rectangle(cr, bx - s * 0.16, by - s * 0.1, s * 0.32, s * 0.12);
  fillWith(cr, steelAcross(bx - s * 0.16, 0, s * 0.32, 0, true), true);
  strokeWith(cr, kSteelDark, 1.3);
  // Nut: a hexagon with a hole.
  const double nx = w * 0.68, ny = h * 0.6, nr = s * 0.2;
  cairo_new_path(cr);
  for (int i = 0; i < 6; ++i) {
    const double a = rad(30 + i * 60);
    if (i == 0)
      cairo_move_to(cr, nx + std::cos(a) * nr, ny + std::sin(a) * nr);
    else
      cairo_line_to(cr, nx + std::cos(a) * nr, ny + std::sin(a) * nr);
  }
  cairo_close_path(cr);
  fillWith(cr, steelAcross(nx - nr, 0, 2 * nr, 0, true), true);
  strokeWith(cr, kSteelDark, 1.4);
  circle(cr, nx, ny, nr * 0.42);
  fillOutline(cr, pal::cream, kSteelDark, 1.2);
}

void view(cairo_t* cr, bool open) {
  const double floorTop = 252;
  roomShell(cr, rgb(0x9C5A40), WallPattern::Bricks, FloorKind::Planks, rgb(0x8A6A4A),
            roomY(floorTop));
  {
    ScreenCoords sc(cr);
    hangingLamp(cr, 160, 34, 50, true);
    window(cr, 18, 16, 60, 50, false, rgb(0x5A6A70));
    window(cr, 242, 16, 60, 50, false, rgb(0x5A6A70));
    door(cr, 140, 140, 64, floorTop - 140, DoorStyle::Plank, open, rgb(0x6A4A30));
    art::sorting::restShelf(cr, art::room_files::rowOf(38).sorting().restY, 22, 278, pal::walnut);
    // Left: the wooden crate, low enough to stay clear of the open door's leaf. Right: the
    // steel tub.
    art::sorting::binAt(cr, 12, 262, 124, 80, art::sorting::BinStyle::Crate, pal::honey, woodSign);
    art::sorting::binIn(cr, art::sorting::zoneOf(38, game::Bin::Right), art::sorting::BinStyle::Tub,
                        kSteel, metalSign);
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::sorting::declareRoom(38, view,
                            {[](cairo_t* cr) { doorknob(cr, 26, 25, 40); },
                             [](cairo_t* cr) { steelHandle(cr, 25, 27, 46); },
                             [](cairo_t* cr) { steelRod(cr, 25, 25, 50, 9); },
                             [](cairo_t* cr) { woodenChair(cr, 25, 46, 41); }});
});

}  // namespace
