/*
 * Turns a room's rule into the place and size of its code lock, and supplies drawing helpers for
 * tinting a picture around door openings and for a vase. The tap rectangle comes from the rules'
 * table, and the lock is fitted inside it, so the drawing follows the area the player taps.
 * Openings computed from a door's outer frame become the holes that a wash leaves untouched.
 */
#include "tools/artgen/rooms/code_pad/code_pad_art.h"

#include <algorithm>
#include <cmath>

namespace art::codepad {

using namespace art::kit;

namespace {

using paint::circle;
using paint::fillWith;

}  // namespace

// Uses up the current path, since cairo_stroke clears it; a second stroke needs a new path. The
// colour and width stay set on the context.
void strokeWith(cairo_t* cr, Colour c, double w) {
  set(cr, c);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}

Hit padOf(int number) {
  return room_files::ruleOf(number, game::Action::SlidePad, "SlidePad").rect;
}

void lockIn(cairo_t* cr, Hit pad, Lock lock, double maxW) {
  const double rw = pad.x2 - pad.x1, rh = pad.y2 - pad.y1;
  double w = std::min(maxW, rw * 0.72);
  double h = w * 1.38;
  // A low pad limits the height instead: a 60 x 60 pad gives w 43.2 and h 59.6, over the limit of
  // 48, so h becomes 48 and w 40.
  if (h > rh * 0.8) {
    h = rh * 0.8;
    w = std::min(w, h / 1.2);
  }
  keypadBox(cr, pad.x1 + (rw - w) / 2, pad.y1 + (rh - h) / 2, w, h, lock);
}

Opening doorOpening(double x, double y, double w, double h, bool arched) {
  // The same frame width kit::door uses.
  const double f = std::max(6.0, w * 0.085);
  // There is no frame along the floor, so the height loses f only once. The arch's radius, w / 2 -
  // f, puts its top exactly at y + f.
  return Opening{x + f, y + f, w - 2 * f, h - f, arched, y + w / 2};
}

void wash(cairo_t* cr, Colour c, double alpha, cairo_operator_t op,
          const std::vector<Opening>& holes) {
  Saved s(cr);
  // A point inside one hole is enclosed twice and stays unpainted; where two holes overlap it
  // would be painted again. A path left pending by the caller would join this fill.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  // Generous: covers the whole picture whatever the transform (screen or picture units).
  cairo_rectangle(cr, -100, -100, 600, 600);
  for (const Opening& o : holes) {
    if (!o.arched) {
      cairo_rectangle(cr, o.x, o.y, o.w, o.h);
      continue;
    }
    // kit::door's arch: a half circle the opening's width across.
    const double cx = o.x + o.w / 2;
    cairo_move_to(cr, o.x, o.y + o.h);
    cairo_line_to(cr, o.x, o.archCentre);
    // With y pointing down, going from pi to 2 pi passes over the top, from the left jamb to the
    // right.
    cairo_arc(cr, cx, o.archCentre, o.w / 2, kPi, 2 * kPi);
    cairo_line_to(cr, o.x + o.w, o.y + o.h);
    cairo_close_path(cr);
  }
  cairo_set_operator(cr, op);
  set(cr, withAlpha(c, alpha));
  cairo_fill(cr);
}

// ------------------------------------------------------------------ shirt and wardrobe
// ------------------------------------------------------------------ mirror and washstand
// ------------------------------------------------------------------ small props
void vase(cairo_t* cr, double cx, double baseY, double h, Colour c) {
  const double w = h * 0.62;
  groundShadow(cr, cx, baseY, w * 0.55, 2.5, 0.35);
  cairo_move_to(cr, cx - w * 0.22, baseY);
  cairo_curve_to(cr, cx - w * 0.62, baseY - h * 0.2, cx - w * 0.6, baseY - h * 0.6, cx - w * 0.2,
                 baseY - h * 0.8);
  cairo_line_to(cr, cx - w * 0.18, baseY - h * 0.94);
  cairo_line_to(cr, cx - w * 0.3, baseY - h);
  cairo_line_to(cr, cx + w * 0.3, baseY - h);
  cairo_line_to(cr, cx + w * 0.18, baseY - h * 0.94);
  cairo_line_to(cr, cx + w * 0.2, baseY - h * 0.8);
  cairo_curve_to(cr, cx + w * 0.6, baseY - h * 0.6, cx + w * 0.62, baseY - h * 0.2, cx + w * 0.22,
                 baseY);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - w / 2, 0, cx + w / 2, 0);
  addStop(g, 0, lighter(c, 0.25));
  addStop(g, 0.35, lighter(c, 0.1));
  addStop(g, 1, darker(c, 0.35));
  fillWith(cr, g, true);
  strokeWith(cr, darker(c, 0.6), 1.3);
  // A painted band and a highlight.
  cairo_move_to(cr, cx - w * 0.45, baseY - h * 0.42);
  cairo_curve_to(cr, cx - w * 0.2, baseY - h * 0.38, cx + w * 0.2, baseY - h * 0.38, cx + w * 0.45,
                 baseY - h * 0.42);
  strokeWith(cr, withAlpha(pal::cream, 0.7), std::max(1.0, h * 0.05));
  cairo_move_to(cr, cx - w * 0.3, baseY - h * 0.62);
  cairo_curve_to(cr, cx - w * 0.4, baseY - h * 0.45, cx - w * 0.38, baseY - h * 0.3, cx - w * 0.28,
                 baseY - h * 0.18);
  strokeWith(cr, withAlpha(pal::white, 0.35), std::max(1.0, h * 0.05));
}

}  // namespace art::codepad
