// Room 12: a study with a chalkboard on the right. It lists six numbers, each marked: 2, 16 and
// 6 carry a green tick, 7, 9 and 3 a red cross. The ticks go to the even numbers, so on the
// panel (the wall screen on the left) the even numbers are the ones to select.
#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/panel_art.h"

namespace {

using namespace art::kit;
using namespace art::panel;

const Colour kTickChalk = rgb(0x9BE08E), kCrossChalk = rgb(0xF08C84);

void tick(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx - s * 0.5, cy);
  cairo_line_to(cr, cx - s * 0.12, cy + s * 0.42);
  cairo_line_to(cr, cx + s * 0.55, cy - s * 0.5);
  set(cr, withAlpha(kTickChalk, 0.95));
  cairo_set_line_width(cr, 2.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void cross(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx - s * 0.42, cy - s * 0.42);
  cairo_line_to(cr, cx + s * 0.42, cy + s * 0.42);
  cairo_move_to(cr, cx + s * 0.42, cy - s * 0.42);
  cairo_line_to(cr, cx - s * 0.42, cy + s * 0.42);
  set(cr, withAlpha(kCrossChalk, 0.95));
  cairo_set_line_width(cr, 2.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void board(cairo_t* cr) {
  const double x = 226, y = 58, w = 88, h = 124;
  chalkboard(cr, x, y, w, h, {});
  struct Mark {
    const char* number;
    bool even;
  };
  const Mark marks[2][3] = {{{"2", true}, {"7", false}, {"16", true}},
                            {{"9", false}, {"6", true}, {"3", false}}};
  for (int col = 0; col < 2; ++col)
    for (int row = 0; row < 3; ++row) {
      const double cx = x + 22 + col * 42, cy = y + 28 + row * 33;
      const Mark& m = marks[col][row];
      chalk(cr, m.number, cx - 4, cy, 17);
      if (m.even)
        tick(cr, cx + 13, cy, 11);
      else
        cross(cr, cx + 13, cy, 10);
    }
}

void view(cairo_t* cr, bool open) {
  roomShell(cr, pal::sage, WallPattern::WoodPanels, FloorKind::Planks, pal::oak);
  {
    ScreenCoords sc(cr);
    rug(cr, 175, 310, 95, 20, pal::navy);
    wallScreen(cr, opener(12), pal::sky);
    door(cr, 140, 95, 82, 175, DoorStyle::Panelled, open, pal::walnut);
    board(cr);
    // A reading corner: a small table with a lamp under the chalkboard.
    table(cr, 238, 226, 74, 44, pal::oak);
    lamp(cr, 262, 222, 46, true);
    books(cr, 276, 222, 30, seedOf("room12 books"), 20);
    plant(cr, 30, 300, 64);
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::picture(mainViewPath(12), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, false); });
  art::picture(exitViewPath(12), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, true); });
});

}  // namespace
