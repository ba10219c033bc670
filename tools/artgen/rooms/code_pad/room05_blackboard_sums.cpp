// Room 5: a sunny schoolroom. The blackboard on the left has five sums chalked one under
// another - 4+5, 3+4, 2+3, 16÷2, 12÷2 - whose answers, top to bottom, are the code 97586.
#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/code_pad/code_pad_art.h"

namespace {

using namespace art::kit;
using namespace art::codepad;
using art::paint::circle;
using art::paint::fillWith;

// Text centred on (cx, cy) in the chalk hand, dusty pale.
void chalk(cairo_t* cr, const std::string& text, double cx, double cy, double size, uint64_t seed) {
  Saved s(cr);
  useFont(cr, Font::SansBold, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  const double ox = cx - (e.x_bearing + e.width / 2), oy = cy - (e.y_bearing + e.height / 2);
  // A soft dusty halo, then the strokes, then a few gaps where the chalk skipped.
  cairo_move_to(cr, ox, oy);
  cairo_text_path(cr, text.c_str());
  set(cr, withAlpha(pal::paper, 0.18));
  cairo_set_line_width(cr, size * 0.12);
  cairo_stroke_preserve(cr);
  set(cr, withAlpha(rgb(0xF4F1E6), 0.92));
  cairo_fill(cr);
  Rng rng(seed);
  for (int i = 0; i < int(e.width * size / 70); ++i) {
    circle(cr, ox + e.x_bearing + rng.uniform() * e.width,
           oy + e.y_bearing + rng.uniform() * e.height, rng.range(0.2, 0.45));
    cairo_set_source_rgba(cr, 0.16, 0.22, 0.19, rng.range(0.25, 0.5));
    cairo_fill(cr);
  }
}

const Hit kPad = padOf(5);

void view(cairo_t* cr, bool open) {
  roomShell(cr, pal::sage, WallPattern::WoodPanels, FloorKind::Planks, pal::oak);
  const double dx = 254, dy = 96, dw = 66, dh = 174;
  {
    ScreenCoords sc(cr);
    // The blackboard: five sums, their answers in order are the code.
    chalkboard(cr, 6, 8, 166, 228, {});
    const char* sums[] = {"4 + 5 =", "3 + 4 =", "2 + 3 =", "16 \u00F7 2 =", "12 \u00F7 2 ="};
    for (int i = 0; i < 5; ++i) {
      chalk(cr, sums[i], 84, 42 + i * 38, 25, seedOf(sums[i]));
    }
    // A felt board duster on the chalk ledge beside the stub of chalk.
    roundedRect(cr, 30, 220, 26, 8, 2);
    fillOutline(cr, pal::honey, darker(pal::honey, 0.6), 1.1);
    cairo_rectangle(cr, 31, 226, 24, 2.5);
    set(cr, rgb(0x3A3A40));
    cairo_fill(cr);
    door(cr, dx, dy, dw, dh, DoorStyle::Glass, open, pal::honey);
    lockIn(cr, kPad, lockFor(open));
    // A pupil's desk with a globe and a stack of exercise books.
    table(cr, 24, 290, 130, 40, pal::honey);
    globe(cr, 120, 280, 14);
    const Colour covers[] = {pal::rust, pal::navy, pal::moss};
    for (int i = 0; i < 3; ++i) {
      roundedRect(cr, 40 + i * 1.5, 274 - i * 5, 46, 5, 1);
      fillOutline(cr, covers[i], darker(covers[i], 0.55), 1);
    }
    // A wall chart of letters over the door side.
    note(cr, 190, 30, 52, 46, {"A b C", "d E f"}, 3, pal::cream);
  }
  {
    // Daylight from a window off to the right: a warm slanting shaft.
    ScreenCoords sc(cr);
    Saved s(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
    cairo_move_to(cr, 360, -44);
    cairo_line_to(cr, 330, -44);
    cairo_line_to(cr, 60, 360);
    cairo_line_to(cr, 220, 360);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(340, -40, 120, 360);
    addStop(g, 0, pal::daylight, 0.28);
    addStop(g, 1, pal::daylight, 0.04);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::picture(mainViewPath(5), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, false); });
  art::picture(exitViewPath(5), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, true); });
});

}  // namespace
