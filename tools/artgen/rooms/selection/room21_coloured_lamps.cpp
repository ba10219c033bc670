// Room 21: a dim attic. Three lamps hang from the beam over the door and shine red, green and
// blue, left to right, each glass marked with its colour's sign (a triangle, a circle, a
// diamond), the same sign the panel's colour shows. The panel (the wall screen on the left)
// has three squares to colour in the same order.
#include "tools/artgen/kit.h"
#include "tools/artgen/kit/paint.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/panel_art.h"

namespace {

using namespace art::kit;
using namespace art::panel;
using art::paint::circle;

constexpr double kBulbR = 11, kSignSize = 9;

// A bulb on a cord from the ceiling, its glass lit in `light` and marked with `cue`, the wall
// round it tinted.
void colouredLamp(cairo_t* cr, double cx, double cordTop, double bulbY, Colour light,
                  game::ColourCue cue) {
  cairo_move_to(cr, cx, cordTop);
  cairo_line_to(cr, cx, bulbY - 14);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  lightGlow(cr, cx, bulbY, 48, light, 0.55);
  // Brass cap, then the glowing glass.
  roundedRect(cr, cx - 5, bulbY - kBulbR - 6, 10, 8, 2);
  fillOutline(cr, pal::brass, darker(pal::brass, 0.55), 1);
  circle(cr, cx, bulbY, kBulbR);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - 2, bulbY - 3, 1, cx, bulbY, kBulbR + 1);
  addStop(g, 0, lighter(light, 0.75));
  addStop(g, 1, light);
  art::paint::fillWith(cr, g, true);
  set(cr, darker(light, 0.5));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The glass's lower rim, below the sign, is the lamp's colour as the player sees it.
  cuedColour(cr, "lamps", {cx - 3, bulbY + kSignSize / 2 + 1.5, 6, 3}, cue, cx, bulbY, kSignSize,
             darker(light, 0.92));
}

// A plain slatted crate: the kit's box without its lid and lock, with plank seams and a
// row of nail heads on each plank.
void crate(cairo_t* cr, double x, double y, double w, double h, Colour wood) {
  box(cr, x, y, w, h, wood, false);
  const int planks = 3;
  const double ph = h / planks;
  for (int i = 1; i < planks; ++i) {
    cairo_move_to(cr, x + 1, y + ph * i);
    cairo_line_to(cr, x + w - 1, y + ph * i);
  }
  set(cr, darker(wood, 0.6));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (int i = 0; i < planks; ++i) {
    for (double nx : {x + 6, x + w - 6}) {
      circle(cr, nx, y + ph * (i + 0.5), 1.2);
      set(cr, darker(wood, 0.7));
      cairo_fill(cr);
    }
  }
}

void view(cairo_t* cr, bool open) {
  roomShell(cr, pal::slate, WallPattern::Bricks, FloorKind::Planks, pal::walnut);
  {
    ScreenCoords sc(cr);
    // The ceiling beam the lamps hang from.
    cairo_rectangle(cr, -40, 0, 400, 14);
    fillOutline(cr, pal::walnut, darker(pal::walnut, 0.5), 1.5);
    woodGrain(cr, -40, 0, 400, 14, pal::walnut, seedOf("room21 beam"), false);
    rug(cr, 180, 312, 95, 18, pal::moss);
    wallScreen(cr, opener(21), pal::sky);
    door(cr, 142, 95, 80, 175, DoorStyle::Plank, open, pal::oak);
    // A crate and a barrel on the right, well away from the door's swing.
    // The crate is nailed shut, planks and nail heads only: no lid or lock to tap.
    crate(cr, 244, 214, 64, 56, pal::oak);
    barrel(cr, 290, 300, 40, 52, pal::oak);
    // Dim attic light, then the three lamps over the door: red, green, blue.
    cairo_rectangle(cr, -40, -50, 400, 420);
    cairo_set_source_rgba(cr, 0.05, 0.04, 0.08, 0.25);
    cairo_fill(cr);
    colouredLamp(cr, 132, 14, 58, rgb(0xE8302A), game::ColourCue::Triangle);
    colouredLamp(cr, 182, 14, 58, rgb(0x34D35A), game::ColourCue::Circle);
    colouredLamp(cr, 232, 14, 58, rgb(0x3A6CF0), game::ColourCue::Diamond);
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::picture(mainViewPath(21), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, false); });
  art::picture(exitViewPath(21), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, true); });
});

}  // namespace
