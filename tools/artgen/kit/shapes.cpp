/*
 * Builds cairo paths and paints shaded fills, shadows and light for drawing code to layer. Path
 * builders such as starPath and roundedRect only append to the context's path; a fill or stroke
 * then consumes it, so the path must come first. Functions that change the transform, clip or
 * operator hold a Saved for their scope, while the others leave their last source and line width
 * set on cr.
 */
#include "tools/artgen/kit/shapes.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/kit/paint.h"

namespace art::kit {

using namespace art::paint;

void starPath(cairo_t* cr, double outer, double inner) {
  for (int i = 0; i < 10; ++i) {
    // Ten points 36 degrees apart alternate outer and inner radius around the current origin; -90
    // puts the first tip at the top, since y grows downwards.
    const double a = rad(i * 36.0 - 90), r = i % 2 ? inner : outer;
    if (i == 0)
      cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
    else
      cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
  }
  cairo_close_path(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Keeps opposite corners from overlapping: a 100 by 20 box asked for r = 30 gets 10, a pill
  // shape. A negative r becomes 0.
  r = std::max(0.0, std::min(r, std::min(w, h) / 2));
  // Without a new sub-path, cairo_arc would draw a line from any existing current point to the
  // first corner.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, rad(-90), 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, rad(90));
  cairo_arc(cr, x + r, y + h - r, r, rad(90), rad(180));
  cairo_arc(cr, x + r, y + r, r, rad(180), rad(270));
  cairo_close_path(cr);
}

void fillOutline(cairo_t* cr, Colour fill, double lineWidth) {
  fillOutline(cr, fill, darker(fill, 0.55), lineWidth);
}
void fillOutline(cairo_t* cr, Colour fill, Colour outline, double lineWidth) {
  set(cr, fill);
  cairo_fill_preserve(cr);
  set(cr, outline);
  cairo_set_line_width(cr, lineWidth);
  // The stroke straddles the edge, so half of lineWidth falls outside the filled shape.
  cairo_stroke(cr);
}

void panel(cairo_t* cr, double x, double y, double w, double h, double r, Colour fill,
           double lineWidth) {
  roundedRect(cr, x, y, w, h, r);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  addStop(g, 0, lighter(fill, 0.14));
  addStop(g, 1, darker(fill, 0.14));
  // The path must survive this fill because the stroke below reuses it.
  fillWith(cr, g, true);
  set(cr, darker(fill, 0.55));
  cairo_set_line_width(cr, lineWidth);
  cairo_stroke(cr);
}

void softShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread,
                double alpha, double dx, double dy) {
  const int steps = 8;
  for (int i = 0; i < steps; ++i) {
    // Insets run from -0.35 to 0.65 of spread: with spread 10, from 3.5 inside to 6.5 outside. The
    // middle lies under all eight layers and the rim under one, which gives the soft edge.
    const double e = spread * (double(i) / (steps - 1) - 0.35);
    roundedRect(cr, x + dx - e, y + dy - e, w + 2 * e, h + 2 * e, r + std::max(0.0, e));
    cairo_set_source_rgba(cr, 0.08, 0.04, 0.02, alpha / steps * 1.6);
    cairo_fill(cr);
  }
}

void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  Saved s(cr);
  cairo_translate(cr, cx, cy);
  // Scaling a unit circle makes the fade follow the ellipse. rx and ry must be non-zero, as cairo
  // puts the context into an error state on a singular scale.
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.08, 0.04, 0.02, alpha);
  cairo_pattern_add_color_stop_rgba(g, 0.6, 0.08, 0.04, 0.02, alpha * 0.6);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.08, 0.04, 0.02, 0);
  circle(cr, 0, 0, 1);
  fillWith(cr, g);
}

void verticalGradient(cairo_t* cr, double x, double y, double w, double h, Colour top,
                      Colour bottom) {
  cairo_rectangle(cr, x, y, w, h);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  addStop(g, 0, top);
  addStop(g, 1, bottom);
  fillWith(cr, g);
}

void radialFill(cairo_t* cr, double cx, double cy, double r, Colour inner, Colour outer) {
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  addStop(g, 0, inner);
  addStop(g, 1, outer);
  circle(cr, cx, cy, r);
  fillWith(cr, g);
}

void sphere(cairo_t* cr, double cx, double cy, double r, Colour light, Colour dark) {
  cairo_pattern_t* g =
      cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r * 1.05);
  addStop(g, 0, light);
  addStop(g, 1, dark);
  circle(cr, cx, cy, r);
  fillWith(cr, g);
}

void gloss(cairo_t* cr, double x, double y, double w, double h, double r, double alpha) {
  roundedRect(cr, x + w * 0.08, y + h * 0.06, w * 0.84, h * 0.42, r * 0.8);
  // The fade ends at 50% of the height and the shape at 48%, so the lower edge hardly shows.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h * 0.5);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.95, alpha);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.95, 0);
  fillWith(cr, g);
}

// ---------------------------------------------------------------- light
namespace detail {

void vignetteShaped(cairo_t* cr, Rect shape, Rect area, double strength) {
  Saved s(cr);
  cairo_rectangle(cr, area.x, area.y, area.w, area.h);
  // Clipped before the transform, so area stays in the caller's coordinates while shape alone sets
  // the falloff.
  cairo_clip(cr);
  cairo_translate(cr, shape.cx(), shape.cy());
  cairo_scale(cr, shape.w / 2, shape.h / 2);
  // In these units an edge's midpoint is 1 from the centre and a corner about 1.41, so corners
  // reach roughly 0.94 of the gradient and darken most.
  cairo_pattern_t* g = cairo_pattern_create_radial(0, -0.1, 0.0, 0, 0, 1.5);
  cairo_pattern_set_extend(g, CAIRO_EXTEND_PAD);
  cairo_pattern_add_color_stop_rgba(g, 0.0, 0.06, 0.03, 0.02, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.45, 0.06, 0.03, 0.02, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.75, 0.06, 0.03, 0.02, strength * 0.55);
  cairo_pattern_add_color_stop_rgba(g, 1.0, 0.06, 0.03, 0.02, strength);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
}
}  // namespace detail

void vignette(cairo_t* cr, double x, double y, double w, double h, double strength) {
  detail::vignetteShaped(cr, Rect{x, y, w, h}, Rect{x, y, w, h}, strength);
}

void lightGlow(cairo_t* cr, double cx, double cy, double r, Colour c, double alpha) {
  Saved s(cr);
  // Screen blending can only brighten what is already painted.
  cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  addStop(g, 0, c, alpha);
  addStop(g, 0.35, c, alpha * 0.45);
  addStop(g, 1, c, 0);
  circle(cr, cx, cy, r);
  fillWith(cr, g);
}

}  // namespace art::kit
