// Room 35: a games room at dusk. The poster over the door shows a triangle marked 3, a
// square marked 4 and a pentagon marked ?: each number is the shape's count of sides, so the
// pentagon's - the code - is 5.
#include <cmath>

#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/code_pad/code_pad_art.h"

namespace {

using namespace art::kit;
using namespace art::codepad;

const Hit kPad = padOf(35);

// A regular polygon with `sides` sides, flat at the bottom, centred on (cx, cy).
void polygon(cairo_t* cr, double cx, double cy, double r, int sides) {
  const double start = 90 + 180.0 / sides;  // puts one edge flat along the bottom
  for (int k = 0; k < sides; ++k) {
    const double a = rad(start + k * 360.0 / sides);
    const double px = cx + std::cos(a) * r, py = cy + std::sin(a) * r;
    if (k == 0)
      cairo_move_to(cr, px, py);
    else
      cairo_line_to(cr, px, py);
  }
  cairo_close_path(cr);
}

void poster(cairo_t* cr, double x, double y, double w, double h) {
  softShadow(cr, x, y, w, h, 1, 6, 0.4, 2, 4);
  cairo_rectangle(cr, x, y, w, h);
  fillOutline(cr, pal::cream, darker(pal::cream, 0.5), 1.4);
  // Tape at the corners.
  for (double tx : {x - 4, x + w - 12}) {
    cairo_rectangle(cr, tx, y - 3, 16, 7);
    set(cr, withAlpha(pal::parchment, 0.8));
    cairo_fill(cr);
  }
  const int sides[] = {3, 4, 5};
  const char* marks[] = {"3", "4", "?"};
  const Colour fills[] = {rgb(0xD8584A), rgb(0x3F7FC0), rgb(0x4EA060)};
  const double step = w / 3;
  for (int i = 0; i < 3; ++i) {
    const double cx = x + step * (i + 0.5), cy = y + h * 0.46;
    const double r = std::min(step, h) * 0.44;
    polygon(cr, cx, cy + (i == 0 ? r * 0.12 : 0), r, sides[i]);
    fillOutline(cr, fills[i], darker(fills[i], 0.55), 2);
    label(cr, marks[i], cx, cy + (i == 0 ? r * 0.25 : 0), r * 0.9, pal::paper,
          darker(fills[i], 0.6), Font::SansBold, 2);
  }
}

void floorLamp(cairo_t* cr, double cx, double baseY, double h) {
  groundShadow(cr, cx, baseY, 16, 4, 0.4);
  const double top = baseY - h;
  lightGlow(cr, cx, top + 14, 90, pal::candle, 0.5);
  cairo_rectangle(cr, cx - 1.5, top + 20, 3, h - 22);
  fillOutline(cr, pal::brass, darker(pal::brass, 0.6), 1);
  cairo_save(cr);
  cairo_translate(cr, cx, baseY - 2);
  cairo_scale(cr, 14, 3.5);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  fillOutline(cr, pal::brass, darker(pal::brass, 0.6), 1.2);
  cairo_move_to(cr, cx - 10, top);
  cairo_line_to(cr, cx + 10, top);
  cairo_line_to(cr, cx + 18, top + 24);
  cairo_line_to(cr, cx - 18, top + 24);
  cairo_close_path(cr);
  fillOutline(cr, mix(pal::cream, pal::candle, 0.5), darker(pal::candle, 0.5), 1.4);
}

void view(cairo_t* cr, bool open) {
  roomShell(cr, pal::dusk, WallPattern::Stripes, FloorKind::Planks, pal::walnut);
  const double dx = 62, dy = 104, dw = 82, dh = 166;
  {
    ScreenCoords sc(cr);
    poster(cr, 12, 10, 160, 84);
    plant(cr, 28, 300, 64);
    door(cr, dx, dy, dw, dh, DoorStyle::Panelled, open, pal::mahogany);
    lockIn(cr, kPad, lockFor(open));
    floorLamp(cr, 300, 292, 150);
    // A low bench with a chessboard on it.
    table(cr, 176, 256, 98, 36, pal::oak);
    Saved s(cr);
    cairo_translate(cr, 225, 244);
    cairo_scale(cr, 1, 0.35);
    cairo_rotate(cr, rad(45));
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 4; ++c) {
        cairo_rectangle(cr, -20 + c * 10, -20 + r * 10, 10, 10);
        set(cr, (r + c) % 2 ? pal::ink : pal::cream);
        cairo_fill(cr);
      }
    }
  }
  {
    ScreenCoords sc(cr);
    // Dusk: a cool purple dimness, the lamp warm in its corner.
    std::vector<Opening> holes;
    if (open) holes.push_back(doorOpening(dx, dy, dw, dh));
    wash(cr, rgb(0xB4A0C8), 0.55, CAIRO_OPERATOR_MULTIPLY, holes);
    lightGlow(cr, 296, 160, 110, pal::candle, 0.3);
    lightGlow(cr, 92, 50, 110, pal::cream, 0.2);
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::picture(mainViewPath(35), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, false); });
  art::picture(exitViewPath(35), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, true); });
});

}  // namespace
