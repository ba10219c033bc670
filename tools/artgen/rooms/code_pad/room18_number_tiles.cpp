// Room 18: a candle-lit cellar. A row of painted tiles over the door reads 9 7 5 3 ?; each
// number is two less than the one before, so the missing one - the code - is 1.
#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/code_pad/code_pad_art.h"

namespace {

using namespace art::kit;
using namespace art::codepad;

const Hit kPad = padOf(18);

// A blue-and-white glazed tile with a painted number.
void paintedTile(cairo_t* cr, double x, double y, double s, const std::string& text) {
  softShadow(cr, x, y, s, s, 2, 4, 0.45, 1.5, 2.5);
  roundedRect(cr, x, y, s, s, 2.5);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + s, y + s);
  addStop(g, 0, rgb(0xFBF8EE));
  addStop(g, 1, rgb(0xE2DDCC));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set(cr, rgb(0x6A6456));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // A painted border and corner flourishes.
  const Colour blue = rgb(0x2A4C8C);
  roundedRect(cr, x + 3, y + 3, s - 6, s - 6, 2);
  set(cr, blue);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  for (double u : {0.0, 1.0}) {
    for (double v : {0.0, 1.0}) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, x + 7 + u * (s - 14), y + 7 + v * (s - 14), 1.6, 0, 2 * kPi);
      set(cr, blue);
      cairo_fill(cr);
    }
  }
  centredText(cr, text, x + s / 2, y + s / 2 + 0.5, s * 0.62, blue, Font::SerifBold);
  // Glaze sheen.
  cairo_move_to(cr, x + 2, y + s * 0.45);
  cairo_line_to(cr, x + s * 0.45, y + 2);
  cairo_line_to(cr, x + s * 0.6, y + 2);
  cairo_line_to(cr, x + 2, y + s * 0.6);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
  cairo_fill(cr);
}

void view(cairo_t* cr, bool open) {
  roomShell(cr, pal::brick, WallPattern::Bricks, FloorKind::Tiles, pal::stone);
  const double dx = 170, dy = 100, dw = 82, dh = 170;
  {
    ScreenCoords sc(cr);
    // The tiles: 9 7 5 3 and a blank one with a question mark.
    const char* marks[] = {"9", "7", "5", "3", "?"};
    for (int i = 0; i < 5; ++i) paintedTile(cr, 114 + i * 41, 22, 36, marks[i]);
    door(cr, dx, dy, dw, dh, DoorStyle::Arched, open, pal::oak);
    lockIn(cr, kPad, lockFor(open));
    sconce(cr, 140, 140, 40);
    sconce(cr, 282, 140, 40);
    barrel(cr, 286, 296, 52, 64);
    barrel(cr, 48, 296, 60, 74);
    candle(cr, 40, 222, 22, true);
    candle(cr, 56, 222, 16, true);
  }
  {
    // Candle light only: dark, warm, the glows pushed back in after.
    ScreenCoords sc(cr);
    std::vector<Opening> holes;
    if (open) holes.push_back(doorOpening(dx, dy, dw, dh, true));
    wash(cr, rgb(0x9C7458), 0.7, CAIRO_OPERATOR_MULTIPLY, holes);
    for (auto [gx, gy] : {std::pair{152.0, 130.0}, {294.0, 130.0}, {48.0, 200.0}}) {
      lightGlow(cr, gx, gy, 70, pal::candle, 0.35);
    }
    // Keep the tiles readable: a soft light on them from the sconces.
    lightGlow(cr, 216, 42, 120, pal::candle, 0.25);
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::picture(mainViewPath(18), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, false); });
  art::picture(exitViewPath(18), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, true); });
});

}  // namespace
