/*
 * Selects fonts, measures strings and draws text and segment displays on a cairo context. The font
 * lives in the context rather than in an argument, so useFont has to run before anything that
 * measures. label and centredText share one route: pick the font, turn a centre point into a
 * baseline origin, then draw. handText splits its string into characters and places them one by
 * one, while segmentDigits uses no font and fills polygons.
 */
#include "tools/artgen/kit/text.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/kit/paint.h"
#include "tools/artgen/kit/shapes.h"

namespace art::kit {

using namespace art::paint;

void useFont(cairo_t* cr, Font f, double size) {
  const char* family = "DejaVu Sans";
  cairo_font_slant_t slant = CAIRO_FONT_SLANT_NORMAL;
  cairo_font_weight_t weight = CAIRO_FONT_WEIGHT_NORMAL;
  switch (f) {
    case Font::Sans:
      break;
    case Font::SansBold:
      weight = CAIRO_FONT_WEIGHT_BOLD;
      break;
    case Font::Serif:
      family = "DejaVu Serif";
      break;
    case Font::SerifBold:
      family = "DejaVu Serif";
      weight = CAIRO_FONT_WEIGHT_BOLD;
      break;
    case Font::SerifItalic:
      family = "DejaVu Serif";
      slant = CAIRO_FONT_SLANT_ITALIC;
      break;
    case Font::Hand:
      family = "DejaVu Serif Condensed";
      slant = CAIRO_FONT_SLANT_ITALIC;
      break;
  }
  cairo_select_font_face(cr, family, slant, weight);
  cairo_set_font_size(cr, size);
}

// Uses the advance, not the inked width, so leading and trailing spaces count.
double textWidth(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  return e.x_advance;
}

namespace {
// Centres the ink, not the advance box, so the font must be set first. With x_bearing 2, width 40
// and cx 100, ox is 78 and the ink spans 80 to 120; y_bearing is negative for ink above the
// baseline, which pushes oy below cy.
void centredOrigin(cairo_t* cr, const std::string& text, double cx, double cy, double& ox,
                   double& oy) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  ox = cx - (e.x_bearing + e.width / 2);
  oy = cy - (e.y_bearing + e.height / 2);
}
}  // namespace

void label(cairo_t* cr, const std::string& text, double cx, double cy, double size, Colour fill,
           Colour outline, Font font, double outlineW) {
  Saved s(cr);
  useFont(cr, font, size);
  double ox, oy;
  centredOrigin(cr, text, cx, cy, ox, oy);
  // Drop shadow, outline, then the fill on top.
  cairo_move_to(cr, ox + size * 0.04, oy + size * 0.07);
  cairo_text_path(cr, text.c_str());
  // A stroke straddles its path and the later fill hides the inner half, so doubling leaves
  // outlineW visible outside the letters.
  cairo_set_line_width(cr, outlineW * 2);
  set(cr, withAlpha(pal::black, 0.35 * outline.a));
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  // The fill above consumed the path, so the text is laid out again at the unshifted origin.
  cairo_move_to(cr, ox, oy);
  cairo_text_path(cr, text.c_str());
  set(cr, outline);
  cairo_stroke_preserve(cr);
  set(cr, fill);
  cairo_fill(cr);
}

void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                 Colour fill, Font font) {
  Saved s(cr);
  useFont(cr, font, size);
  double ox, oy;
  centredOrigin(cr, text, cx, cy, ox, oy);
  cairo_move_to(cr, ox, oy);
  set(cr, fill);
  cairo_show_text(cr, text.c_str());
}

std::vector<std::string> utf8Chars(const std::string& text) {
  std::vector<std::string> chars;
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = text[i];
    // The lead byte gives the sequence length: "é" starts with 0xC3, so two bytes are taken. A
    // stray continuation byte becomes an entry of its own, and substr shortens a sequence cut off
    // by the end of the string.
    const size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    chars.push_back(text.substr(i, n));
    i += n;
  }
  return chars;
}

void handText(cairo_t* cr, const std::string& text, double x, double y, double size, Colour ink,
              uint64_t seed) {
  Saved s(cr);
  useFont(cr, Font::Hand, size);
  set(cr, ink);
  Rng rng(seed);
  double pen = x;
  for (const std::string& ch : utf8Chars(text)) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, ch.c_str(), &e);
    // pen is measured from the untransformed origin, so each letter's shift and tilt must end with
    // its pass or they would pile up.
    Saved g(cr);
    // Two random draws per letter, height then angle; changing their number or order alters the
    // look of existing seeds. At size 20 the shift stays within 1 unit.
    cairo_translate(cr, pen, y + rng.range(-0.05, 0.05) * size);
    cairo_rotate(cr, rad(rng.range(-4, 4)));
    cairo_move_to(cr, 0, 0);
    cairo_show_text(cr, ch.c_str());
    pen += e.x_advance;
  }
}

void segmentDigits(cairo_t* cr, const std::string& digits, double x, double y, double h, Colour on,
                   Colour off) {
  // Segments a..g: top, top-right, bottom-right, bottom, bottom-left, top-left, middle.
  static const unsigned char kMask[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                          0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  const double w = h * 0.55, t = h * 0.11, g = t * 0.25;
  double px = x;
  for (char ch : digits) {
    unsigned char mask = 0;
    if (ch >= '0' && ch <= '9')
      mask = kMask[ch - '0'];
    else if (ch == '-')
      mask = 0x40;
    auto seg = [&](double x0, double y0, double x1, double y1, bool lit) {
      // A hexagonal bar from (x0,y0) to (x1,y1).
      const bool horiz = y0 == y1;
      cairo_new_path(cr);
      if (horiz) {
        cairo_move_to(cr, x0 + g, y0);
        cairo_line_to(cr, x0 + t / 2 + g, y0 - t / 2);
        cairo_line_to(cr, x1 - t / 2 - g, y0 - t / 2);
        cairo_line_to(cr, x1 - g, y0);
        cairo_line_to(cr, x1 - t / 2 - g, y0 + t / 2);
        cairo_line_to(cr, x0 + t / 2 + g, y0 + t / 2);
      } else {
        cairo_move_to(cr, x0, y0 + g);
        cairo_line_to(cr, x0 + t / 2, y0 + t / 2 + g);
        cairo_line_to(cr, x0 + t / 2, y1 - t / 2 - g);
        cairo_line_to(cr, x0, y1 - g);
        cairo_line_to(cr, x0 - t / 2, y1 - t / 2 - g);
        cairo_line_to(cr, x0 - t / 2, y0 + t / 2 + g);
      }
      cairo_close_path(cr);
      set(cr, lit ? on : off);
      cairo_fill(cr);
    };
    const double l = px + t / 2, r = px + w - t / 2, top = y + t / 2, mid = y + h / 2,
                 bot = y + h - t / 2;
    // A space draws nothing but still advances; any other unsupported character shows all seven
    // segments in the off colour.
    if (ch != ' ') {
      seg(l, top, r, top, mask & 0x01);
      seg(r, top, r, mid, mask & 0x02);
      seg(r, mid, r, bot, mask & 0x04);
      seg(l, bot, r, bot, mask & 0x08);
      seg(l, mid, l, bot, mask & 0x10);
      seg(l, top, l, mid, mask & 0x20);
      seg(l, mid, r, mid, mask & 0x40);
    }
    px += w + t * 1.2;
  }
  // One glow spans the whole row; for an empty string the radius falls back to h * 0.7.
  if (on.a > 0) {
    lightGlow(cr, x + (px - x) / 2, y + h / 2, std::max(px - x, h) * 0.7, on, 0.18);
  }
}

}  // namespace art::kit
