// Room 9: a rose-papered sitting room. On the right wall hangs a framed drawing of a
// pentagon and a triangle, each with an arrow down into an empty box: one digit per shape.
// Counting the sides gives 5 and 3, the code 53. The code lock hangs left of the door.
#include <cmath>

#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/close_up/close_up_art.h"
#include "tools/artgen/rooms/code_pad/code_pad_art.h"

namespace {

using namespace art::kit;
using namespace art::closeup;

constexpr double kPi = 3.14159265358979323846;

const Colour kWall = mix(pal::plum, pal::rose, 0.35);
// The door's frame, in screen units.
constexpr double kDoorX = 132, kDoorY = 86, kDoorW = 80, kDoorH = 184;

// A regular polygon of `n` corners, one corner straight up, as a path.
void polygon(cairo_t* cr, double cx, double cy, double r, int n) {
  for (int i = 0; i < n; ++i) {
    const double a = -kPi / 2 + 2 * kPi * i / n;
    const double px = cx + r * std::cos(a), py = cy + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, px, py);
    else
      cairo_line_to(cr, px, py);
  }
  cairo_close_path(cr);
}

// The drawing behind the glass: two shapes side by side, an arrow from each down into a
// dotted box waiting for a digit.
void shapeDrawing(cairo_t* cr, double w, double h) {
  verticalGradient(cr, 0, 0, w, h, pal::paper, darker(pal::paper, 0.06));
  const double r = w * 0.17, top = h * 0.34;
  const double xs[] = {w * 0.27, w * 0.73};
  const int corners[] = {5, 3};
  const Colour fills[] = {rgb(0x3F6FB0), rgb(0xC8453A)};
  for (int i = 0; i < 2; ++i) {
    // A triangle sits lower in its circle; lift it so both shapes stand on the same line.
    const double lift = corners[i] == 3 ? r * 0.2 : 0;
    polygon(cr, xs[i], top + lift, r * (corners[i] == 3 ? 1.12 : 1.0), corners[i]);
    set(cr, fills[i]);
    cairo_fill_preserve(cr);
    set(cr, darker(fills[i], 0.55));
    cairo_set_line_width(cr, 0.9);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Arrow down.
    const double a0 = top + r * 1.15, a1 = h * 0.66;
    cairo_move_to(cr, xs[i], a0);
    cairo_line_to(cr, xs[i], a1);
    set(cr, pal::ink);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_move_to(cr, xs[i] - 2.2, a1 - 3);
    cairo_line_to(cr, xs[i], a1);
    cairo_line_to(cr, xs[i] + 2.2, a1 - 3);
    cairo_stroke(cr);
    // The empty box.
    const double bs = w * 0.24;
    const double dash[] = {1.6, 1.1};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_rectangle(cr, xs[i] - bs / 2, h * 0.7, bs, bs * 1.1);
    set(cr, withAlpha(pal::ink, 0.85));
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
}

void scene(cairo_t* cr, bool open) {
  roomShell(cr, kWall, WallPattern::DamaskDots, FloorKind::Planks, pal::oak);
  {
    ScreenCoords sc(cr);
    hangingLamp(cr, 172, 34, 52, true);
    rug(cr, 172, 306, 92, 17, pal::navy);
    door(cr, kDoorX, kDoorY, kDoorW, kDoorH, DoorStyle::Panelled, open, pal::oak);
    // The code lock, inside its tap rectangle left of the door.
    art::codepad::lockIn(cr, padOf(9), lockFor(open));
    plant(cr, 58, 292, 58);
    // The framed drawing, inside the rectangle that opens its close-up.
    framedPicture(cr, 230, 62, 82, 98, pal::gold, shapeDrawing);
    cabinet(cr, 234, 272, 74, 60, 2, pal::walnut);
    lamp(cr, 271, 212, 34, true);
  }
  {
    ScreenCoords sc(cr);
    lightGlow(cr, 172, 70, 120, pal::candle, 0.25);
    lightGlow(cr, 271, 190, 60, pal::candle, 0.3);
  }
}

static art::Registrar registrar([] {
  const Hit spot = spotOf(9, 1);
  declareRoom(9, scene, {{(spot.x1 + spot.x2) / 2, (spot.y1 + spot.y2) / 2 + 1, 118}});
});

}  // namespace
