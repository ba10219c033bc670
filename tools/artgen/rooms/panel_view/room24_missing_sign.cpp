// Room 24: a classroom. The chalkboard over the door has two sums with the same sign left
// out, each gap a chalk question mark: 5 ? 2 = 7 and 9 ? 6 = 15. Only "+" makes both come
// out, and the panel (the wall screen on the right) steps through signs until it shows it.
#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/panel_art.h"

namespace {

using namespace art::kit;
using namespace art::panel;

// Where the sign is missing: a yellow chalk question mark over a chalk blank, the way a
// teacher leaves a gap to fill in. Written in chalk like the sums, not boxed, so it reads
// as part of the sum rather than as a button.
void gap(cairo_t* cr, double cx, double cy) {
  const Colour yellow = withAlpha(rgb(0xF2D27A), 0.9);
  useFont(cr, Font::Hand, 18);
  const double tw = textWidth(cr, "?");
  handText(cr, "?", cx - tw / 2, cy + 4, 18, yellow, seedOf("room24 gap") + uint64_t(cy));
  cairo_move_to(cr, cx - 7, cy + 9);
  cairo_curve_to(cr, cx - 3, cy + 9.6, cx + 3, cy + 8.6, cx + 7, cy + 9.2);
  set(cr, yellow);
  cairo_set_line_width(cr, 1.8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void sum(cairo_t* cr, double cy, const std::string& a, const std::string& b,
         const std::string& result) {
  chalk(cr, a, 122, cy, 20);
  gap(cr, 146, cy);
  chalk(cr, b, 170, cy, 20);
  chalk(cr, "=", 192, cy, 20);
  chalk(cr, result, 216, cy, 20);
}

void view(cairo_t* cr, bool open) {
  roomShell(cr, pal::teal, WallPattern::Plain, FloorKind::Tiles, pal::stone);
  {
    ScreenCoords sc(cr);
    chalkboard(cr, 96, 8, 144, 80, {});
    sum(cr, 32, "5", "2", "7");
    sum(cr, 62, "9", "6", "15");
    door(cr, 128, 100, 80, 170, DoorStyle::Panelled, open, pal::mahogany);
    wallScreen(cr, opener(24), pal::sky);
    // A teacher's desk on the left, clear of the door's swing.
    table(cr, 6, 220, 76, 50, pal::oak);
    books(cr, 14, 216, 40, seedOf("room24 books"), 22);
    plant(cr, 288, 300, 60);
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::picture(mainViewPath(24), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, false); });
  art::picture(exitViewPath(24), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, true); });
});

}  // namespace
