// Buttons, cells and keys the menus, the HUD and the code pad share. One family: brass rims,
// deep coloured faces, cream glyphs with a dark outline, a soft shadow below.
#include <cmath>

#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"

namespace {
using namespace art::kit;
using art::paint::kPi;

// Colours of the UI family.
const Colour kTeal = rgb(0x21575A);
const Colour kGreen = rgb(0x3E6B3A);
const Colour kRed = rgb(0x8A2E2A);
const Colour kPlum = rgb(0x5A2E52);
const Colour kGlyph = pal::cream;
const Colour kGlyphLine = rgb(0x2A1A12);

// Fill the current path as a glyph: dark outline under a cream fill.
void glyph(cairo_t* cr, double line) {
  // The stroke straddles the path and the fill then covers its inner half, so only half of line
  // shows: 2.2 leaves a dark edge of 1.1. The preserving stroke keeps the path for the fill, which
  // consumes it, so the next shape starts empty.
  cairo_set_line_width(cr, line);
  set(cr, kGlyphLine);
  cairo_stroke_preserve(cr);
  set(cr, kGlyph);
  cairo_fill(cr);
}
// Stroke the current path as a glyph line of width w.
void glyphStroke(cairo_t* cr, double w, double outline) {
  // Cap and join stay set on cr after the return, as nothing here saves or restores the state.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The dark pass is wider by one outline on each side: w 2.2 with outline 1.1 strokes 4.4 dark,
  // then 2.2 cream on top.
  cairo_set_line_width(cr, w + 2 * outline);
  set(cr, kGlyphLine);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, w);
  set(cr, kGlyph);
  cairo_stroke(cr);
}

void speaker(cairo_t* cr) {
  const double s = 48, c = s / 2;
  roundButton(cr, c, c - 1, 21, kTeal);
  // The outline is symmetric about y = 23, the button's centre at c - 1.
  cairo_move_to(cr, 12.5, 19.5);
  cairo_line_to(cr, 17.5, 19.5);
  cairo_line_to(cr, 24, 13.5);
  cairo_line_to(cr, 24, 32.5);
  cairo_line_to(cr, 17.5, 26.5);
  cairo_line_to(cr, 12.5, 26.5);
  cairo_close_path(cr);
  glyph(cr, 2.2);
  for (int i = 0; i < 2; ++i) {
    cairo_new_path(cr);
    // Two sound waves with radii 6 and 11, each opening about 50 degrees above and below the
    // horizontal. cairo_arc draws a line from any current point, hence the empty path before it.
    cairo_arc(cr, 24, 23, 6 + i * 5, -kPi * 0.28, kPi * 0.28);
    glyphStroke(cr, 2.2, 1.1);
  }
}

void playButton(cairo_t* cr) {
  const double c = 46;
  // A faint golden halo so the big button glows on the title picture.
  roundButton(cr, c, c - 1.5, 42, kGreen, pal::gold);
  // Inner engraved ring.
  cairo_arc(cr, c, c - 1.5, 30, 0, 2 * kPi);
  set(cr, withAlpha(lighter(kGreen, 0.4), 0.35));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The corners are (36, 25), (66, 44.5) and (36, 64). Their average is (46, 44.5), the button's
  // centre, so the triangle looks balanced although its box sits to the right.
  cairo_move_to(cr, c - 10, c - 21);
  cairo_line_to(cr, c + 20, c - 1.5);
  cairo_line_to(cr, c - 10, c + 18);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Shadow, outline and fill of the triangle.
  {
    // The path is copied because the shadow pass consumes it and the same triangle is needed again
    // afterwards.
    cairo_path_t* p = cairo_copy_path(cr);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 1.2, 2.4);
    // A copied path holds user-space coordinates, so appending it under the translation shifts the
    // shadow by (1.2, 2.4).
    cairo_append_path(cr, p);
    cairo_set_line_width(cr, 5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    // This undoes the translation, so the second append lands in the original place. The current
    // path is not part of the saved state and has to be reset separately.
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, p);
    cairo_path_destroy(p);
  }
  cairo_set_line_width(cr, 4.5);
  set(cr, kGlyphLine);
  cairo_stroke_preserve(cr);
  // The gradient runs over exactly the triangle's height, 25 to 64.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, c - 21, 0, c + 18);
  cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.97, 0.88);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.93, 0.82, 0.58);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // The context holds its own reference to the pattern; this releases the one from the create
  // call.
  cairo_pattern_destroy(g);
}

void moreApps(cairo_t* cr) {
  const double c = 24;
  roundButton(cr, c, c - 1, 21, kPlum);
  for (int r = 0; r < 2; ++r) {
    for (int k = 0; k < 2; ++k) {
      // Squares of 8 at a pitch of 10 leave gaps of 2, which the two 1-unit outlines from glyph
      // just fill. Change size, pitch and line width together.
      roundedRect(cr, 14.5 + k * 10, 12.5 + r * 10, 8, 8, 2.2);
      glyph(cr, 2.0);
    }
  }
}

// A cog of eight teeth with a round hole, the usual sign of settings.
void gear(cairo_t* cr) {
  const double c = 24, teeth = 8, outer = 12.5, inner = 9.5, hole = 4.2;
  roundButton(cr, c, c - 1, 21, kTeal);
  for (int i = 0; i < teeth * 2; ++i) {
    // Each tooth spans a quarter of its step at the tip and a half at the root.
    const double step = kPi / teeth, a = i * step;
    const double r = i % 2 == 0 ? outer : inner, half = i % 2 == 0 ? step * 0.35 : step * 0.5;
    const double a0 = a - half, a1 = a + half;
    auto to = i == 0 ? cairo_move_to : cairo_line_to;
    to(cr, c + r * std::cos(a0), c - 1 + r * std::sin(a0));
    cairo_line_to(cr, c + r * std::cos(a1), c - 1 + r * std::sin(a1));
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, c, c - 1, hole, 2 * kPi, 0);
  cairo_close_path(cr);
  glyph(cr, 2.0);
}

void backButton(cairo_t* cr) {
  const double c = 28.5;
  roundButton(cr, c, c - 1, 25, kTeal);
  // The arrow mirrors about y = c - 1: the head reaches 11 either way and the shaft 5. Move these
  // offsets as a set to keep it centred.
  cairo_move_to(cr, 16, c - 1);
  cairo_line_to(cr, 27, c - 12);
  cairo_line_to(cr, 27, c - 6);
  cairo_line_to(cr, 40, c - 6);
  cairo_line_to(cr, 40, c + 4);
  cairo_line_to(cr, 27, c + 4);
  cairo_line_to(cr, 27, c + 10);
  cairo_close_path(cr);
  // glyph does not set a join, so it is chosen before the call.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  glyph(cr, 2.6);
}

void homeButton(cairo_t* cr) {
  const double c = 26;
  roundButton(cr, c, c - 1, 23, kTeal);
  // Roof, walls and a door.
  cairo_move_to(cr, 12, 25);
  cairo_line_to(cr, 26, 12);
  cairo_line_to(cr, 40, 25);
  cairo_line_to(cr, 36.5, 25);
  cairo_line_to(cr, 36.5, 37);
  cairo_line_to(cr, 15.5, 37);
  cairo_line_to(cr, 15.5, 25);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  glyph(cr, 2.4);
  // The door's foot is at 28 + 9 = 37, level with the walls, and its tint of the button face makes
  // it read as an opening.
  roundedRect(cr, 23, 28, 6, 9, 1.2);
  set(cr, darker(kTeal, 0.2));
  cairo_fill(cr);
  // Chimney.
  cairo_rectangle(cr, 32, 13.5, 3.5, 6);
  glyph(cr, 1.6);
}

void hintButton(cairo_t* cr) {
  const double c = 26;
  roundButton(cr, c, c - 1, 23, rgb(0x8C6A1F));
  lightGlow(cr, c, 21, 16, pal::candle, 0.5);
  // Bulb.
  cairo_new_path(cr);
  // The arc sweeps from about 140 degrees over the top to about 40, leaving the bottom open; the
  // lines that follow taper it to a neck 8 wide.
  cairo_arc(cr, c, 21, 8.5, kPi * 0.78, kPi * 2.22);
  cairo_line_to(cr, c + 4, 32);
  cairo_line_to(cr, c - 4, 32);
  cairo_close_path(cr);
  cairo_set_line_width(cr, 2.2);
  set(cr, kGlyphLine);
  cairo_stroke_preserve(cr);
  // The small inner circle sits up and left of the bulb's centre, which puts the highlight there.
  cairo_pattern_t* g = cairo_pattern_create_radial(c - 2, 18, 1, c, 21, 10);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 0.9);
  cairo_pattern_add_color_stop_rgb(g, 1, 1.0, 0.85, 0.45);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Screw base.
  for (int i = 0; i < 2; ++i) {
    roundedRect(cr, c - 4.5, 33 + i * 3, 9, 2.6, 1.2);
    glyph(cr, 1.4);
  }
  // A question mark in the bulb.
  label(cr, "?", c, 21.5, 11, darker(pal::mustard, 0.35), withAlpha(pal::white, 0.0),
        Font::SansBold, 0.1);
}

// The inventory slot: a leather square with stitching and a sunken centre.
void briefcaseTile(cairo_t* cr) {
  const double s = 50;
  const Colour leather = rgb(0x6B3F26);
  verticalGradient(cr, 0, 0, s, s, lighter(leather, 0.12), darker(leather, 0.2));
  Rng rng(seedOf("leather"));
  for (int i = 0; i < 140; ++i) {
    cairo_arc(cr, rng.uniform() * s, rng.uniform() * s, rng.range(0.3, 0.8), 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.1, 0.05, 0.02, rng.range(0.08, 0.2));
    cairo_fill(cr);
  }
  // Bevelled edge.
  cairo_rectangle(cr, 0.75, 0.75, s - 1.5, s - 1.5);
  set(cr, darker(leather, 0.6));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Only the left and top edges are lit, so the tile looks raised.
  cairo_move_to(cr, 2, s - 2);
  cairo_line_to(cr, 2, 2);
  cairo_line_to(cr, s - 2, 2);
  set(cr, withAlpha(lighter(leather, 0.5), 0.5));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Stitching.
  const double dash[] = {2.2, 1.6};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_rectangle(cr, 4.5, 4.5, s - 9, s - 9);
  set(cr, withAlpha(pal::parchment, 0.7));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // The dash pattern persists in the context; without this reset the strokes below would be dashed
  // too.
  cairo_set_dash(cr, nullptr, 0, 0);
  // Sunken centre where the item sits.
  roundedRect(cr, 8, 8, s - 16, s - 16, 4);
  // Darker at the top than at the bottom, as if the upper edge cast a shadow into the hollow.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 8, 0, s - 8);
  addStop(g, 0, darker(leather, 0.55));
  addStop(g, 1, darker(leather, 0.3));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set(cr, darker(leather, 0.7));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Here the light falls on the bottom and right edges, the reverse of the outer bevel, so the
  // centre looks pressed in.
  cairo_move_to(cr, 9, s - 8.5);
  cairo_line_to(cr, s - 8.5, s - 8.5);
  cairo_line_to(cr, s - 8.5, 9);
  set(cr, withAlpha(lighter(leather, 0.4), 0.45));
  cairo_stroke(cr);
  // Brass corner studs.
  for (double u : {4.5, s - 4.5}) {
    for (double v : {4.5, s - 4.5})
      sphere(cr, u, v, 1.9, lighter(pal::brass, 0.5), darker(pal::brass, 0.35));
  }
}

// Level cells: a parchment tile (unlocked) and a darker slate tile with a small padlock in
// the corner (locked). The game writes the level number in the middle, so the centre stays
// plain.
void levelCell(cairo_t* cr, bool locked) {
  const double s = 50;
  const Colour face = locked ? rgb(0x4A4550) : rgb(0xE9D7AE);
  // Four growing layers at 0.1 alpha make a soft shadow: about 0.34 where all overlap, fading
  // outwards. The largest ends at y = 49.9, just inside the 50-unit tile.
  for (int i = 0; i < 4; ++i) {
    roundedRect(cr, 2 - i * 0.3, 3 - i * 0.2, s - 4 + i * 0.6, s - 4 + i * 0.5, 8);
    cairo_set_source_rgba(cr, 0.06, 0.03, 0.02, 0.1);
    cairo_fill(cr);
  }
  roundedRect(cr, 2, 1.5, s - 4, s - 5, 8);
  cairo_pattern_t* rg = cairo_pattern_create_linear(0, 1.5, 0, s - 3.5);
  const Colour rim = locked ? pal::steel : pal::brass;
  addStop(rg, 0, lighter(rim, 0.45));
  addStop(rg, 1, darker(rim, 0.4));
  cairo_set_source(cr, rg);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(rg);
  set(cr, darker(rim, 0.65));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The face is inset by 3 from the rim shape on every side, and that strip is the visible rim.
  roundedRect(cr, 5, 4.5, s - 10, s - 11, 6);
  cairo_pattern_t* fg = cairo_pattern_create_radial(s / 2, s * 0.4, 2, s / 2, s / 2, s * 0.55);
  addStop(fg, 0, lighter(face, 0.18));
  addStop(fg, 1, darker(face, 0.18));
  cairo_set_source(cr, fg);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fg);
  set(cr, darker(face, 0.5));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // A gloss band with radius 4.5, half its height, so its ends are round. It fades to clear at y =
  // 15 and shows no lower edge.
  roundedRect(cr, 8, 6, s - 16, 9, 4.5);
  cairo_pattern_t* gg = cairo_pattern_create_linear(0, 6, 0, 15);
  cairo_pattern_add_color_stop_rgba(gg, 0, 1, 1, 0.95, 0.3);
  cairo_pattern_add_color_stop_rgba(gg, 1, 1, 1, 0.95, 0.0);
  cairo_set_source(cr, gg);
  cairo_fill(cr);
  cairo_pattern_destroy(gg);
  if (locked) {
    // Small and tucked in the corner, clear of the two-digit numbers drawn over the centre.
    padlock(cr, s - 9, s - 10, 8, pal::brass);
  }
}

// digit must be 0 to 9, since the label is the single character '0' + digit: 7 gives "7", but 10
// would give ':'.
void numKey(cairo_t* cr, int digit) {
  const double c = 28.5;
  // Ivory key in a brass collar; keeps inside a 24-unit radius so neighbours never touch.
  roundButton(cr, c, c - 1, 24, rgb(0xEFE3C8), pal::brass);
  const std::string t(1, char('0' + digit));
  label(cr, t, c, c - 1, 27, rgb(0x3A2618), withAlpha(pal::white, 0.45), Font::SansBold, 0.9);
}

// The 81 by 35 size repeats the one registered for the clear and enter pictures; change both
// together.
void wideKey(cairo_t* cr, const std::string& text, Colour face) {
  pillButton(cr, 0, 0, 81, 35, face, text, 15);
}

static art::Registrar ui([] {
  art::picture("assets/speaker.png", 48, 48, speaker);
  art::picture("assets/play.png", 92, 92, playButton);
  art::picture("assets/more-apps.png", 48, 48, moreApps);
  art::picture("assets/gear.png", 48, 48, gear);
  art::picture("assets/back.png", 57, 57, backButton);
  art::picture("assets/home.png", 52, 52, homeButton);
  art::picture("assets/hint.png", 52, 52, hintButton);
  art::picture("assets/briefcase.jpg", 50, 50, briefcaseTile);
  art::picture("assets/levelbkground_locked.png", 50, 50, [](cairo_t* cr) { levelCell(cr, true); });
  art::picture("assets/levelbkground_unlocked.png", 50, 50,
               [](cairo_t* cr) { levelCell(cr, false); });
  art::picture("assets/download-btn.png", 235, 51, [](cairo_t* cr) {
    pillButton(cr, 0, 0, 235, 51, kGreen, "Free: Part 1", 21, pal::cream, pal::gold);
  });
  art::picture("assets/ok_btn.png", 90, 30,
               [](cairo_t* cr) { pillButton(cr, 0, 0, 90, 30, kGreen, "OK", 15); });
  for (int d = 0; d <= 9; ++d) {
    art::picture("assets/numpad/" + std::to_string(d) + ".png", 57, 57,
                 [d](cairo_t* cr) { numKey(cr, d); });
  }
  art::picture("assets/numpad/clear.png", 81, 35, [](cairo_t* cr) { wideKey(cr, "Clear", kRed); });
  art::picture("assets/numpad/enter.png", 81, 35,
               [](cairo_t* cr) { wideKey(cr, "Enter", kGreen); });
});

}  // namespace
