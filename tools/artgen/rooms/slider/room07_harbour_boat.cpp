// Room 7: a harbour study. The puzzle chest's slats make a picture of a square-rigged boat;
// its sail reads "55" and its hull "77", every digit cut in half by an edge of strip 2. Strip
// 2 is drawn 100 units out of line (its slice comes from 100 units higher), so it lines up
// when slid up to y 70. At rest its slice puts the sail's halves on the hull and a patch of
// another sail beside the sail's halves, so what shows reads as other digits. Answer "5577".
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/slider/slider_art.h"

namespace {
using namespace art::kit;
using namespace art::slider;

constexpr double kSeamL = 85.5, kSeamR = 160.5;  // strip 2's edges

void gull(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx - s, cy - s * 0.2);
  cairo_curve_to(cr, cx - s * 0.6, cy - s * 0.7, cx - s * 0.2, cy - s * 0.5, cx, cy);
  cairo_curve_to(cr, cx + s * 0.2, cy - s * 0.5, cx + s * 0.6, cy - s * 0.7, cx + s, cy - s * 0.2);
  set(cr, withAlpha(pal::ink, 0.8));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

void sail(cairo_t* cr, double x0, double x1, double y0, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y0);
  cairo_curve_to(cr, x1 + 8, y0 + 25, x1 + 8, y1 - 25, x1 - 4, y1);
  cairo_line_to(cr, x0 + 4, y1);
  cairo_curve_to(cr, x0 - 8, y1 - 25, x0 - 8, y0 + 25, x0, y0);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
  addStop(g, 0, rgb(0xE9DDC0));
  addStop(g, 0.5, pal::paper);
  addStop(g, 1, rgb(0xE2D4B4));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  set(cr, withAlpha(pal::ink, 0.15));
  cairo_set_line_width(cr, 1);
  for (double y : {y0 + (y1 - y0) / 3, y0 + 2 * (y1 - y0) / 3}) {
    cairo_move_to(cr, x0 - 4, y);
    cairo_line_to(cr, x1 + 4, y);
  }
  cairo_stroke(cr);
}

// Sail numbers: 42 x 68 stencils; hull numbers 34 x 54.
constexpr double kSailY = 72, kHullY = 165;

void boatScene(cairo_t* cr) {
  // Sky and sun; the sky goes on upwards as far as a slid strip can show.
  cairo_rectangle(cr, 0, -440, 330, 321);
  set(cr, rgb(0x5C8FC0));
  cairo_fill(cr);
  verticalGradient(cr, 0, -120, 330, 270, rgb(0x5C8FC0), rgb(0xE8EEDC));
  radialFill(cr, 36, 46, 28, withAlpha(pal::candle, 0.9), withAlpha(pal::candle, 0));
  cairo_arc(cr, 36, 46, 13, 0, 2 * kPi);
  set(cr, rgb(0xFFE7A0));
  cairo_fill(cr);
  cloud(cr, 214, 40, 16, 0.9);
  cloud(cr, 294, 30, 14, 0.9);
  gull(cr, 240, 74, 7);
  gull(cr, 262, 88, 5);
  // Far headland and the lighthouse on its rock.
  cairo_move_to(cr, 200, 152);
  cairo_curve_to(cr, 230, 130, 260, 124, 330, 126);
  cairo_line_to(cr, 330, 152);
  cairo_close_path(cr);
  set(cr, rgb(0x7E9A7A));
  cairo_fill(cr);
  {
    const double lx = 278, base = 138;
    cairo_move_to(cr, lx - 10, base);
    cairo_line_to(cr, lx - 6, base - 76);
    cairo_line_to(cr, lx + 6, base - 76);
    cairo_line_to(cr, lx + 10, base);
    cairo_close_path(cr);
    fillOutline(cr, pal::cream, pal::ink, 1.4);
    for (double y : {base - 60, base - 36, base - 14}) {
      const double inset = (base - y) * 0.05;
      cairo_rectangle(cr, lx - 9 + inset, y, 18 - 2 * inset, 8);
      set(cr, pal::burgundy);
      cairo_fill(cr);
    }
    cairo_rectangle(cr, lx - 7, base - 88, 14, 12);
    fillOutline(cr, pal::candle, pal::ink, 1.2);
    cairo_move_to(cr, lx - 9, base - 88);
    cairo_line_to(cr, lx, base - 98);
    cairo_line_to(cr, lx + 9, base - 88);
    cairo_close_path(cr);
    fillOutline(cr, pal::burgundy, pal::ink, 1.2);
    lightGlow(cr, lx, base - 82, 30, pal::candle, 0.5);
  }
  // The sea, down to the bottom of the picture and on below it.
  verticalGradient(cr, 0, 148, 330, 180, rgb(0x3F8A98), rgb(0x1D4E68));
  cairo_rectangle(cr, 0, 327, 330, 420);
  set(cr, rgb(0x1D4E68));
  cairo_fill(cr);
  set(cr, withAlpha(pal::white, 0.35));
  cairo_set_line_width(cr, 1.4);
  for (int row = 0; row < 36; ++row) {
    const double y = 158 + row * 16;
    for (double x = (row % 2) * 18; x < 330; x += 36) {
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + 5, y - 4, x + 11, y - 4, x + 16, y);
    }
  }
  cairo_stroke(cr);
  // The boat: mast, yard and square sail.
  cairo_rectangle(cr, 120, 22, 6, 106);
  fillOutline(cr, pal::walnut, pal::ink, 1.2);
  cairo_rectangle(cr, 38, 25, 170, 5);
  fillOutline(cr, pal::walnut, pal::ink, 1.2);
  sail(cr, 42, 204, 30, 114);
  stencilDigit(cr, '5', kSeamL, kSailY, 42, 68, pal::navy, pal::ink);
  stencilDigit(cr, '5', kSeamR, kSailY, 42, 68, pal::navy, pal::ink);
  // Hull with a cream rail, riding the waves.
  cairo_move_to(cr, 22, 128);
  cairo_line_to(cr, 224, 128);
  cairo_line_to(cr, 200, 200);
  cairo_line_to(cr, 46, 200);
  cairo_close_path(cr);
  fillOutline(cr, pal::burgundy, pal::ink, 1.8);
  cairo_rectangle(cr, 24, 128, 198, 6);
  set(cr, pal::cream);
  cairo_fill(cr);
  stencilDigit(cr, '7', kSeamL, kHullY, 34, 54, pal::cream, pal::ink);
  stencilDigit(cr, '7', kSeamR, kHullY, 34, 54, pal::cream, pal::ink);
  set(cr, withAlpha(pal::white, 0.55));
  cairo_set_line_width(cr, 2);
  for (double x = 40; x < 212; x += 22) {
    cairo_move_to(cr, x, 198);
    cairo_curve_to(cr, x + 6, 192, x + 14, 192, x + 20, 198);
  }
  cairo_stroke(cr);
  // Above the picture, seen only through strip 2 while it is out of line: a patch of a
  // second sail whose stencils, next to the real halves, make other digits.
  {
    Saved sv(cr);
    cairo_rectangle(cr, kSeamL, -120, kSeamR - kSeamL, 120);
    cairo_clip(cr);
    sail(cr, 42, 204, -80, -2);
    stencilDigit(cr, '9', kSeamL, kSailY - 100, 42, 68, pal::navy, pal::ink, +1);
    stencilDigit(cr, '6', kSeamR, kSailY - 100, 42, 68, pal::navy, pal::ink, -1);
  }
}

const Strips& strips7() {
  static const Strips s{roomDir(7), stripFiles(7), {0, -100, 0, 0}, boatScene};
  return s;
}

void room7(cairo_t* cr, bool open) {
  roomShell(cr, pal::teal, WallPattern::Stripes, FloorKind::Planks, pal::oak);
  {
    ScreenCoords sc(cr);
    door(cr, 14, 80, 86, 190, DoorStyle::Panelled, open, pal::oak);
    hangingLamp(cr, 160, 34, 44, true);
    // The code lock, in the middle of the wall.
    keypadBox(cr, 146, 128, 28, 40, lockFor(open));
    // A window with the sea beyond.
    window(cr, 238, 70, 62, 92, false, pal::navy);
    plant(cr, 272, 272, 52);
    // The puzzle chest that opens the slats.
    puzzleChest(cr, strips7(), 128, 214, 84, 82, pal::walnut);
    rug(cr, 170, 318, 110, 20, pal::navy);
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::picture(mainViewPath(7), kRoomW, kRoomH, [](cairo_t* cr) { room7(cr, false); });
  art::picture(exitViewPath(7), kRoomW, kRoomH, [](cairo_t* cr) { room7(cr, true); });
  declareStrips(strips7());
});

}  // namespace
