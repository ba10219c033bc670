// Room 33: a candle-lit stone crypt with a carved stone disc on a plinth. Answer "6734".
// Every ring turns; they start at 20, -10, 65 and -113 degrees and read in line at 0.
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/dial/dial_rings.h"

namespace {
using namespace art::kit;
using namespace art::rings;

const Colour kGranite = mix(pal::stone, pal::slate, 0.35);

// A carved groove along the current path: dark bottom, light lower lip.
void carve(cairo_t* cr, double w) {
  cairo_path_t* p = cairo_copy_path(cr);
  cairo_new_path(cr);
  {
    Saved s(cr);
    cairo_translate(cr, 0.9, 1.1);
    cairo_append_path(cr, p);
    set(cr, withAlpha(lighter(kGranite, 0.5), 0.7));
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
  }
  cairo_append_path(cr, p);
  set(cr, darker(kGranite, 0.55));
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
  cairo_path_destroy(p);
}

void stoneFace(cairo_t* cr) {
  cairo_pattern_t* g = cairo_pattern_create_radial(-40, -50, 10, 0, 0, 160);
  addStop(g, 0, lighter(kGranite, 0.25));
  addStop(g, 1, darker(kGranite, 0.2));
  cairo_arc(cr, 0, 0, 150, 0, 2 * kPi);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Grain: light and dark flecks.
  Rng rng(seedOf("dial33-granite"));
  for (int i = 0; i < 1400; ++i) {
    const double a = rng.range(0, 2 * kPi), r = 150 * std::sqrt(rng.uniform());
    const bool light = rng.uniform() < 0.5;
    set(cr, withAlpha(light ? lighter(kGranite, 0.5) : darker(kGranite, 0.5), rng.range(0.2, 0.5)));
    cairo_new_sub_path(cr);
    cairo_arc(cr, r * std::cos(a), r * std::sin(a), rng.range(0.4, 1.3), 0, 2 * kPi);
    cairo_fill(cr);
  }
  // Outer band of carved sun rays.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 146, 0, 2 * kPi);
  carve(cr, 2.2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 124, 0, 2 * kPi);
  carve(cr, 2.2);
  for (int i = 0; i < 12; ++i) {
    const double a = rad(i * 30.0 - 90), b = rad(i * 30.0 - 90 + 15);
    cairo_move_to(cr, 126 * std::cos(a - 0.09), 126 * std::sin(a - 0.09));
    cairo_line_to(cr, 143 * std::cos(a), 143 * std::sin(a));
    cairo_line_to(cr, 126 * std::cos(a + 0.09), 126 * std::sin(a + 0.09));
    carve(cr, 1.6);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 136 * std::cos(b), 136 * std::sin(b), 2.6, 0, 2 * kPi);
    carve(cr, 1.4);
  }
  // A carved eye at the top, the mark of "up".
  cairo_move_to(cr, -14, -135);
  cairo_curve_to(cr, -5, -144, 5, -144, 14, -135);
  cairo_curve_to(cr, 5, -126, -5, -126, -14, -135);
  cairo_fill_preserve(cr);
  carve(cr, 1.6);
  // Bands above and below the number, with chevrons.
  for (double y : {-84.0, 84.0}) {
    cairo_move_to(cr, -std::sqrt(122.0 * 122.0 - y * y), y);
    cairo_line_to(cr, std::sqrt(122.0 * 122.0 - y * y), y);
    carve(cr, 2.4);
    const double dir = y < 0 ? -1 : 1;
    for (double x = -56; x <= 56; x += 16) {
      cairo_move_to(cr, x - 6, y + dir * 4);
      cairo_line_to(cr, x, y + dir * 12);
      cairo_line_to(cr, x + 6, y + dir * 4);
      carve(cr, 1.8);
    }
  }
  // A crack across the face, upper right to lower left.
  cairo_move_to(cr, 96, -112);
  cairo_line_to(cr, 78, -90);
  cairo_line_to(cr, 84, -70);
  cairo_line_to(cr, 58, -46);
  cairo_line_to(cr, 40, -10);
  cairo_line_to(cr, 6, 14);
  cairo_line_to(cr, -10, 44);
  cairo_line_to(cr, -42, 70);
  cairo_line_to(cr, -52, 104);
  cairo_line_to(cr, -80, 118);
  carve(cr, 1.6);
  // The number, cut deep into the stone in two rows, "67" over "34", kept inside the three
  // inner rings: they start far out of line, so no digit can be read before they are turned.
  auto number = [cr](double dx, double dy) {
    tallTextPath(cr, "67", dx, -44 + dy, 84, 62, 0.78, Font::SerifBold);
    tallTextPath(cr, "34", dx, 46 + dy, 84, 62, 0.78, Font::SerifBold);
  };
  {
    Saved s(cr);
    cairo_new_path(cr);
    number(1.6, 2.0);
    set(cr, withAlpha(lighter(kGranite, 0.6), 0.85));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    number(0, 0);
    set(cr, {0.13, 0.12, 0.13});
    cairo_set_line_width(cr, 3.5);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    // Moss-gold paint left in the cut.
    number(-0.6, -0.6);
    set(cr, mix(pal::mustard, pal::candle, 0.3));
    cairo_fill(cr);
  }
}

const Dial& dial33() {
  static const Dial d{roomDir(33), ringFiles(33), drawnAt(33), stoneFace, darker(kGranite, 0.7)};
  return d;
}

void room33(cairo_t* cr, bool open) {
  roomShell(cr, mix(pal::stone, pal::slate, 0.3), WallPattern::Bricks, FloorKind::Tiles,
            darker(pal::stone, 0.15));
  {
    ScreenCoords sc(cr);
    // A narrow window: night outside.
    window(cr, 258, 176, 44, 64, true, pal::plum);
    // The arched door with a candle on each side.
    door(cr, 112, 78, 92, 192, DoorStyle::Arched, open, darker(pal::oak, 0.1));
    sconce(cr, 96, 150, 34, pal::iron, true);
    sconce(cr, 220, 150, 34, pal::iron);
    // The code lock.
    keypadBox(cr, 246, 86, 40, 54, lockFor(open));
    // The stone disc on its plinth.
    {
      const double cx = 50, cy = 198, r = 30;
      groundShadow(cr, cx, 268, 36, 5, 0.5);
      cairo_rectangle(cr, cx - 26, 234, 52, 34);
      fillOutline(cr, mix(pal::stone, pal::slate, 0.2), 2);
      cairo_rectangle(cr, cx - 30, 230, 60, 7);
      fillOutline(cr, lighter(pal::stone, 0.1), 2);
      cairo_rectangle(cr, cx - 30, 262, 60, 6);
      fillOutline(cr, lighter(pal::stone, 0.05), 2);
      cairo_arc(cr, cx + 3, cy + 4, r + 5, 0, 2 * kPi);
      set(cr, withAlpha(pal::black, 0.4));
      cairo_fill(cr);
      cairo_arc(cr, cx, cy, r + 5, 0, 2 * kPi);
      fillOutline(cr, darker(pal::stone, 0.2), 1.8);
      paintDial(cr, dial33(), startAngles(33), cx, cy, r);
      candle(cr, cx + 20, 230, 14, true);
    }
    // Moonlight from the window on the floor.
    {
      Saved s(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
      cairo_move_to(cr, 262, 276);
      cairo_line_to(cr, 298, 276);
      cairo_line_to(cr, 288, 330);
      cairo_line_to(cr, 226, 330);
      cairo_close_path(cr);
      set(cr, withAlpha(pal::sky, 0.18));
      cairo_fill(cr);
    }
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::picture(mainViewPath(33), kRoomW, kRoomH, [](cairo_t* cr) { room33(cr, false); });
  art::picture(exitViewPath(33), kRoomW, kRoomH, [](cairo_t* cr) { room33(cr, true); });
  declareRings(dial33());
});

}  // namespace
