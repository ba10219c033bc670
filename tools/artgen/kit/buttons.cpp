/*
 * Paints buttons back to front: shadow, rim, shaded face, then gloss, each layer covering part of
 * the one before. The rim and face tints and their outlines derive from the two colours passed in,
 * so changing one recolours its whole layer. The shadow spills slightly past the given size, so
 * neighbours need a little room.
 */
#include "tools/artgen/kit/buttons.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/kit/paint.h"
#include "tools/artgen/kit/shapes.h"
#include "tools/artgen/kit/text.h"

namespace art::kit {

using namespace art::paint;

void roundButton(cairo_t* cr, double cx, double cy, double r, Colour face, Colour rim) {
  // Shadow: a few widening, fading discs below the button.
  for (int i = 0; i < 6; ++i) {
    // The discs share one centre and alpha, so the soft edge comes from overlap: the middle is
    // covered six times, about 0.43 opaque, the outermost ring once, at 0.09.
    circle(cr, cx + 0.4, cy + r * 0.07 + 0.6, r + i * 0.35);
    cairo_set_source_rgba(cr, 0.06, 0.03, 0.02, 0.09);
    cairo_fill(cr);
  }
  // Rim.
  cairo_pattern_t* rg = cairo_pattern_create_linear(cx, cy - r, cx, cy + r);
  addStop(rg, 0, lighter(rim, 0.55));
  addStop(rg, 0.5, rim);
  addStop(rg, 1, darker(rim, 0.45));
  circle(cr, cx, cy, r);
  fillWith(cr, rg);
  // Half of the 1-unit stroke falls outside its path, so the 0.5 inset keeps the outer edge at r.
  circle(cr, cx, cy, r - 0.5);
  set(cr, darker(rim, 0.65));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // Face: a dome lit from above.
  const double fr = r * 0.84;
  cairo_pattern_t* fg = cairo_pattern_create_radial(cx, cy - fr * 0.5, fr * 0.1, cx, cy, fr * 1.1);
  addStop(fg, 0, lighter(face, 0.3));
  addStop(fg, 1, darker(face, 0.35));
  circle(cr, cx, cy, fr);
  fillWith(cr, fg);
  circle(cr, cx, cy, fr);
  set(cr, darker(face, 0.6));
  cairo_set_line_width(cr, std::max(0.8, r * 0.04));
  cairo_stroke(cr);
  // Gloss across the top half.
  Saved s(cr);
  // Scaling a unit circle gives an ellipse that ends just above the face's centre; the guard
  // undoes the scale before the caller draws a glyph.
  cairo_translate(cr, cx, cy - fr * 0.45);
  cairo_scale(cr, fr * 0.72, fr * 0.42);
  cairo_pattern_t* gg = cairo_pattern_create_linear(0, -1, 0, 1);
  cairo_pattern_add_color_stop_rgba(gg, 0, 1, 1, 0.95, 0.38);
  cairo_pattern_add_color_stop_rgba(gg, 1, 1, 1, 0.95, 0.0);
  circle(cr, 0, 0, 1);
  fillWith(cr, gg);
}

void pillButton(cairo_t* cr, double x, double y, double w, double h, Colour face,
                const std::string& text, double textSize, Colour textColour, Colour rim) {
  const double r = h / 2;
  for (int i = 0; i < 5; ++i) {
    roundedRect(cr, x + 1 - i * 0.3, y + 2 - i * 0.2, w - 2 + i * 0.6, h - 2 + i * 0.5, r);
    cairo_set_source_rgba(cr, 0.06, 0.03, 0.02, 0.1);
    cairo_fill(cr);
  }
  const double bx = x + 1, by = y + 0.5, bw = w - 2, bh = h - 3;
  roundedRect(cr, bx, by, bw, bh, bh / 2);
  cairo_pattern_t* rg = cairo_pattern_create_linear(0, by, 0, by + bh);
  addStop(rg, 0, lighter(rim, 0.55));
  addStop(rg, 0.5, rim);
  addStop(rg, 1, darker(rim, 0.45));
  fillWith(cr, rg, true);
  set(cr, darker(rim, 0.65));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // With h = 43, bh is 40, the inset 4 and fh 32. Below bh = 20 the inset stays 2, so h must
  // exceed 7 for fh to be positive.
  const double in = std::max(2.0, bh * 0.1);
  const double fx = bx + in, fy = by + in, fw = bw - 2 * in, fh = bh - 2 * in;
  roundedRect(cr, fx, fy, fw, fh, fh / 2);
  cairo_pattern_t* fg = cairo_pattern_create_linear(0, fy, 0, fy + fh);
  addStop(fg, 0, lighter(face, 0.25));
  addStop(fg, 0.55, face);
  addStop(fg, 1, darker(face, 0.3));
  fillWith(cr, fg, true);
  set(cr, darker(face, 0.6));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  roundedRect(cr, fx + fh * 0.3, fy + 1, fw - fh * 0.6, fh * 0.42, fh * 0.21);
  cairo_pattern_t* gg = cairo_pattern_create_linear(0, fy, 0, fy + fh * 0.45);
  cairo_pattern_add_color_stop_rgba(gg, 0, 1, 1, 0.95, 0.35);
  cairo_pattern_add_color_stop_rgba(gg, 1, 1, 1, 0.95, 0.0);
  fillWith(cr, gg);
  if (!text.empty()) {
    // Centring on the face puts the text 1 unit above the middle of h, as the body stops 2.5 units
    // short of the bottom.
    label(cr, text, fx + fw / 2, fy + fh / 2, textSize, textColour, darker(face, 0.65),
          Font::SansBold, std::max(1.0, textSize * 0.08));
  }
}

}  // namespace art::kit
