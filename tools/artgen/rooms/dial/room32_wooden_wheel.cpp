// Room 32: a brick workshop with a wooden wheel leaning on the wall. Answer "1202".
// Rings 1 to 3 start turned (175, -90, 90) and read in line at 0; ring 4 is fixed upright.
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/dial/dial_rings.h"

namespace {
using namespace art::kit;
using namespace art::rings;

// Paints the wheel in its own coordinates, centred on 0,0 with radius 150, from back to front:
// later shapes cover earlier ones, so the rim hides the ragged outer edge of the grain and the
// digits lie on top of everything. dial32 passes this function on as the face.
void woodFace(cairo_t* cr) {
  // A log slice: honey wood with wobbly growth rings.
  cairo_pattern_t* g = cairo_pattern_create_radial(-30, -40, 10, 0, 0, 155);
  addStop(g, 0, lighter(pal::honey, 0.2));
  addStop(g, 1, darker(pal::oak, 0.1));
  cairo_arc(cr, 0, 0, 150, 0, 2 * kPi);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The generator is seeded afresh in each call. Every growth ring draws from the one sequence, so
  // an added or removed draw changes all the rings after it.
  Rng rng(seedOf("dial32-grain"));
  for (double r = 6; r < 136; r += rng.range(3.5, 7.5)) {
    const double ph = rng.range(0, 2 * kPi), amp = rng.range(0.6, 2.2);
    for (int i = 0; i <= 96; ++i) {
      const double a = i * 2 * kPi / 96;
      // Whole multiples of the angle (3 and 7) bring the wave back to its starting value after a
      // full turn, so the ring closes without a step. The wobble is at most 2.2 + 0.6 = 2.8, which
      // keeps even the first ring, at r = 6, at least 3.2 from the centre.
      const double rr = r + amp * std::sin(3 * a + ph) + 0.6 * std::sin(7 * a + ph * 2);
      if (i == 0)
        cairo_move_to(cr, rr * std::cos(a), rr * std::sin(a));
      else
        cairo_line_to(cr, rr * std::cos(a), rr * std::sin(a));
    }
    cairo_close_path(cr);
    set(cr, withAlpha(darker(pal::oak, 0.45), rng.range(0.18, 0.4)));
    cairo_set_line_width(cr, rng.range(0.6, 1.4));
    cairo_stroke(cr);
  }
  // A crack from the heart towards the lower left.
  cairo_move_to(cr, -4, 6);
  cairo_line_to(cr, -20, 30);
  cairo_line_to(cr, -17, 52);
  cairo_line_to(cr, -38, 84);
  cairo_line_to(cr, -44, 118);
  set(cr, withAlpha(darker(pal::walnut, 0.4), 0.8));
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  // Five dark inlaid spokes, each ending in a diamond.
  for (int i = 0; i < 5; ++i) {
    Saved s(cr);
    // The spoke is drawn along negative y and turned by 0, 72, 144, 216 and 288 degrees. Each turn
    // must start from the saved state, or the angles would add up.
    cairo_rotate(cr, rad(i * 72.0));
    cairo_move_to(cr, -3, -12);
    cairo_line_to(cr, 3, -12);
    cairo_line_to(cr, 5, -112);
    cairo_line_to(cr, -5, -112);
    cairo_close_path(cr);
    fillOutline(cr, pal::walnut, darker(pal::walnut, 0.5), 1.0);
    // The diamond runs from 108 to 132 out, overlapping the spoke's end at 112 and stopping short
    // of the rim at 136.
    cairo_move_to(cr, 0, -132);
    cairo_line_to(cr, 9, -120);
    cairo_line_to(cr, 0, -108);
    cairo_line_to(cr, -9, -120);
    cairo_close_path(cr);
    fillOutline(cr, pal::cream, darker(pal::walnut, 0.5), 1.4);
  }
  // Walnut rim with brass studs.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 150, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  // The inner circle runs the opposite way, so Cairo's default winding rule leaves a hole there.
  // In the same direction the walnut would cover the whole face.
  cairo_arc_negative(cr, 0, 0, 136, 2 * kPi, 0);
  fillOutline(cr, pal::walnut, darker(pal::walnut, 0.5), 1.6);
  for (int i = 0; i < 10; ++i) {
    // Studs sit midway across the rim, at 143. The 18 degree offset puts every second one in line
    // with a spoke.
    const double a = rad(i * 36.0 + 18);
    sphere(cr, 143 * std::cos(a), 143 * std::sin(a), 3.2, lighter(pal::gold, 0.4),
           darker(pal::brass, 0.4));
  }
  // A band behind the number.
  for (double y : {-86.0, 86.0}) {
    cairo_rectangle(cr, -104, y - 3, 208, 6);
  }
  fillOutline(cr, pal::mahogany, darker(pal::mahogany, 0.5), 1.0);
  // The number in pale maple.
  inlayDigits(cr, "1202", 0, 0, 150, 62, 0.62, Font::SansBold, lighter(pal::cream, 0.1),
              darker(pal::walnut, 0.35), 2.4);
}

// Built on the first call and then shared, so the painted room and the declared rings use the same
// dial.
const Dial& dial32() {
  static const Dial d{roomDir(32), ringFiles(32), drawnAt(32), woodFace, darker(pal::walnut, 0.5)};
  return d;
}

void hammer(cairo_t* cr, double x, double y, double len) {
  roundedRect(cr, x - 2, y, 4, len, 2);
  fillOutline(cr, pal::honey, 1.2);
  roundedRect(cr, x - 9, y - 2, 18, 8, 1.5);
  fillOutline(cr, pal::iron, darker(pal::iron, 0.5), 1.2);
}

// The x is the blade's left edge and y its top; the handle rises 14 above y and overlaps the blade
// by 2.
void saw(cairo_t* cr, double x, double y, double len) {
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + 12, y);
  cairo_line_to(cr, x + 8, y + len);
  cairo_line_to(cr, x + 2, y + len);
  cairo_close_path(cr);
  fillOutline(cr, pal::steel, darker(pal::steel, 0.5), 1.2);
  roundedRect(cr, x - 2, y - 14, 16, 16, 4);
  fillOutline(cr, pal::rust, 1.4);
  roundedRect(cr, x + 3, y - 10, 6, 7, 2);
  set(cr, darker(pal::brick, 0.4));
  cairo_fill(cr);
}

// Only the door and the code lock depend on open, so the two views otherwise match.
void room32(cairo_t* cr, bool open) {
  roomShell(cr, pal::brick, WallPattern::Bricks, FloorKind::Planks, darker(pal::oak, 0.1));
  {
    ScreenCoords sc(cr);
    hangingLamp(cr, 232, 64, 40, true);
    // Tool board on the right.
    roundedRect(cr, 268, 40, 48, 70, 3);
    fillOutline(cr, pal::parchment, darker(pal::oak, 0.5), 2);
    woodGrain(cr, 270, 42, 44, 66, pal::parchment, seedOf("board32"));
    hammer(cr, 280, 52, 44);
    saw(cr, 296, 62, 40);
    // Workbench with a crate of offcuts under it.
    box(cr, 262, 252, 34, 26, pal::honey, false);
    table(cr, 246, 222, 80, 62, pal::oak);
    lamp(cr, 300, 214, 40, true);
    // The door.
    door(cr, 108, 86, 80, 184, DoorStyle::Plank, open, pal::oak);
    // The code lock.
    keypadBox(cr, 210, 100, 42, 56, lockFor(open));
    // The wooden wheel leaning on the wall.
    {
      const double cx = 50, cy = 224, r = 36;
      groundShadow(cr, cx + 4, 268, 40, 5, 0.5);
      cairo_arc(cr, cx + 4, cy + 3, r + 5, 0, 2 * kPi);
      set(cr, withAlpha(pal::black, 0.35));
      cairo_fill(cr);
      cairo_arc(cr, cx, cy, r + 5, 0, 2 * kPi);
      fillOutline(cr, darker(pal::walnut, 0.1), darker(pal::walnut, 0.6), 1.6);
      paintDial(cr, dial32(), startAngles(32), cx, cy, r);
    }
    // Shavings on the floor.
    Rng rng(seedOf("shavings32"));
    for (int i = 0; i < 9; ++i) {
      const double x = rng.range(200, 300), y = rng.range(292, 330);
      cairo_new_sub_path(cr);
      // The end angle exceeds the start by 1 to 6 radians, so a shaving is always an open curl.
      cairo_arc(cr, x, y, rng.range(2, 4), rng.range(0, 3), rng.range(4, 6));
      set(cr, lighter(pal::honey, 0.3));
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
    }
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::picture(mainViewPath(32), kRoomW, kRoomH, [](cairo_t* cr) { room32(cr, false); });
  art::picture(exitViewPath(32), kRoomW, kRoomH, [](cairo_t* cr) { room32(cr, true); });
  declareRings(dial32());
});

}  // namespace
