// Room 23: a stone hall. A carved tablet on the left wall reads "THIS DOOR OPENS IN THE YEAR
// MMCMXVII": the year in Roman numerals, 2000 + 900 + 10 + 7 = 2917, the code. The code
// lock hangs right of the arched door.
#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/close_up/close_up_art.h"
#include "tools/artgen/rooms/code_pad/code_pad_art.h"

namespace {

using namespace art::kit;
using namespace art::closeup;

const Colour kSlab = mix(pal::parchment, pal::stone, 0.45);
constexpr double kDoorX = 140, kDoorY = 80, kDoorW = 80, kDoorH = 190;

// The carved tablet: a bevelled slab held by four bronze pins, its text cut into it.
void tablet(cairo_t* cr, double x, double y, double w, double h) {
  softShadow(cr, x, y, w, h, 2, 6, 0.45, 2, 4);
  cairo_rectangle(cr, x, y, w, h);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w, y + h);
  addStop(g, 0, lighter(kSlab, 0.12));
  addStop(g, 1, darker(kSlab, 0.12));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set(cr, darker(kSlab, 0.55));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The bevel: a lit top-left and a shaded bottom-right inner edge.
  const double b = w * 0.05;
  cairo_rectangle(cr, x + b, y + b, w - 2 * b, h - 2 * b);
  set(cr, withAlpha(darker(kSlab, 0.4), 0.7));
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  // Speckles of the stone.
  Rng rng(seedOf("room23 tablet"));
  for (int i = 0; i < 70; ++i) {
    cairo_arc(cr, x + rng.uniform() * w, y + rng.uniform() * h, rng.range(0.15, 0.4), 0, 6.3);
    set(cr, withAlpha(darker(kSlab, 0.3), rng.range(0.2, 0.5)));
    cairo_fill(cr);
  }
  for (double px : {x + b * 1.6, x + w - b * 1.6})
    for (double py : {y + b * 1.6, y + h - b * 1.6})
      sphere(cr, px, py, w * 0.022, lighter(pal::copper, 0.3), darker(pal::copper, 0.4));
  const double cx = x + w / 2;
  engraved(cr, "THIS DOOR", cx, y + h * 0.2, h * 0.105, kSlab);
  engraved(cr, "OPENS IN", cx, y + h * 0.35, h * 0.105, kSlab);
  engraved(cr, "THE YEAR", cx, y + h * 0.5, h * 0.105, kSlab);
  // A carved rule, then the year, larger.
  cairo_move_to(cr, x + w * 0.25, y + h * 0.6);
  cairo_line_to(cr, x + w * 0.75, y + h * 0.6);
  set(cr, darker(kSlab, 0.5));
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  engraved(cr, "MMCMXVII", cx, y + h * 0.76, h * 0.125, kSlab);
}

// A low stone bench on the floor.
void bench(cairo_t* cr, double x, double baseY, double w) {
  groundShadow(cr, x + w / 2, baseY, w * 0.6, 6, 0.45);
  for (double lx : {x + w * 0.1, x + w * 0.9 - 12}) {
    cairo_rectangle(cr, lx, baseY - 26, 12, 26);
    fillOutline(cr, darker(pal::stone, 0.1), 1.4);
  }
  roundedRect(cr, x, baseY - 36, w, 11, 2);
  fillOutline(cr, lighter(pal::stone, 0.1), 1.6);
}

void scene(cairo_t* cr, bool open) {
  roomShell(cr, pal::stone, WallPattern::Bricks, FloorKind::Tiles, pal::slate);
  {
    ScreenCoords sc(cr);
    rug(cr, 180, 306, 86, 16, pal::burgundy);
    door(cr, kDoorX, kDoorY, kDoorW, kDoorH, DoorStyle::Arched, open, darker(pal::oak, 0.1));
    // The tablet, inside the rectangle that opens its close-up.
    tablet(cr, 6, 60, 88, 82);
    // The code lock, inside its tap rectangle right of the door.
    art::codepad::lockIn(cr, padOf(23), lockFor(open));
    bench(cr, 236, 274, 72);
    sconce(cr, 118, 48, 26);
    plant(cr, 50, 292, 62);
  }
  {
    ScreenCoords sc(cr);
    lightGlow(cr, 60, 110, 90, pal::candle, 0.18);
    lightGlow(cr, 124, 48, 50, pal::candle, 0.35);
  }
}

static art::Registrar registrar([] { declareRoom(23, scene, {{50, 101, 100}}); });

}  // namespace
