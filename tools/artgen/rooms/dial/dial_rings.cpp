/*
 * Turns one upright dial face into four concentric rings and supplies the lettering, ticks and
 * needle drawn on it. Both declareRings, which makes the separate ring pictures, and paintDial,
 * which stacks the rings for the room view, go through paintRing, so the two share the same cut,
 * shadow and seams. Angles come from the room's row, with drawnAt negating the in-line angle so
 * that the two turns cancel when the ring is solved.
 */
#include "tools/artgen/rooms/dial/dial_rings.h"

#include <cmath>

#include "tools/artgen/registry.h"

namespace art::rings {

using namespace art::kit;

namespace {
void disc(cairo_t* cr, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
}
}  // namespace

void paintRing(cairo_t* cr, const Dial& d, int k, double overlayAngle) {
  Saved s(cr);
  const double r = kRingRadius[k];
  disc(cr, r);
  cairo_clip(cr);
  {
    // The inner save undoes only the turn; the ring's clip stays in force for the shadow and seams
    // below.
    Saved f(cr);
    cairo_rotate(cr, rad(d.drawnAt[k] + overlayAngle));
    d.face(cr);
  }
  // Depth: the next ring overhangs this one a little, so a soft shadow lies just outside
  // the next ring's edge; this ring's own edge is a dark seam with a light lip inside it.
  if (k < 3) {
    // For the outermost ring the shadow fades from radius 112.5 to 119.5; whatever is darkened
    // further in is covered by the next ring.
    const double rn = kRingRadius[k + 1];
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, rn, 0, 0, rn + 7);
    addStop(g, 0, withAlpha(pal::black, 0.45));
    addStop(g, 1, withAlpha(pal::black, 0.0));
    disc(cr, rn + 7);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // A 2.2 wide stroke centred 1.1 inside the edge reaches exactly to r, so the clip does not shave
  // it.
  disc(cr, r - 1.1);
  set(cr, withAlpha(d.groove, 0.95));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  disc(cr, r - 2.8);
  set(cr, withAlpha(pal::cream, 0.35));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

void paintDial(cairo_t* cr, const Dial& d, const std::array<double, 4>& angles, double cx,
               double cy, double r) {
  Saved s(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, r / 150.0, r / 150.0);
  const double touch[4] = {150, 105, 72.75, 37.5};
  // Outermost first, because each ring paints over the middle of the one before.
  for (int k = 0; k < 4; ++k) {
    disc(cr, touch[k]);
    set(cr, pal::black);
    cairo_fill(cr);
    paintRing(cr, d, k, angles[k]);
  }
}

void declareRings(const Dial& d) {
  for (int k = 0; k < 4; ++k) {
    const double size = kRingRadius[k] * 2;
    // The Dial is captured by value because declareRoom passes a temporary. Its face function may
    // still point at a Room, which has to outlive the callback.
    art::picture(d.dir + d.file[k], size, size, [d, k, size](cairo_t* cr) {
      cairo_translate(cr, size / 2, size / 2);
      paintRing(cr, d, k, 0);
    });
  }
}

void tallTextPath(cairo_t* cr, const std::string& text, double cx, double cy, double height,
                  double advance, double widthScale, Font font) {
  const double base = 100;
  useFont(cr, font, base);
  cairo_text_extents_t ref;
  cairo_text_extents(cr, "0", &ref);
  // One "0" sets the scale and vertical centring for every glyph, so they share a baseline; only
  // the horizontal centring uses each glyph's own extents.
  const double sy = height / ref.height, sx = sy * widthScale;
  const int n = int(text.size());
  for (int i = 0; i < n; ++i) {
    const std::string ch(1, text[i]);
    cairo_text_extents_t e;
    cairo_text_extents(cr, ch.c_str(), &e);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // Two characters with advance 104 land at -52 and +52 from cx; a single one lands on cx.
    cairo_translate(cr, cx + (i - (n - 1) / 2.0) * advance, cy);
    cairo_scale(cr, sx, sy);
    cairo_move_to(cr, -(e.x_bearing + e.width / 2), -(ref.y_bearing + ref.height / 2));
    cairo_text_path(cr, ch.c_str());
    // Path points are already transformed when added, so resetting the matrix keeps the stretched
    // glyphs but lets the caller stroke them with an even line width.
    cairo_set_matrix(cr, &m);
  }
}

void inlayDigits(cairo_t* cr, const std::string& text, double cx, double cy, double height,
                 double advance, double widthScale, Font font, Colour fill, Colour outline,
                 double outlineW) {
  Saved s(cr);
  // tallTextPath appends to the current path, so any leftover path would be painted with the
  // shadow.
  cairo_new_path(cr);
  tallTextPath(cr, text, cx + height * 0.02, cy + height * 0.035, height, advance, widthScale,
               font);
  set(cr, withAlpha(pal::black, 0.45));
  cairo_set_line_width(cr, outlineW * 2.2);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  tallTextPath(cr, text, cx, cy, height, advance, widthScale, font);
  set(cr, outline);
  // Doubled because the fill then hides the inner half: an outlineW of 3 strokes 6 and leaves 3
  // showing.
  cairo_set_line_width(cr, outlineW * 2);
  cairo_stroke_preserve(cr);
  set(cr, fill);
  cairo_fill(cr);
  // A light edge: the fill again, offset down-right and cut away, leaves a rim at upper left.
  {
    Saved c(cr);
    tallTextPath(cr, text, cx, cy, height, advance, widthScale, font);
    cairo_clip(cr);
    cairo_new_path(cr);
    tallTextPath(cr, text, cx + 2.2, cy + 2.6, height, advance, widthScale, font);
    // Under the even-odd rule the rectangle is filled except where the shifted glyphs lie, and the
    // clip keeps only the part inside the unshifted ones.
    cairo_rectangle(cr, -400, -400, 800, 800);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    set(cr, withAlpha(lighter(fill, 0.6), 0.8));
    cairo_fill(cr);
  }
}

std::string roomDir(int number) {
  return game::asset_contract::roomFile(number, "");
}

std::array<std::string, 4> ringFiles(int number) {
  std::array<std::string, 4> files;
  for (int k = 0; k < 4; ++k) files[k] = room_files::rowOf(number).dial().rings[k];
  return files;
}

std::array<double, 4> startAngles(int number) {
  std::array<double, 4> a;
  for (int k = 0; k < 4; ++k) a[k] = room_files::rowOf(number).dial().start[k];
  return a;
}

std::array<double, 4> drawnAt(int number) {
  std::array<double, 4> a;
  // An in-line angle of 120 gives -120 here; paintRing adds the overlay's 120 and the face stands
  // upright.
  for (int k = 0; k < 4; ++k) a[k] = -room_files::rowOf(number).dial().inLine[k];
  return a;
}

void minuteTicks(cairo_t* cr, double majorFrom, double minorFrom, double to) {
  for (int i = 0; i < 60; ++i) {
    // Subtracting 90 puts tick 0 at the top; every fifth tick, 30 degrees apart, is a major one.
    const double a = rad(i * 6.0 - 90), r0 = i % 5 == 0 ? majorFrom : minorFrom;
    cairo_move_to(cr, r0 * std::cos(a), r0 * std::sin(a));
    cairo_line_to(cr, to * std::cos(a), to * std::sin(a));
  }
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

void needle(cairo_t* cr, kit::Colour c, double bottom, double tip, double size) {
  kit::set(cr, c);
  cairo_set_line_width(cr, 4 * size);
  cairo_move_to(cr, 0, bottom);
  // Up is negative y, so `tip` lies below `bottom` in value: 128 and -134 at size 1 give a shaft
  // from 128 to -104, where the head begins.
  cairo_line_to(cr, 0, tip + 30 * size);
  cairo_stroke(cr);
  cairo_move_to(cr, 0, tip);
  cairo_line_to(cr, 13 * size, tip + 30 * size);
  cairo_line_to(cr, -13 * size, tip + 30 * size);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_line_width(cr, 2.6 * size);
  for (double back : {28.0, 18.0, 8.0}) {
    const double y = bottom - back * size;
    cairo_move_to(cr, -11 * size, y + 8 * size);
    cairo_line_to(cr, 0, y - 2 * size);
    cairo_line_to(cr, 11 * size, y + 8 * size);
  }
  cairo_stroke(cr);
}

}  // namespace art::rings
