// Room 20: a pantry in autumn. Four tiles drop onto the shelf over the door: an autumn
// leaf, a bunch of grapes, an orange and a persimmon. The left basket's sign shows grapes;
// the right basket's sign shows only a splash of orange, so it takes everything orange:
// the leaf, the orange and the persimmon.
#include <array>
#include <cmath>

#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/sorting/sorting_art.h"

namespace {

using namespace art::kit;
using art::paint::fillWith;
using art::paint::kPi;
using art::sorting::circle;
using art::sorting::strokeWith;
using art::sorting::Zone;

const Colour kGrape = {0.42, 0.20, 0.50};
const Colour kOrange = {0.96, 0.55, 0.12};
const Colour kLeafGreen = {0.30, 0.52, 0.22};

// A bunch of grapes hanging from a stem at (cx, top), `h` tall.
void grapes(cairo_t* cr, double cx, double top, double h) {
  const double r = h * 0.12;
  // Stem and a vine leaf.
  cairo_move_to(cr, cx, top + r * 0.8);
  cairo_curve_to(cr, cx, top, cx + r * 0.5, top - r * 0.4, cx + r * 0.9, top - r * 0.6);
  strokeWith(cr, rgb(0x6B4A2A), r * 0.4);
  cairo_move_to(cr, cx + r * 0.3, top + r * 0.2);
  cairo_curve_to(cr, cx + r * 1.4, top - r * 1.3, cx + r * 3.2, top - r * 0.6, cx + r * 3.1,
                 top + r * 0.9);
  cairo_curve_to(cr, cx + r * 2.2, top + r * 1.0, cx + r * 1.0, top + r * 1.0, cx + r * 0.3,
                 top + r * 0.2);
  fillOutline(cr, kLeafGreen, darker(kLeafGreen, 0.5), 1.2);
  // Rows of berries narrowing downwards: 4, 3, 3, 2, 1.
  const int rows[] = {4, 3, 3, 2, 1};
  double y = top + r * 1.5;
  for (int row = 0; row < 5; ++row) {
    const int n = rows[row];
    for (int i = 0; i < n; ++i) {
      const double x = cx + (i - (n - 1) / 2.0) * r * 1.75;
      circle(cr, x, y, r);
      cairo_pattern_t* g =
          cairo_pattern_create_radial(x - r * 0.35, y - r * 0.35, r * 0.1, x, y, r);
      addStop(g, 0, lighter(kGrape, 0.45));
      addStop(g, 1, darker(kGrape, 0.2));
      fillWith(cr, g, true);
      strokeWith(cr, darker(kGrape, 0.55), 1.0);
      circle(cr, x - r * 0.35, y - r * 0.35, r * 0.22);
      set(cr, withAlpha(pal::white, 0.6));
      cairo_fill(cr);
    }
    y += r * 1.5;
  }
}

// A maple leaf in autumn orange, pointing up, centred on (cx, cy), `s` across.
void autumnLeaf(cairo_t* cr, double cx, double cy, double s, double angle = -12) {
  Saved sv(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, art::paint::rad(angle));
  cairo_scale(cr, s / 2, s / 2);
  // Five lobes, each with a point; unit radius.
  const double lobes[][2] = {{-90, 1.0}, {-35, 0.86}, {20, 0.62}, {160, 0.62}, {215, 0.86}};
  cairo_move_to(cr, 0, 0.55);
  for (int i = 0; i < 5; ++i) {
    const double a = art::paint::rad(lobes[i][0]), len = lobes[i][1];
    const double side = art::paint::rad(20);
    cairo_line_to(cr, std::cos(a - side) * len * 0.55, std::sin(a - side) * len * 0.55);
    cairo_line_to(cr, std::cos(a - side * 0.5) * len * 0.8, std::sin(a - side * 0.5) * len * 0.8);
    cairo_line_to(cr, std::cos(a) * len, std::sin(a) * len);
    cairo_line_to(cr, std::cos(a + side * 0.5) * len * 0.8, std::sin(a + side * 0.5) * len * 0.8);
    cairo_line_to(cr, std::cos(a + side) * len * 0.55, std::sin(a + side) * len * 0.55);
  }
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, -0.1, 0.05, 0, 0, 1);
  addStop(g, 0, rgb(0xF7A531));
  addStop(g, 1, rgb(0xE0661A));
  fillWith(cr, g, true);
  cairo_set_line_width(cr, 2.6 / s);
  set(cr, rgb(0x8A3A10));
  cairo_stroke(cr);
  // Veins and the stalk.
  for (double a : {-90.0, -35.0, 215.0, 20.0, 160.0}) {
    cairo_move_to(cr, 0, 0.2);
    cairo_line_to(cr, std::cos(art::paint::rad(a)) * 0.7, std::sin(art::paint::rad(a)) * 0.7);
  }
  cairo_move_to(cr, 0, 0.2);
  cairo_line_to(cr, 0.08, 1.0);
  cairo_set_line_width(cr, 2.2 / s);
  set(cr, rgb(0x9A4A14));
  cairo_stroke(cr);
}

// An orange: a round dimpled fruit with a little stalk and leaf.
void orange(cairo_t* cr, double cx, double cy, double r) {
  circle(cr, cx, cy, r);
  cairo_pattern_t* g =
      cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.1, cx, cy, r);
  addStop(g, 0, rgb(0xFFC15A));
  addStop(g, 1, rgb(0xE8720E));
  fillWith(cr, g, true);
  strokeWith(cr, rgb(0x9A4A0C), 1.5);
  Rng rng(seedOf("orange peel"));
  for (int i = 0; i < 40; ++i) {
    const double a = rng.range(0, 2 * kPi), d = std::sqrt(rng.uniform()) * r * 0.85;
    circle(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, r * 0.03);
  }
  set(cr, withAlpha(rgb(0xB0520A), 0.45));
  cairo_fill(cr);
  circle(cr, cx - r * 0.38, cy - r * 0.4, r * 0.16);
  set(cr, withAlpha(pal::white, 0.55));
  cairo_fill(cr);
  // Stalk end and one leaf.
  circle(cr, cx + r * 0.05, cy - r * 0.9, r * 0.09);
  set(cr, rgb(0x5A6A20));
  cairo_fill(cr);
  cairo_move_to(cr, cx + r * 0.05, cy - r * 0.92);
  cairo_curve_to(cr, cx + r * 0.4, cy - r * 1.4, cx + r * 0.95, cy - r * 1.25, cx + r * 1.0,
                 cy - r * 1.05);
  cairo_curve_to(cr, cx + r * 0.7, cy - r * 0.8, cx + r * 0.35, cy - r * 0.8, cx + r * 0.05,
                 cy - r * 0.92);
  fillOutline(cr, kLeafGreen, darker(kLeafGreen, 0.5), 1.1);
}

// A persimmon: squat, glossy red-orange, with a big four-leaf green cap.
void persimmon(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy + r * 0.1);
  cairo_scale(cr, 1.0, 0.82);
  circle(cr, 0, 0, r);
  cairo_restore(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.2, r * 0.1, cx, cy, r);
  addStop(g, 0, rgb(0xFFB850));
  addStop(g, 1, rgb(0xEC7410));
  fillWith(cr, g, true);
  strokeWith(cr, rgb(0x8A300A), 1.5);
  // A faint groove down the middle.
  cairo_move_to(cr, cx, cy - r * 0.5);
  cairo_curve_to(cr, cx + r * 0.1, cy, cx + r * 0.1, cy + r * 0.5, cx, cy + r * 0.85);
  strokeWith(cr, withAlpha(rgb(0x8A300A), 0.35), 1.2);
  cairo_save(cr);
  cairo_translate(cr, cx - r * 0.45, cy - r * 0.2);
  cairo_rotate(cr, -0.5);
  cairo_scale(cr, r * 0.22, r * 0.12);
  circle(cr, 0, 0, 1);
  cairo_restore(cr);
  set(cr, withAlpha(pal::white, 0.6));
  cairo_fill(cr);
  // The cap: four broad sepals round a stalk.
  const double capY = cy - r * 0.62;
  for (double a : {-160.0, -20.0, 200.0, 20.0}) {
    const double rad = art::paint::rad(a);
    Saved s(cr);
    cairo_translate(cr, cx, capY);
    cairo_rotate(cr, rad);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, r * 0.2, -r * 0.22, r * 0.5, -r * 0.18, r * 0.62, 0);
    cairo_curve_to(cr, r * 0.5, r * 0.18, r * 0.2, r * 0.2, 0, 0);
    fillOutline(cr, rgb(0x4F7A2A), rgb(0x2A4514), 1.1);
  }
  cairo_rectangle(cr, cx - r * 0.07, capY - r * 0.3, r * 0.14, r * 0.3);
  fillOutline(cr, rgb(0x5B4A28), rgb(0x2E2410), 1);
}

// The right basket's sign: a bold splash of orange paint.
void orangeSplash(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h * 0.48, r = std::min(w, h) * 0.3;
  Rng rng(seedOf("orange splash"));
  cairo_new_path(cr);
  const int n = 14;
  for (int i = 0; i <= n; ++i) {
    const double a = i * 2 * kPi / n;
    const double rr = r * (i % 2 ? 0.82 : 1.12) * rng.range(0.92, 1.08);
    if (i == 0)
      cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    else
      cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
  }
  cairo_close_path(cr);
  fillOutline(cr, kOrange, darker(kOrange, 0.4), 1.2);
  for (auto [dx, dy, dr] : {std::array<double, 3>{-1.45, -0.6, 0.16},
                            {1.4, 0.5, 0.13},
                            {0.9, -1.3, 0.11},
                            {-1.0, 1.25, 0.12}}) {
    circle(cr, cx + dx * r, cy + dy * r, dr * r * 1.4);
    fillOutline(cr, kOrange, darker(kOrange, 0.4), 1);
  }
  circle(cr, cx - r * 0.3, cy - r * 0.3, r * 0.22);
  set(cr, withAlpha(pal::white, 0.35));
  cairo_fill(cr);
}

void view(cairo_t* cr, bool open) {
  const double floorTop = 290;
  roomShell(cr, rgb(0xC9A66B), WallPattern::WoodPanels, FloorKind::Planks, pal::oak,
            roomY(floorTop));
  {
    ScreenCoords sc(cr);
    // A small window high on the wall: its sill and curtains end well above y 85, where the
    // tops of the four tiles come to rest, so nothing of it sits behind them.
    window(cr, 22, 14, 56, 42, false, pal::rust);
    door(cr, 124, 142, 72, floorTop - 142, DoorStyle::Plank, open, pal::walnut);
    art::sorting::restShelf(cr, art::room_files::rowOf(20).sorting().restY, 22, 278, pal::walnut);
    // Left: the grape basket. Right: the basket for anything orange.
    art::sorting::binIn(
        cr, art::sorting::zoneOf(20, game::Bin::Left), art::sorting::BinStyle::Basket,
        rgb(0xC9A25A), [](cairo_t* c, double w, double h) {
          grapes(c, w / 2, h * 0.14, h * 0.8);
          // The second berry of the top row, below its highlight.
          const double r = h * 0.8 * 0.12, x = w / 2 - 0.875 * r, y = h * 0.14 + r * 1.5;
          art::declareColour(c, "signs", {x - r * 0.3, y + r * 0.1, r * 0.6, r * 0.4});
        });
    // Purple and orange are what sets the two signs apart: they must stay apart for every
    // player (shape alone would not tell which basket takes the leaf).
    art::sorting::binIn(cr, art::sorting::zoneOf(20, game::Bin::Right),
                        art::sorting::BinStyle::Basket, rgb(0xC9A25A),
                        [](cairo_t* c, double w, double h) {
                          orangeSplash(c, w, h);
                          const double r = std::min(w, h) * 0.3;
                          art::declareColour(c, "signs", {w / 2 - 2, h * 0.48 + r * 0.2, 4, 3});
                        });
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::sorting::declareRoom(
      20, view,
      {[](cairo_t* cr) { autumnLeaf(cr, 25, 24, 42); },
       // The whole bunch, leaf to bottom berry, inside the tile's frame.
       [](cairo_t* cr) { grapes(cr, 23, 8.5, 36); }, [](cairo_t* cr) { orange(cr, 24, 28, 16); },
       [](cairo_t* cr) { persimmon(cr, 25, 28, 18); }});
});

}  // namespace
