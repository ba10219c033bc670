// Room 8: a tiled kitchen. Four tiles drop onto the long shelf over the door: a wine glass,
// a tumbler, a glass jug and a plate. The dish cupboard on the left has a plate on its sign
// and plates inside; the glass cabinet on the right has glasses on its sign and inside. So
// the plate goes left and the three glass things go right.
#include <cmath>

#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/sorting/sorting_art.h"

namespace {

using namespace art::kit;
using art::paint::fillWith;
using art::sorting::circle;
using art::sorting::strokeWith;
using art::sorting::Zone;

const Colour kGlass = {0.72, 0.86, 0.93};
const Colour kGlassLine = {0.22, 0.38, 0.50};
const Colour kWater = {0.45, 0.68, 0.86};
const Colour kPlateRim = {0.20, 0.36, 0.66};

// A glass shape: filled pale and see-through, outlined dark blue-grey, with a highlight.
void glassFill(cairo_t* cr, double alpha = 0.55) {
  set(cr, withAlpha(kGlass, alpha));
  cairo_fill_preserve(cr);
  strokeWith(cr, kGlassLine, 1.6);
}
void shine(cairo_t* cr, double x1, double y1, double x2, double y2, double w) {
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  strokeWith(cr, withAlpha(pal::white, 0.85), w);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// A stemmed wine glass, `h` tall, foot on baseY.
void wineGlass(cairo_t* cr, double cx, double baseY, double h) {
  const double bw = h * 0.62, top = baseY - h, bowlH = h * 0.5;
  // Foot and stem.
  cairo_save(cr);
  cairo_translate(cr, cx, baseY - h * 0.03);
  cairo_scale(cr, h * 0.3, h * 0.06);
  circle(cr, 0, 0, 1);
  cairo_restore(cr);
  glassFill(cr, 0.7);
  cairo_rectangle(cr, cx - h * 0.03, top + bowlH, h * 0.06, h * 0.44);
  glassFill(cr, 0.8);
  // The bowl: a rounded cup.
  cairo_move_to(cr, cx - bw / 2, top);
  cairo_curve_to(cr, cx - bw / 2, top + bowlH * 0.8, cx - bw * 0.2, top + bowlH, cx, top + bowlH);
  cairo_curve_to(cr, cx + bw * 0.2, top + bowlH, cx + bw / 2, top + bowlH * 0.8, cx + bw / 2, top);
  cairo_close_path(cr);
  glassFill(cr);
  // Rim seen slightly from above.
  cairo_save(cr);
  cairo_translate(cr, cx, top);
  cairo_scale(cr, bw / 2, h * 0.05);
  circle(cr, 0, 0, 1);
  cairo_restore(cr);
  set(cr, withAlpha(pal::white, 0.5));
  cairo_fill_preserve(cr);
  strokeWith(cr, kGlassLine, 1.3);
  shine(cr, cx - bw * 0.3, top + bowlH * 0.15, cx - bw * 0.22, top + bowlH * 0.6, h * 0.05);
}

// A straight tumbler half full of water.
void tumbler(cairo_t* cr, double cx, double baseY, double h) {
  const double wt = h * 0.7, wb = h * 0.56, top = baseY - h;
  auto body = [&](double t) {  // the outline from the top down to fraction t
    cairo_move_to(cr, cx - wt / 2 + (wt - wb) / 2 * t, top + h * t);
    cairo_line_to(cr, cx - wb / 2, baseY);
    cairo_line_to(cr, cx + wb / 2, baseY);
    cairo_line_to(cr, cx + wt / 2 - (wt - wb) / 2 * t, top + h * t);
    cairo_close_path(cr);
  };
  body(0);
  set(cr, withAlpha(kGlass, 0.5));
  cairo_fill(cr);
  body(0.45);
  set(cr, withAlpha(kWater, 0.85));
  cairo_fill(cr);
  // Thick base.
  cairo_rectangle(cr, cx - wb / 2 + 1, baseY - h * 0.1, wb - 2, h * 0.1);
  set(cr, withAlpha(pal::white, 0.45));
  cairo_fill(cr);
  body(0);
  strokeWith(cr, kGlassLine, 1.6);
  cairo_save(cr);
  cairo_translate(cr, cx, top);
  cairo_scale(cr, wt / 2, h * 0.07);
  circle(cr, 0, 0, 1);
  cairo_restore(cr);
  set(cr, withAlpha(pal::white, 0.45));
  cairo_fill_preserve(cr);
  strokeWith(cr, kGlassLine, 1.3);
  // Facets.
  for (double f : {-0.2, 0.0, 0.2}) {
    cairo_move_to(cr, cx + wt * f, top + h * 0.12);
    cairo_line_to(cr, cx + wb * f, baseY - h * 0.12);
  }
  strokeWith(cr, withAlpha(kGlassLine, 0.35), 0.9);
  shine(cr, cx - wt * 0.32, top + h * 0.15, cx - wb * 0.3, baseY - h * 0.2, h * 0.06);
}

// A glass jug of water with a handle and a pouring lip.
void jug(cairo_t* cr, double cx, double baseY, double h) {
  const double w = h * 0.62, top = baseY - h;
  auto body = [&] {
    cairo_move_to(cr, cx - w * 0.38, top + h * 0.06);
    cairo_line_to(cr, cx - w * 0.62, top - h * 0.02);  // the lip
    cairo_line_to(cr, cx - w * 0.42, top + h * 0.16);
    cairo_curve_to(cr, cx - w * 0.55, top + h * 0.45, cx - w * 0.55, baseY - h * 0.1, cx - w * 0.42,
                   baseY);
    cairo_line_to(cr, cx + w * 0.42, baseY);
    cairo_curve_to(cr, cx + w * 0.55, baseY - h * 0.1, cx + w * 0.55, top + h * 0.45, cx + w * 0.4,
                   top + h * 0.06);
    cairo_close_path(cr);
  };
  // Handle.
  cairo_move_to(cr, cx + w * 0.42, top + h * 0.18);
  cairo_curve_to(cr, cx + w * 0.95, top + h * 0.2, cx + w * 0.95, top + h * 0.7, cx + w * 0.48,
                 top + h * 0.74);
  strokeWith(cr, kGlassLine, h * 0.13);
  cairo_move_to(cr, cx + w * 0.42, top + h * 0.18);
  cairo_curve_to(cr, cx + w * 0.95, top + h * 0.2, cx + w * 0.95, top + h * 0.7, cx + w * 0.48,
                 top + h * 0.74);
  strokeWith(cr, kGlass, h * 0.07);
  body();
  set(cr, withAlpha(kGlass, 0.5));
  cairo_fill(cr);
  {
    Saved s(cr);
    body();
    cairo_clip(cr);
    cairo_rectangle(cr, cx - w, top + h * 0.4, 2 * w, h);
    set(cr, withAlpha(kWater, 0.85));
    cairo_fill(cr);
    cairo_move_to(cr, cx - w, top + h * 0.4);
    cairo_line_to(cr, cx + w, top + h * 0.4);
    strokeWith(cr, withAlpha(pal::white, 0.6), 1.2);
  }
  body();
  strokeWith(cr, kGlassLine, 1.7);
  shine(cr, cx - w * 0.3, top + h * 0.25, cx - w * 0.33, baseY - h * 0.2, h * 0.06);
}

// A dinner plate seen from the front, a little tilted: white glaze with a blue rim.
void plate(cairo_t* cr, double cx, double cy, double r, double tilt = 0.55) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, tilt);
  circle(cr, 0, 0, r);
  cairo_restore(cr);
  fillOutline(cr, pal::paper, darker(kPlateRim, 0.3), 1.6);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, tilt);
  circle(cr, 0, 0, r * 0.86);
  cairo_restore(cr);
  strokeWith(cr, kPlateRim, r * 0.1);
  cairo_save(cr);
  cairo_translate(cr, cx, cy + r * tilt * 0.06);
  cairo_scale(cr, 1, tilt);
  circle(cr, 0, 0, r * 0.55);
  cairo_restore(cr);
  strokeWith(cr, withAlpha(darker(pal::paper, 0.25), 0.6), 1.0);
  // Blue dots on the rim.
  for (int i = 0; i < 12; ++i) {
    const double a = i * art::paint::kPi / 6;
    circle(cr, cx + std::cos(a) * r * 0.72, cy + std::sin(a) * r * 0.72 * tilt, r * 0.045);
  }
  set(cr, kPlateRim);
  cairo_fill(cr);
}

// A plate standing on its edge, seen from the front (for the cupboard's rack).
void plateOnEdge(cairo_t* cr, double cx, double baseY, double r) {
  circle(cr, cx, baseY - r, r);
  fillOutline(cr, pal::paper, darker(kPlateRim, 0.3), 1.2);
  circle(cr, cx, baseY - r, r * 0.82);
  strokeWith(cr, kPlateRim, r * 0.12);
}

void view(cairo_t* cr, bool open) {
  const double floorTop = 290;
  roomShell(cr, rgb(0xB9C9B0), WallPattern::Tiles, FloorKind::Tiles, rgb(0xB59C7C),
            roomY(floorTop));
  {
    ScreenCoords sc(cr);
    hangingLamp(cr, 160, 40, 54, true);
    // Door under the long shelf, between the two cupboards.
    door(cr, 124, 142, 72, floorTop - 142, DoorStyle::Glass, open, pal::honey);
    art::sorting::restShelf(cr, art::room_files::rowOf(8).sorting().restY, 22, 278, pal::walnut);

    // Left: the dish cupboard, a plate on its sign and plates in its rack.
    const Zone left = art::sorting::zoneOf(8, game::Bin::Left);
    art::sorting::binIn(cr, left, art::sorting::BinStyle::Cabinet, rgb(0xE8DCC2),
                        [](cairo_t* c, double w, double h) {
                          plate(c, w / 2, h * 0.52, std::min(w, h) * 0.42, 0.62);
                        });
    for (int i = 0; i < 5; ++i) plateOnEdge(cr, 24 + i * 12.5, 284, 12);
    // Right: the glass cabinet, glassware of every kind on its sign and on its shelf, the
    // glass jug among it, so that nothing made of glass is left to guess.
    const Zone right = art::sorting::zoneOf(8, game::Bin::Right);
    art::sorting::binIn(cr, right, art::sorting::BinStyle::Cabinet, rgb(0x4E7F86),
                        [](cairo_t* c, double w, double h) {
                          wineGlass(c, w * 0.18, h * 0.9, h * 0.7);
                          jug(c, w * 0.5, h * 0.9, h * 0.5);
                          tumbler(c, w * 0.84, h * 0.9, h * 0.42);
                        });
    wineGlass(cr, 238, 285, 26);
    jug(cr, 259, 285, 22);
    wineGlass(cr, 282, 285, 26);
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::sorting::declareRoom(
      8, view,
      {[](cairo_t* cr) { wineGlass(cr, 25, 45, 40); }, [](cairo_t* cr) { tumbler(cr, 25, 45, 38); },
       [](cairo_t* cr) { jug(cr, 23, 45, 38); }, [](cairo_t* cr) { plate(cr, 25, 26, 21, 0.78); }});
});

}  // namespace
