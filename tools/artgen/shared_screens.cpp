// The big shared pictures: the title backdrop, the calmer backdrop for level select and the
// promotion screen, the three sibling-game icons and the code pad's body.
#include <cmath>
#include <string>

#include "tools/artgen/game_icon.h"
#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"

namespace {
using namespace art::kit;
using art::paint::kPi;

// Backdrops are 384 x 568, centred on the 320 x 480 screen: screen (sx, sy) is picture
// (sx + 32, sy + 44).
constexpr double kBgW = 384, kBgH = 568;
constexpr double bgX(double sx) {
  return sx + 32;
}
constexpr double bgY(double sy) {
  return sy + 44;
}

// The game's name in gold: a soft glow, a dark extruded edge, an outline and a gradient fill.
void goldTitle(cairo_t* cr, const std::string& text, double cx, double baseline, double size) {
  Saved s(cr);
  cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  const double x = cx - (e.x_bearing + e.width / 2);
  lightGlow(cr, cx, baseline - size * 0.35, e.width * 0.62, pal::candle, 0.32);
  // Extruded depth.
  for (int d = 5; d >= 1; --d) {
    cairo_move_to(cr, x + d * 0.35, baseline + d * 0.8);
    cairo_text_path(cr, text.c_str());
    cairo_set_line_width(cr, size * 0.09);
    set(cr, d == 5 ? withAlpha(pal::black, 0.5) : rgb(0x3B2210));
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
  }
  cairo_move_to(cr, x, baseline);
  cairo_text_path(cr, text.c_str());
  cairo_set_line_width(cr, size * 0.085);
  set(cr, rgb(0x2A160A));
  cairo_stroke_preserve(cr);
  cairo_pattern_t* g =
      cairo_pattern_create_linear(0, baseline - size * 0.75, 0, baseline + size * 0.2);
  addStop(g, 0.0, rgb(0xFFF4C8));
  addStop(g, 0.35, rgb(0xF4C75A));
  addStop(g, 0.62, rgb(0xC98A2C));
  addStop(g, 0.78, rgb(0xE9B550));
  addStop(g, 1.0, rgb(0x9A5E1C));
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // A thin bright line just inside the top of each letter.
  cairo_move_to(cr, x - 0.4, baseline - 0.8);
  cairo_text_path(cr, text.c_str());
  cairo_set_line_width(cr, 0.6);
  set(cr, withAlpha(rgb(0xFFF8E0), 0.35));
  cairo_stroke(cr);
}

// A quill feather lying along a curve from (x0,y0) to (x1,y1); the nib at (x0,y0).
void quill(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
  Saved s(cr);
  const double dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
  cairo_translate(cr, x0, y0);
  cairo_rotate(cr, std::atan2(dy, dx));
  // Vane: from 18% to the tip, wider in the middle, a little curved.
  auto vane = [&] {
    cairo_move_to(cr, len * 0.18, 0);
    cairo_curve_to(cr, len * 0.45, -width * 1.1, len * 0.85, -width * 0.9, len * 1.02,
                   -width * 0.15);
    cairo_curve_to(cr, len * 0.8, width * 0.5, len * 0.45, width * 0.75, len * 0.18, 0);
    cairo_close_path(cr);
  };
  vane();
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -width, 0, width);
  addStop(g, 0, rgb(0xFBF3E2));
  addStop(g, 0.5, rgb(0xE7DAC0));
  addStop(g, 1, rgb(0xB9A27C));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set(cr, rgb(0x4A3220));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // Barbs.
  Rng rng(seedOf("quill"));
  cairo_set_line_width(cr, 0.6);
  for (double t = 0.22; t < 0.98; t += 0.035) {
    const double bx = len * t;
    const double up = width * (0.95 * std::sin(kPi * (t - 0.18) / 0.84)) * rng.range(0.75, 1.0);
    const double dn = width * (0.65 * std::sin(kPi * (t - 0.18) / 0.84)) * rng.range(0.75, 1.0);
    cairo_move_to(cr, bx, 0);
    cairo_line_to(cr, bx + len * 0.06, -up);
    cairo_move_to(cr, bx, 0);
    cairo_line_to(cr, bx + len * 0.05, dn);
    set(cr, withAlpha(rgb(0x8A7050), 0.45));
    cairo_stroke(cr);
  }
  // A couple of splits in the vane.
  for (double t : {0.52, 0.74}) {
    cairo_move_to(cr, len * t, 0);
    cairo_line_to(cr, len * (t + 0.07), -width * 0.85);
    set(cr, rgb(0x4A3220));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  // Shaft and nib.
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.4, -1.0, len * 0.8, -1.5, len * 1.0, -width * 0.12);
  set(cr, rgb(0x4A3220));
  cairo_set_line_width(cr, 2.6);
  cairo_stroke_preserve(cr);
  set(cr, rgb(0xF6EBD2));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_move_to(cr, -width * 0.1, 0);
  cairo_line_to(cr, len * 0.1, -width * 0.18);
  cairo_line_to(cr, len * 0.12, width * 0.16);
  cairo_close_path(cr);
  set(cr, rgb(0x2A1A10));
  cairo_fill(cr);
}

// An old key hanging from a ribbon tied at the top edge.
void hangingKey(cairo_t* cr, double x, double ribbonTop, double length, double keyLen, double tilt,
                Colour metal) {
  const double ky = ribbonTop + length;
  cairo_move_to(cr, x, ribbonTop);
  cairo_curve_to(cr, x + 2, ribbonTop + length * 0.4, x - 2, ribbonTop + length * 0.7, x, ky);
  set(cr, rgb(0x2A1010));
  cairo_set_line_width(cr, 3.2);
  cairo_stroke_preserve(cr);
  set(cr, pal::burgundy);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  lightGlow(cr, x, ky + keyLen * 0.45, keyLen * 0.8, pal::candle, 0.18);
  // The key hangs bow-up: its bow ring meets the ribbon.
  key(cr, x + std::sin(tilt * kPi / 180) * keyLen * 0.5, ky + keyLen * 0.5 - 2, keyLen, 90 + tilt,
      metal);
}

// Night-plum wallpaper with the house damask, a wainscot and a floor, lit from `lightX`.
void parlour(cairo_t* cr, Colour wallC, double floorTop, bool title) {
  wall(cr, 0, 0, kBgW, floorTop, wallC, WallPattern::DamaskDots);
  // Wainscot panels along the lower wall.
  const double wy = floorTop - 92;
  wall(cr, 0, wy, kBgW, floorTop - wy, darker(pal::walnut, 0.15), WallPattern::WoodPanels);
  for (double px = 8; px < kBgW; px += 64) {
    roundedRect(cr, px, wy + 16, 52, floorTop - wy - 32, 3);
    set(cr, withAlpha(pal::black, 0.22));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRect(cr, px + 1.2, wy + 17.2, 52, floorTop - wy - 32, 3);
    set(cr, withAlpha(lighter(pal::walnut, 0.4), 0.25));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_rectangle(cr, 0, wy - 5, kBgW, 7);
  cairo_pattern_t* rg = cairo_pattern_create_linear(0, wy - 5, 0, wy + 2);
  addStop(rg, 0, lighter(pal::walnut, 0.3));
  addStop(rg, 1, darker(pal::walnut, 0.3));
  cairo_set_source(cr, rg);
  cairo_fill(cr);
  cairo_pattern_destroy(rg);
  floor(cr, 0, floorTop, kBgW, kBgH - floorTop, FloorKind::Planks, darker(pal::oak, 0.15));
  skirting(cr, 0, floorTop - 10, kBgW, 10, darker(pal::walnut, 0.2));
  (void)title;
}

void titleBackground(cairo_t* cr) {
  const double floorTop = bgY(396);
  parlour(cr, rgb(0x3A2A4A), floorTop, true);
  // Moonlight from the top, candle warmth from the door.
  lightGlow(cr, kBgW / 2, bgY(40), 260, rgb(0x9F8FC8), 0.25);
  // The door: ajar, warm light leaking out.
  const double dw = 132, dh = 236, dx = (kBgW - dw) / 2, dy = floorTop - dh;
  lightGlow(cr, kBgW / 2, dy + dh * 0.55, 190, pal::candle, 0.35);
  doorAjar(cr, dx, dy, dw, dh, DoorStyle::Arched, 0.42, rgb(0x7A4A2A), pal::candle);
  // A lantern on each side of the door.
  for (double side : {-1.0, 1.0}) {
    const double lx = kBgW / 2 + side * 88, ly = dy + 84;
    lightGlow(cr, lx, ly + 8, 55, pal::candle, 0.55);
    cairo_rectangle(cr, lx - 1.5, ly - 22, 3, 12);
    set(cr, pal::iron);
    cairo_fill(cr);
    cairo_move_to(cr, lx - 9, ly - 10);
    cairo_line_to(cr, lx + 9, ly - 10);
    cairo_line_to(cr, lx + 7, ly + 18);
    cairo_line_to(cr, lx - 7, ly + 18);
    cairo_close_path(cr);
    cairo_pattern_t* lg = cairo_pattern_create_radial(lx, ly + 5, 1, lx, ly + 5, 14);
    addStop(lg, 0, rgb(0xFFF6D8));
    addStop(lg, 1, rgb(0xF0A040));
    cairo_set_source(cr, lg);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(lg);
    set(cr, pal::iron);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, lx, ly - 10);
    cairo_line_to(cr, lx, ly + 18);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, lx - 11, ly - 10);
    cairo_line_to(cr, lx, ly - 17);
    cairo_line_to(cr, lx + 11, ly - 10);
    cairo_close_path(cr);
    set(cr, pal::iron);
    cairo_fill(cr);
    roundedRect(cr, lx - 8, ly + 17, 16, 4, 1);
    cairo_fill(cr);
  }
  // Keys hanging from ribbons in the upper corners.
  hangingKey(cr, bgX(20), 0, bgY(176), 40, -6, pal::gold);
  hangingKey(cr, bgX(46), 0, bgY(214), 32, 5, pal::brass);
  hangingKey(cr, bgX(274), 0, bgY(206), 34, -4, pal::copper);
  hangingKey(cr, bgX(300), 0, bgY(170), 40, 7, pal::gold);
  // Dust motes drifting in the door's light.
  Rng rng(seedOf("motes"));
  for (int i = 0; i < 40; ++i) {
    const double mx = kBgW / 2 + rng.range(-90, 90), my = rng.range(dy - 30, floorTop + 40);
    cairo_arc(cr, mx, my, rng.range(0.5, 1.4), 0, 2 * kPi);
    set(cr, withAlpha(pal::candle, rng.range(0.2, 0.6)));
    cairo_fill(cr);
  }
  vignette(cr, 0, 0, kBgW, kBgH, 0.6);
  // Title block in the upper part of the screen.
  quill(cr, bgX(70), bgY(136), bgX(292), bgY(30), 14);
  goldTitle(cr, "Quillmere", kBgW / 2, bgY(110), 54);
  // Flourish and subtitle.
  const double fy = bgY(132);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, kBgW / 2 + side * 14, fy);
    cairo_curve_to(cr, kBgW / 2 + side * 50, fy - 6, kBgW / 2 + side * 80, fy + 6,
                   kBgW / 2 + side * 108, fy);
    set(cr, rgb(0x2A160A));
    cairo_set_line_width(cr, 3.2);
    cairo_stroke_preserve(cr);
    set(cr, rgb(0xE2B155));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, kBgW / 2, fy - 5.5);
  cairo_line_to(cr, kBgW / 2 + 5.5, fy);
  cairo_line_to(cr, kBgW / 2, fy + 5.5);
  cairo_line_to(cr, kBgW / 2 - 5.5, fy);
  cairo_close_path(cr);
  set(cr, rgb(0x2A160A));
  cairo_set_line_width(cr, 2);
  cairo_stroke_preserve(cr);
  set(cr, rgb(0xF4C75A));
  cairo_fill(cr);
  label(cr, "an escape mystery", kBgW / 2, bgY(150), 13, pal::cream, rgb(0x1E1020),
        Font::SerifItalic, 2.2);
}

void calmBackground(cairo_t* cr) {
  const double floorTop = bgY(430);
  parlour(cr, rgb(0x2F4A4C), floorTop, false);
  // Keep it quiet behind the level grid: wash the wallpaper back towards a flat colour.
  cairo_rectangle(cr, 0, 0, kBgW, floorTop - 92);
  set(cr, withAlpha(rgb(0x2F4A4C), 0.55));
  cairo_fill(cr);
  lightGlow(cr, kBgW / 2, bgY(150), 320, pal::candle, 0.22);
  vignette(cr, 0, 0, kBgW, kBgH, 0.55);
}

// ---------------------------------------------------------------- sibling-game icons
void iconBase(cairo_t* cr, double s, Colour wallC, WallPattern p) {
  roundedRect(cr, 0, 0, s, s, s * 0.2);
  cairo_clip(cr);
  wall(cr, 0, 0, s, s * 0.78, wallC, p);
  floor(cr, 0, s * 0.78, s, s * 0.22, FloorKind::Planks, pal::oak);
}
void iconFinish(cairo_t* cr, double s) {
  // Still clipped to the rounded icon, so its corners stay transparent.
  vignette(cr, 0, 0, s, s, 0.55);
  cairo_reset_clip(cr);
  roundedRect(cr, 1, 1, s - 2, s - 2, s * 0.2 - 1);
  set(cr, rgb(0x2A160A));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  roundedRect(cr, 2.5, 2.5, s - 5, s - 5, s * 0.2 - 2.5);
  set(cr, withAlpha(pal::gold, 0.55));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}
void badge(cairo_t* cr, double cx, double cy, const std::string& t) {
  roundButton(cr, cx, cy, 15, pal::burgundy, pal::gold);
  label(cr, t, cx, cy - 0.5, 17, pal::cream, rgb(0x2A0A0A), Font::SerifBold, 1.8);
}

void gameIcon1(cairo_t* cr) {
  const double s = 110;
  Saved sv(cr);
  iconBase(cr, s, pal::teal, WallPattern::DamaskDots);
  door(cr, 33, 20, 44, 66, DoorStyle::Panelled, false, pal::honey);
  lightGlow(cr, 70, 58, 12, pal::candle, 0.6);
  key(cr, 28, 96, 30, -15, pal::gold);
  badge(cr, 89, 89, "1");
  iconFinish(cr, s);
}

void gameIcon2(cairo_t* cr) {
  const double s = 110;
  Saved sv(cr);
  iconBase(cr, s, pal::burgundy, WallPattern::Stripes);
  door(cr, 36, 16, 44, 70, DoorStyle::Arched, true, rgb(0x6A3A20));
  badge(cr, 89, 89, "2");
  iconFinish(cr, s);
}

void gameIcon3(cairo_t* cr) {
  const double s = 110;
  Saved sv(cr);
  roundedRect(cr, 0, 0, s, s, s * 0.2);
  cairo_clip(cr);
  wall(cr, 0, 0, s, s, rgb(0x2A3050), WallPattern::Bricks);
  window(cr, 24, 18, 62, 52, true, pal::plum);
  floor(cr, 0, s * 0.8, s, s * 0.2, FloorKind::Tiles, pal::slate);
  padlock(cr, 40, 86, 24, pal::gold);
  key(cr, 74, 92, 34, -30, pal::brass);
  iconFinish(cr, s);
  // A "NEW" sash across the top-right corner.
  Saved s2(cr);
  roundedRect(cr, 0, 0, s, s, s * 0.2);
  cairo_clip(cr);
  cairo_translate(cr, s - 26, 26);
  cairo_rotate(cr, kPi / 4);
  cairo_rectangle(cr, -40, -9, 80, 18);
  set(cr, rgb(0xC23B2E));
  cairo_fill_preserve(cr);
  set(cr, rgb(0x4A0E0A));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  label(cr, "NEW", 0, 0, 11, pal::cream, rgb(0x4A0E0A), Font::SansBold, 1.2);
}

// ---------------------------------------------------------------- code pad body
// 300 x 350, placed by the game over screen x 10..310, y 65..415: pad (x, y) is screen
// (x + 10, y + 65). Its display text is centred at pad (150, 52); its keys sit at pad
// (75|126|175|225, 130), (same, 184), (122|175, 236); Clear and Enter at (105|197, 290).
void numpadBody(cairo_t* cr) {
  const double w = 300, h = 350;
  // Walnut surround (a JPEG is square-cornered, so the brass plate sits on wood).
  verticalGradient(cr, 0, 0, w, h, rgb(0x5A3420), rgb(0x34190C));
  woodGrain(cr, 0, 0, w, h, rgb(0x4A2A18), seedOf("padwood"), false);
  cairo_rectangle(cr, 1, 1, w - 2, h - 2);
  set(cr, rgb(0x1E0E06));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Brass plate.
  softShadow(cr, 8, 8, w - 16, h - 16, 14, 6, 0.55, 0, 3);
  roundedRect(cr, 8, 8, w - 16, h - 16, 14);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 8, w * 0.4, h);
  addStop(g, 0.0, rgb(0xE8C77A));
  addStop(g, 0.45, rgb(0xC99A48));
  addStop(g, 1.0, rgb(0x8F6428));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set(cr, rgb(0x4A2E10));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Brushed-metal streaks.
  Rng rng(seedOf("brushed"));
  {
    Saved s(cr);
    roundedRect(cr, 9, 9, w - 18, h - 18, 13);
    cairo_clip(cr);
    for (int i = 0; i < 170; ++i) {
      const double y = rng.range(10, h - 10);
      cairo_move_to(cr, rng.range(0, w * 0.5), y);
      cairo_line_to(cr, rng.range(w * 0.5, w), y + rng.range(-0.5, 0.5));
      set(cr, rng.uniform() < 0.5 ? withAlpha(pal::white, 0.07) : withAlpha(pal::black, 0.06));
      cairo_set_line_width(cr, rng.range(0.4, 1.1));
      cairo_stroke(cr);
    }
  }
  // Engraved border.
  roundedRect(cr, 15, 15, w - 30, h - 30, 9);
  set(cr, withAlpha(rgb(0x5A3A12), 0.7));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  roundedRect(cr, 16, 16, w - 30, h - 30, 9);
  set(cr, withAlpha(rgb(0xFFF0C0), 0.35));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Corner screws.
  for (double sx : {24.0, w - 24}) {
    for (double sy : {24.0, h - 24}) {
      sphere(cr, sx, sy, 4.2, rgb(0xF2DDA0), rgb(0x7A5420));
      cairo_move_to(cr, sx - 3, sy + 1.2);
      cairo_line_to(cr, sx + 3, sy - 1.2);
      set(cr, rgb(0x4A2E10));
      cairo_set_line_width(cr, 1.1);
      cairo_stroke(cr);
    }
  }
  // Display window: pad y 30..76 (screen y 95..141), text centred at (150, 52). A pale
  // liquid-crystal strip, so the game's black digits stand out on it.
  const double dx = 30, dy = 30, dw = 240, dh = 46;
  roundedRect(cr, dx - 4, dy - 4, dw + 8, dh + 8, 9);
  cairo_pattern_t* bz = cairo_pattern_create_linear(0, dy - 4, 0, dy + dh + 4);
  addStop(bz, 0, rgb(0x6A4818));
  addStop(bz, 1, rgb(0xF0D590));
  cairo_set_source(cr, bz);
  cairo_fill(cr);
  cairo_pattern_destroy(bz);
  roundedRect(cr, dx, dy, dw, dh, 6);
  cairo_pattern_t* dg = cairo_pattern_create_linear(0, dy, 0, dy + dh);
  addStop(dg, 0, rgb(0xC4D0AE));
  addStop(dg, 1, rgb(0xD8E2C4));
  cairo_set_source(cr, dg);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(dg);
  set(cr, rgb(0x3A4630));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Inner shadow at the top of the glass and a faint reflection.
  cairo_rectangle(cr, dx + 2, dy + 1, dw - 4, 6);
  cairo_pattern_t* is = cairo_pattern_create_linear(0, dy, 0, dy + 7);
  cairo_pattern_add_color_stop_rgba(is, 0, 0.1, 0.14, 0.06, 0.35);
  cairo_pattern_add_color_stop_rgba(is, 1, 0, 0, 0, 0);
  cairo_set_source(cr, is);
  cairo_fill(cr);
  cairo_pattern_destroy(is);
  cairo_move_to(cr, dx + 18, dy + dh - 2);
  cairo_line_to(cr, dx + 48, dy + 2);
  cairo_line_to(cr, dx + 62, dy + 2);
  cairo_line_to(cr, dx + 32, dy + dh - 2);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
  cairo_fill(cr);
  // Key bed: a sunken field behind the number keys and a second one for Clear / Enter.
  auto bed = [&](double x, double y, double bw, double bh, double r) {
    roundedRect(cr, x, y, bw, bh, r);
    cairo_set_source_rgba(cr, 0.25, 0.14, 0.04, 0.28);
    cairo_fill(cr);
    cairo_move_to(cr, x + r, y + 0.6);
    cairo_line_to(cr, x + bw - r, y + 0.6);
    cairo_set_source_rgba(cr, 0.2, 0.1, 0.0, 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, x + r, y + bh + 0.6);
    cairo_line_to(cr, x + bw - r, y + bh + 0.6);
    cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  };
  bed(44, 100, 212, 166, 14);
  bed(58, 268, 186, 44, 12);
  // Maker's mark.
  label(cr, "QUILLMERE  LOCKWORKS", w / 2 + 0.5, 330.8, 9.5, withAlpha(rgb(0xFFF0C0), 0.55),
        withAlpha(pal::white, 0), Font::SerifBold, 0.1);
  label(cr, "QUILLMERE  LOCKWORKS", w / 2, 330, 9.5, rgb(0x5A3A12), withAlpha(pal::white, 0),
        Font::SerifBold, 0.1);
}

// ---------------------------------------------------------------- the game's own icon
// kGameIconSize (64) square: a brass keyhole plate on a deep teal tile, a cream quill leaning
// behind it. Bold shapes only, so it still reads at the 16-pixel size of a title bar.
void appIcon(cairo_t* cr) {
  const double s = art::kGameIconSize;
  Saved sv(cr);
  roundedRect(cr, 0, 0, s, s, s * 0.2);
  cairo_clip(cr);
  radialFill(cr, s * 0.4, s * 0.35, s * 0.85, rgb(0x2C6A6C), rgb(0x0E2A2E));
  // The quill: a long feather from lower left to upper right, its nib under the plate.
  {
    Saved q(cr);
    cairo_translate(cr, s * 0.5, s * 0.5);
    cairo_rotate(cr, -kPi / 4);
    cairo_move_to(cr, -30, 0);
    cairo_curve_to(cr, -12, -11, 14, -11, 30, -2);
    cairo_curve_to(cr, 14, 7, -12, 7, -30, 0);
    cairo_close_path(cr);
    fillOutline(cr, pal::cream, rgb(0x6A5230), 1.2);
    cairo_move_to(cr, -30, 0);
    cairo_line_to(cr, 28, -1.5);
    set(cr, rgb(0x8A7048));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    for (int i = 0; i < 6; ++i) {
      const double x = -16 + i * 7;
      cairo_move_to(cr, x, -0.8);
      cairo_line_to(cr, x + 5, -6.5);
    }
    set(cr, withAlpha(rgb(0x8A7048), 0.6));
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
  }
  // The plate and its keyhole.
  const double cx = s / 2, cy = s / 2 + 1;
  softShadow(cr, cx - 14, cy - 18, 28, 36, 9, 4, 0.5, 1, 2);
  roundedRect(cr, cx - 14, cy - 18, 28, 36, 9);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - 14, cy - 18, cx + 14, cy + 18);
  addStop(g, 0, rgb(0xF4DB96));
  addStop(g, 0.5, pal::brass);
  addStop(g, 1, rgb(0x8A5E22));
  art::paint::fillWith(cr, g, true);
  set(cr, rgb(0x3E2608));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  art::paint::circle(cr, cx, cy - 4, 5.2);
  cairo_move_to(cr, cx - 2.6, cy - 2);
  cairo_line_to(cr, cx - 4.6, cy + 10);
  cairo_line_to(cr, cx + 4.6, cy + 10);
  cairo_line_to(cr, cx + 2.6, cy - 2);
  cairo_close_path(cr);
  set(cr, rgb(0x1A0E04));
  cairo_fill(cr);
  iconFinish(cr, s);
}

static art::Registrar screens([] {
  art::picture("assets/background.jpg", kBgW, kBgH, titleBackground);
  art::picture("assets/background2.jpg", kBgW, kBgH, calmBackground);
  art::picture("assets/promo/game1.png", 110, 110, gameIcon1);
  art::picture("assets/promo/game2.png", 110, 110, gameIcon2);
  art::picture("assets/promo/game3.png", 110, 110, gameIcon3);
  art::picture("assets/numpad/numpad.jpg", 300, 350, numpadBody);
  art::picture("assets/icon.png", art::kGameIconSize, art::kGameIconSize, appIcon);
});

}  // namespace

void art::gameIcon(cairo_t* cr) {
  appIcon(cr);
}
