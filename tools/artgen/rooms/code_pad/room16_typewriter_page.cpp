// Room 16: a writer's study under a green desk lamp. The typewriter on the desk at the right
// holds a page typed "three · five · zero · three", one word a line. Code: 3503.
#include <cmath>

#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/code_pad/code_pad_art.h"

namespace {

using namespace art::kit;
using namespace art::codepad;
using art::paint::circle;
using art::paint::fillWith;

// Text in a typewriter face (monospace), baseline at (x, y).
void typed(cairo_t* cr, const std::string& text, double x, double y, double size,
           Colour ink = pal::ink) {
  Saved s(cr);
  cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  // Each letter struck a little unevenly, as a typewriter does.
  Rng rng(seedOf(text));
  double pen = x;
  for (const std::string& c : utf8Chars(text)) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, c.c_str(), &e);
    cairo_move_to(cr, pen, y + rng.range(-0.04, 0.04) * size);
    set(cr, withAlpha(ink, rng.range(0.86, 0.97)));
    cairo_show_text(cr, c.c_str());
    pen += e.x_advance;
  }
}

const Hit kPad = padOf(16);

// A desk typewriter seen from the front, its page rising out of the platen. (cx, baseY) is
// the middle of its bottom edge; the page is pageW x pageH.
void typewriter(cairo_t* cr, double cx, double baseY, double w, double pageW, double pageH,
                const std::vector<std::string>& lines) {
  const Colour body = rgb(0x2C3A34);
  const double h = w * 0.42;
  const double top = baseY - h;
  groundShadow(cr, cx, baseY, w * 0.55, 4, 0.5);
  // The page behind the platen.
  const double px = cx - pageW / 2, py = top - pageH + h * 0.3;
  softShadow(cr, px, py, pageW, pageH, 1, 4, 0.3, 1, 2);
  cairo_rectangle(cr, px, py, pageW, pageH);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, py, 0, py + pageH);
  addStop(g, 0, pal::paper);
  addStop(g, 1, darker(pal::paper, 0.06));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set(cr, darker(pal::paper, 0.4));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  const double size = 12.5;
  for (size_t i = 0; i < lines.size(); ++i) {
    typed(cr, lines[i], px + 8, py + 17 + i * 15.5, size);
  }
  // Platen roller across the top with knobs at its ends.
  roundedRect(cr, cx - w * 0.48, top - 4, w * 0.96, 11, 5);
  fillOutline(cr, rgb(0x1A1A1A), rgb(0x0A0A0A), 1.2);
  set(cr, withAlpha(pal::white, 0.18));
  cairo_rectangle(cr, cx - w * 0.46, top - 2, w * 0.92, 2);
  cairo_fill(cr);
  for (double kx : {cx - w * 0.52, cx + w * 0.52}) {
    sphere(cr, kx, top + 1.5, 5, rgb(0x555555), rgb(0x111111));
  }
  // Carriage return lever.
  cairo_move_to(cr, cx - w * 0.5, top - 2);
  cairo_line_to(cr, cx - w * 0.62, top - 12);
  cairo_line_to(cr, cx - w * 0.7, top - 12);
  set(cr, pal::steel);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Body: a sloping front with rows of round keys.
  cairo_move_to(cr, cx - w * 0.46, top + 6);
  cairo_line_to(cr, cx + w * 0.46, top + 6);
  cairo_line_to(cr, cx + w * 0.5, baseY);
  cairo_line_to(cr, cx - w * 0.5, baseY);
  cairo_close_path(cr);
  cairo_pattern_t* bg = cairo_pattern_create_linear(0, top, 0, baseY);
  addStop(bg, 0, lighter(body, 0.12));
  addStop(bg, 1, darker(body, 0.25));
  cairo_set_source(cr, bg);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(bg);
  set(cr, darker(body, 0.6));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  plaque(cr, cx - 14, top + 8, 28, 6, "QUILL", pal::gold);
  for (int r = 0; r < 3; ++r) {
    const int n = 10 - r;
    const double ry = top + 20 + r * 8, rw = w * (0.78 - r * 0.04);
    for (int k = 0; k < n; ++k) {
      const double kx = cx - rw / 2 + rw * (k + 0.5) / n;
      sphere(cr, kx, ry, 2.6, rgb(0xF0EAD8), rgb(0x8A8478));
      cairo_new_sub_path(cr);
      cairo_arc(cr, kx, ry, 2.6, 0, 2 * kPi);
      set(cr, rgb(0x111111));
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
    }
  }
  roundedRect(cr, cx - w * 0.22, baseY - 6, w * 0.44, 4, 2);
  fillOutline(cr, rgb(0xF0EAD8), rgb(0x8A8478), 0.8);
}

void bankersLamp(cairo_t* cr, double cx, double baseY, bool on) {
  if (on) lightGlow(cr, cx - 8, baseY - 26, 110, pal::candle, 0.45);
  cairo_save(cr);
  cairo_translate(cr, cx, baseY - 3);
  cairo_scale(cr, 14, 4);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  fillOutline(cr, pal::brass, darker(pal::brass, 0.6), 1.2);
  cairo_rectangle(cr, cx - 1.5, baseY - 34, 3, 31);
  fillOutline(cr, pal::brass, darker(pal::brass, 0.6), 1);
  // The green glass shade, a half cylinder seen from the front.
  cairo_move_to(cr, cx - 19, baseY - 30);
  cairo_curve_to(cr, cx - 18, baseY - 44, cx + 18, baseY - 44, cx + 19, baseY - 30);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, baseY - 44, 0, baseY - 30);
  addStop(g, 0, rgb(0x2E8A5A));
  addStop(g, 1, rgb(0x135236));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set(cr, rgb(0x0B2E1E));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_rectangle(cr, cx - 19, baseY - 31, 38, 2.5);
  set(cr, pal::brass);
  cairo_fill(cr);
  if (on) {
    Saved s(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
    cairo_move_to(cr, cx - 18, baseY - 29);
    cairo_line_to(cr, cx + 18, baseY - 29);
    cairo_line_to(cr, cx + 26, baseY);
    cairo_line_to(cr, cx - 60, baseY);
    cairo_close_path(cr);
    cairo_pattern_t* lg = cairo_pattern_create_linear(0, baseY - 29, 0, baseY);
    addStop(lg, 0, pal::candle, 0.5);
    addStop(lg, 1, pal::candle, 0.12);
    cairo_set_source(cr, lg);
    cairo_fill(cr);
    cairo_pattern_destroy(lg);
  }
}

void view(cairo_t* cr, bool open) {
  roomShell(cr, pal::oak, WallPattern::WoodPanels, FloorKind::Carpet, pal::navy);
  const double dx = 92, dy = 100, dw = 78, dh = 170;
  {
    ScreenCoords sc(cr);
    framedPicture(cr, 220, 24, 78, 58, pal::gold);
    books(cr, 10, 84, 62, 16, 30);
    shelf(cr, 6, 87, 72, pal::walnut);
    door(cr, dx, dy, dw, dh, DoorStyle::Plank, open, pal::walnut);
    lockIn(cr, kPad, lockFor(open));
    // Desk, typewriter and lamp all inside the screen's right edge.
    table(cr, 176, 240, 144, 56, pal::walnut);
    typewriter(cr, 224, 236, 92, 84, 94, {"three \u00B7", "five \u00B7", "zero \u00B7", "three"});
    bankersLamp(cr, 293, 236, true);
  }
  {
    // Evening: the room dim and warm, brightest round the lamp.
    ScreenCoords sc(cr);
    std::vector<Opening> holes;
    if (open) holes.push_back(doorOpening(dx, dy, dw, dh));
    wash(cr, rgb(0xB08A68), 0.5, CAIRO_OPERATOR_MULTIPLY, holes);
    lightGlow(cr, 250, 190, 90, pal::candle, 0.3);
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::picture(mainViewPath(16), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, false); });
  art::picture(exitViewPath(16), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, true); });
});

}  // namespace
