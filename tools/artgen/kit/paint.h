#pragma once
// The few cairo helpers every painter needs: pi, degrees to radians, a circle path and a
// one-shot pattern fill. Kept apart from the kit's look so any drawing code can use them.
#include <cairo.h>

namespace art::paint {

constexpr double kPi = 3.14159265358979323846;

constexpr double rad(double degrees) {
  return degrees * kPi / 180.0;
}

// Adds a whole circle to the current path as its own sub-path.
inline void circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

// Fills the current path with `p` and releases the pattern; `preserve` keeps the path for an
// outline after it.
inline void fillWith(cairo_t* cr, cairo_pattern_t* p, bool preserve = false) {
  cairo_set_source(cr, p);
  if (preserve)
    cairo_fill_preserve(cr);
  else
    cairo_fill(cr);
  cairo_pattern_destroy(p);
}

}  // namespace art::paint
