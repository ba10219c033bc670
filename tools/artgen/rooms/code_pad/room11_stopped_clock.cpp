// Room 11: a hallway by moonlight. The grandfather clock on the left has stopped at ten
// o'clock (hour hand on 10, minute hand on 12, pendulum hanging still); a note under the
// window asks "When did it stop?". Code: 10.
#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/code_pad/code_pad_art.h"

namespace {

using namespace art::kit;
using namespace art::codepad;

const Hit kPad = padOf(11);

void view(cairo_t* cr, bool open) {
  roomShell(cr, pal::navy, WallPattern::DamaskDots, FloorKind::Carpet, pal::plum);
  const double dx = 108, dy = 100, dw = 78, dh = 170;
  {
    ScreenCoords sc(cr);
    window(cr, 268, 34, 44, 100, true, pal::slate);
    door(cr, dx, dy, dw, dh, DoorStyle::Panelled, open, pal::walnut);
    lockIn(cr, kPad);
    grandfatherClock(cr, 52, 296, 92, 276, 10, 0, true);
    note(cr, 256, 176, 62, 50, {"When did", "it stop?"}, 3);
    // A ladder-back chair by the door.
    const Colour chair = pal::walnut;
    for (double px : {218.0, 250.0}) {
      cairo_rectangle(cr, px, 192, 5, 98);
      fillOutline(cr, chair, darker(chair, 0.6), 1.2);
    }
    for (int i = 0; i < 3; ++i) {
      roundedRect(cr, 221, 200 + i * 13, 31, 5, 2);
      fillOutline(cr, lighter(chair, 0.1), darker(chair, 0.6), 1.1);
    }
    sphere(cr, 220.5, 191, 3.2, lighter(chair, 0.3), darker(chair, 0.4));
    sphere(cr, 252.5, 191, 3.2, lighter(chair, 0.3), darker(chair, 0.4));
    cairo_move_to(cr, 214, 246);
    cairo_line_to(cr, 259, 246);
    cairo_line_to(cr, 264, 256);
    cairo_line_to(cr, 209, 256);
    cairo_close_path(cr);
    fillOutline(cr, pal::burgundy, darker(pal::burgundy, 0.6), 1.4);
    for (double px : {211.0, 258.0}) {
      cairo_rectangle(cr, px, 256, 5, 38);
      fillOutline(cr, chair, darker(chair, 0.6), 1.2);
    }
  }
  {
    // Moonlight: cool and dim, with the window's light falling across the floor.
    ScreenCoords sc(cr);
    std::vector<Opening> holes;
    if (open) holes.push_back(doorOpening(dx, dy, dw, dh));
    wash(cr, rgb(0x8C9CC8), 0.75, CAIRO_OPERATOR_MULTIPLY, holes);
    Saved s(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
    cairo_move_to(cr, 274, 128);
    cairo_line_to(cr, 306, 128);
    cairo_line_to(cr, 240, 340);
    cairo_line_to(cr, 150, 340);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 128, 0, 340);
    addStop(g, 0, rgb(0xB8C8F0), 0.3);
    addStop(g, 1, rgb(0xB8C8F0), 0.05);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The moon's glow on the clock face keeps the time readable.
    lightGlow(cr, 52, 78, 60, rgb(0xDDE6FF), 0.3);
    if (open) lightGlow(cr, dx + dw / 2, dy + dh * 0.6, 90, pal::daylight, 0.35);
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::picture(mainViewPath(11), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, false); });
  art::picture(exitViewPath(11), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, true); });
});

}  // namespace
