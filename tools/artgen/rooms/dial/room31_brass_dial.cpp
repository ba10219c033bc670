// Room 31: a green study with an engraved brass dial on a pedestal. Answer "32".
// Ring 1 is fixed upright; rings 2, 3 and 4 start at 0 drawn turned away, so the player
// turns them back (to -128, 97 and -151 degrees) to read the engraved number.
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/dial/dial_rings.h"

namespace {
using namespace art::kit;
using namespace art::rings;

void brassFace(cairo_t* cr) {
  const Colour brassHi = lighter(pal::gold, 0.3), brassLo = darker(pal::brass, 0.25);
  cairo_pattern_t* g = cairo_pattern_create_radial(-45, -55, 10, 0, 0, 160);
  addStop(g, 0, brassHi);
  addStop(g, 0.6, pal::brass);
  addStop(g, 1, brassLo);
  cairo_arc(cr, 0, 0, 150, 0, 2 * kPi);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  const Colour engrave = withAlpha(darker(pal::brass, 0.65), 0.9);
  // Fine sunburst engraving.
  set(cr, withAlpha(darker(pal::brass, 0.5), 0.35));
  cairo_set_line_width(cr, 0.7);
  for (int i = 0; i < 72; ++i) {
    const double a = rad(i * 5.0);
    cairo_move_to(cr, 14 * std::cos(a), 14 * std::sin(a));
    cairo_line_to(cr, 128 * std::cos(a), 128 * std::sin(a));
  }
  cairo_stroke(cr);
  // Bezel: two engraved circles with minute ticks between them.
  set(cr, engrave);
  cairo_set_line_width(cr, 1.6);
  for (double r : {131.0, 145.0}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  }
  cairo_stroke(cr);
  minuteTicks(cr, 133, 139, 144);
  // A small star at the top of the bezel marks "up".
  {
    Saved s(cr);
    cairo_translate(cr, 0, -138);
    starPath(cr, 8, 3.2);
    fillOutline(cr, darker(pal::burgundy, 0.1), darker(pal::brass, 0.7), 1.0);
  }
  // The needle: a long engraved arrow from bottom to top, through the middle.
  needle(cr, engrave, 118, -127, 0.8);
  // Engraved rules above and below the number, with a scroll at each end.
  cairo_set_line_width(cr, 2.0);
  for (double y : {-92.0, 92.0}) {
    for (double dy : {-3.0, 3.0}) {
      cairo_move_to(cr, -98, y + dy);
      cairo_line_to(cr, 98, y + dy);
    }
    for (double sx : {-1.0, 1.0}) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, sx * 106, y, 6, 0, 2 * kPi);
    }
  }
  cairo_stroke(cr);
  // The number: black enamel filled into deep engraving.
  inlayDigits(cr, "32", 0, 0, 150, 120, 0.95, Font::SerifBold, {0.13, 0.09, 0.08},
              darker(pal::brass, 0.55), 2.5);
}

const Dial& dial31() {
  static const Dial d{roomDir(31), ringFiles(31), drawnAt(31), brassFace, darker(pal::brass, 0.75)};
  return d;
}

void room31(cairo_t* cr, bool open) {
  roomShell(cr, darker(pal::moss, 0.1), WallPattern::Stripes, FloorKind::Planks, pal::oak);
  {
    ScreenCoords sc(cr);
    // Window on the left with a view of the afternoon.
    window(cr, 12, 58, 62, 92, false, pal::mustard);
    plant(cr, 44, 272, 56);
    // The door.
    door(cr, 92, 86, 92, 184, DoorStyle::Panelled, open, pal::walnut);
    hangingLamp(cr, 140, 40, 46, true);
    // Books on a shelf above the code lock.
    shelf(cr, 228, 46, 86);
    books(cr, 232, 43, 76, 31, 30);
    // The code lock.
    keypadBox(cr, 240, 84, 40, 54, lockFor(open));
    // The dial on its pedestal: a turned wooden column with a brass housing.
    {
      const double cx = 268, cy = 196, r = 33;
      groundShadow(cr, cx, 268, 26, 4, 0.45);
      roundedRect(cr, cx - 20, 258, 40, 10, 3);
      fillOutline(cr, pal::mahogany, 1.6);
      cairo_move_to(cr, cx - 9, 228);
      cairo_line_to(cr, cx + 9, 228);
      cairo_curve_to(cr, cx + 5, 240, cx + 13, 250, cx + 12, 259);
      cairo_line_to(cr, cx - 12, 259);
      cairo_curve_to(cr, cx - 13, 250, cx - 5, 240, cx - 9, 228);
      cairo_close_path(cr);
      cairo_pattern_t* g = cairo_pattern_create_linear(cx - 13, 0, cx + 13, 0);
      addStop(g, 0, lighter(pal::mahogany, 0.25));
      addStop(g, 1, darker(pal::mahogany, 0.35));
      cairo_set_source(cr, g);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(g);
      set(cr, darker(pal::mahogany, 0.6));
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
      cairo_arc(cr, cx + 1.5, cy + 3, r + 4, 0, 2 * kPi);
      set(cr, withAlpha(pal::black, 0.35));
      cairo_fill(cr);
      sphere(cr, cx, cy, r + 4, lighter(pal::brass, 0.4), darker(pal::brass, 0.45));
      paintDial(cr, dial31(), startAngles(31), cx, cy, r);
      lightGlow(cr, cx - 10, cy - 12, 26, pal::candle, 0.25);
    }
    rug(cr, 140, 312, 96, 22, pal::burgundy);
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::picture(mainViewPath(31), kRoomW, kRoomH, [](cairo_t* cr) { room31(cr, false); });
  art::picture(exitViewPath(31), kRoomW, kRoomH, [](cairo_t* cr) { room31(cr, true); });
  declareRings(dial31());
});

}  // namespace
