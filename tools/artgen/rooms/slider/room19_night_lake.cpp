// Room 19: a dim study at night. No slat of the puzzle chest moves: its four slats are four
// panels of one night picture over a lake, and the caption under them asks "HOW MANY?".
// Panel 1 holds nine stars, panel 2 one moon, panel 3 five birds, panel 4 two boats: the
// counts from left to right give the answer "9152".
#include <cmath>

#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/slider/slider_art.h"

namespace {
using namespace art::kit;
using namespace art::slider;

void star(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  for (int i = 0; i < 10; ++i) {
    const double a = (i * 36.0 - 90) * kPi / 180, rr = i % 2 ? r * 0.45 : r;
    if (i == 0)
      cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    else
      cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
  fillOutline(cr, pal::gold, darker(pal::gold, 0.5), 1.0);
}

void bird(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx - s, cy - s * 0.35);
  cairo_curve_to(cr, cx - s * 0.6, cy - s * 0.75, cx - s * 0.25, cy - s * 0.55, cx, cy);
  cairo_curve_to(cr, cx + s * 0.25, cy - s * 0.55, cx + s * 0.6, cy - s * 0.75, cx + s,
                 cy - s * 0.35);
  cairo_curve_to(cr, cx + s * 0.55, cy - s * 0.45, cx + s * 0.25, cy - s * 0.2, cx, cy + s * 0.22);
  cairo_curve_to(cr, cx - s * 0.25, cy - s * 0.2, cx - s * 0.55, cy - s * 0.45, cx - s,
                 cy - s * 0.35);
  cairo_close_path(cr);
  set(cr, rgb(0x1E1626));
  cairo_fill(cr);
}

void boat(cairo_t* cr, double cx, double waterY, double w) {
  cairo_move_to(cr, cx - w / 2, waterY - 7);
  cairo_line_to(cr, cx + w / 2, waterY - 7);
  cairo_line_to(cr, cx + w * 0.36, waterY);
  cairo_line_to(cr, cx - w * 0.36, waterY);
  cairo_close_path(cr);
  fillOutline(cr, pal::mahogany, pal::ink, 1.2);
  cairo_rectangle(cr, cx - 1, waterY - 40, 2, 33);
  set(cr, pal::ink);
  cairo_fill(cr);
  cairo_move_to(cr, cx + 2, waterY - 39);
  cairo_line_to(cr, cx + w * 0.45, waterY - 10);
  cairo_line_to(cr, cx + 2, waterY - 10);
  cairo_close_path(cr);
  fillOutline(cr, pal::cream, pal::ink, 1.1);
  cairo_move_to(cr, cx - 2, waterY - 32);
  cairo_line_to(cr, cx - w * 0.38, waterY - 10);
  cairo_line_to(cr, cx - 2, waterY - 10);
  cairo_close_path(cr);
  fillOutline(cr, lighter(pal::rose, 0.2), pal::ink, 1.1);
}

void nightScene(cairo_t* cr) {
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 20, 0, 232);
  addStop(sky, 0, rgb(0x141B3C));
  addStop(sky, 0.55, rgb(0x4A3466));
  addStop(sky, 1, rgb(0xE0895A));
  cairo_rectangle(cr, 0, 0, 330, 240);
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);
  // Panel 1: nine stars.
  const double stars[9][2] = {{24, 44},  {52, 38},  {74, 58},  {30, 90}, {58, 106},
                              {22, 140}, {72, 132}, {44, 170}, {70, 192}};
  for (auto& s : stars) star(cr, s[0], s[1], 8);
  // Panel 2: one moon.
  lightGlow(cr, 123, 100, 46, pal::candle, 0.35);
  {
    Saved sv(cr);
    cairo_arc(cr, 123, 100, 27, 0, 2 * kPi);
    cairo_clip(cr);
    cairo_arc(cr, 123, 100, 27, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 137, 91, 23, 0, 2 * kPi);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    set(cr, rgb(0xFFF1C8));
    cairo_fill(cr);
  }
  // Panel 3: five birds.
  const double birds[5][2] = {{178, 118}, {210, 132}, {186, 160}, {218, 178}, {190, 202}};
  for (auto& b : birds) bird(cr, b[0], b[1], 11);
  // A smooth far shore, then the lake.
  cairo_move_to(cr, 0, 232);
  cairo_curve_to(cr, 60, 218, 120, 226, 170, 230);
  cairo_curve_to(cr, 220, 234, 270, 220, 330, 226);
  cairo_line_to(cr, 330, 242);
  cairo_line_to(cr, 0, 242);
  cairo_close_path(cr);
  set(cr, rgb(0x231A2C));
  cairo_fill(cr);
  verticalGradient(cr, 0, 240, 330, 54, rgb(0x3A3560), rgb(0x1B1D3A));
  set(cr, withAlpha(rgb(0xE0895A), 0.3));
  cairo_set_line_width(cr, 1.2);
  for (double y = 248; y < 292; y += 9) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, 330, y);
  }
  cairo_stroke(cr);
  // Panel 4: two boats.
  boat(cr, 254, 276, 26);
  boat(cr, 290, 284, 26);
  // The caption.
  cairo_rectangle(cr, 0, 294, 330, 30);
  set(cr, pal::walnut);
  cairo_fill(cr);
  woodGrain(cr, 0, 294, 330, 30, pal::walnut, seedOf("door19 caption"), false);
  cairo_rectangle(cr, 0, 294, 330, 2);
  set(cr, pal::brass);
  cairo_fill(cr);
  label(cr, "HOW MANY?", 160, 308, 17, pal::cream, pal::ink, Font::SerifBold, 2.5);
}

const Strips& strips19() {
  static const Strips s{roomDir(19), stripFiles(19), {0, 0, 0, 0}, nightScene, false};
  return s;
}

void room19(cairo_t* cr, bool open) {
  roomShell(cr, darker(pal::plum, 0.1), WallPattern::WoodPanels, FloorKind::Carpet, pal::navy);
  {
    ScreenCoords sc(cr);
    door(cr, 14, 80, 86, 190, DoorStyle::Plank, open, pal::oak);
    // A night window, a clock and a candle keep the room lit.
    window(cr, 124, 64, 72, 96, true, pal::burgundy);
    // The code lock on the right wall.
    keypadBox(cr, 246, 88, 28, 40, lockFor(open));
    table(cr, 240, 222, 58, 48, pal::walnut);
    candle(cr, 268, 222, 26, true);
    // The puzzle chest that shows the night picture.
    puzzleChest(cr, strips19(), 128, 224, 84, 74, pal::mahogany);
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::picture(mainViewPath(19), kRoomW, kRoomH, [](cairo_t* cr) { room19(cr, false); });
  art::picture(exitViewPath(19), kRoomW, kRoomH, [](cairo_t* cr) { room19(cr, true); });
  declareStrips(strips19());
});

}  // namespace
