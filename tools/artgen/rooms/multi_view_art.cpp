/*
 * Looks up a room's item files and tap rectangles in its table row, and draws the shared pieces of
 * a room picture with cairo: a wall-mounted panel, a crescent and a star. The lookups read the
 * same row through one helper, so art placed from their rectangles follows the rules table. The
 * drawing functions work straight on the caller's context and take their positions in its current
 * coordinates.
 */
#include "tools/artgen/rooms/multi_view_art.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/registry.h"

namespace art::multiview {

using namespace art::kit;

const game::RoomEntry& row(int room) {
  return room_files::rowOf(room);
}
// The index is bounds-checked by at(), so one past the room's items throws instead of giving a
// wrong path.
std::string itemPath(int room, int index) {
  return roomPath(room, row(room).items.at(index).file);
}

// The first matching rule wins when several lead from this view to the target; with no match the
// result is an empty Hit, not an error.
Hit leadsTo(int room, int view, int target) {
  for (const game::ViewRule& r : row(room).rules)
    if (r.view == view && r.goToView == target) return r.rect;
  return {};
}
Hit runs(int room, int view, game::Action action) {
  const game::ViewRule* r = row(room).ruleFor(action, view);
  return r ? r->rect : Hit{};
}

// A negative `by` grows the rectangle; more than half the width or height makes its edges cross,
// as nothing clamps it.
Hit inset(Hit r, double by) {
  return Hit{float(r.x1 + by), float(r.x2 - by), float(r.y1 + by), float(r.y2 - by)};
}

// A non-empty glyph takes precedence over the frames; with no glyph and zero frames the screen
// stays blank.
void panelConsole(cairo_t* cr, Hit r, int frames, bool rounded, const std::string& glyph,
                  const FrameFill& inFrame, kit::Lock lamp) {
  const double x = r.x1, y = r.y1, w = r.x2 - r.x1, h = r.y2 - r.y1;
  // The box: a brass-edged metal case fixed to the wall.
  softShadow(cr, x, y, w, h, 5, 6, 0.45, 2, 4);
  roundedRect(cr, x, y, w, h, 5);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x, y + h);
  addStop(g, 0, rgb(0x5A6068));
  addStop(g, 1, rgb(0x33373D));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so ours is released here.
  cairo_pattern_destroy(g);
  set(cr, pal::brass);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (double sx : {x + 4.5, x + w - 4.5})
    for (double sy : {y + 4.5, y + h - 4.5}) sphere(cr, sx, sy, 1.6, pal::steel, pal::iron);
  // The screen, glowing faintly.
  const double sx = x + 7, sy = y + 7, sw = w - 14, sh = h * 0.62;
  roundedRect(cr, sx, sy, sw, sh, 3);
  cairo_pattern_t* sg =
      cairo_pattern_create_radial(sx + sw / 2, sy + sh / 2, 2, sx + sw / 2, sy + sh / 2, sw * 0.7);
  addStop(sg, 0, rgb(0x1E4A4C));
  addStop(sg, 1, rgb(0x0B1C1E));
  cairo_set_source(cr, sg);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(sg);
  set(cr, rgb(0x111111));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  const Colour glow = rgb(0x9CF2C8);
  if (!glyph.empty()) {
    centredText(cr, glyph, sx + sw / 2, sy + sh / 2 + 1, sh * 0.55, glow, Font::SansBold);
  } else if (frames > 0) {
    const double gap = sw * 0.08;
    // The side is limited by height or by width, whichever is tighter: with sw 100, sh 60 and 3
    // frames, gap is 8 and side is min(34.8, 68 / 3), about 22.7, which leaves 8 at both ends.
    const double side = std::min(sh * 0.58, (sw - gap * (frames + 1)) / frames);
    const double total = frames * side + (frames - 1) * gap;
    for (int i = 0; i < frames; ++i) {
      const double fx = sx + (sw - total) / 2 + i * (side + gap), fy = sy + (sh - side) / 2;
      // The filling is drawn first so that the frame's outline lies over its edges.
      if (inFrame) inFrame(i, fx, fy, side);
      roundedRect(cr, fx, fy, side, side, rounded ? side * 0.2 : 0.5);
      set(cr, glow);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
  }
  gloss(cr, sx, sy, sw, sh, 3, 0.18);
  // The OK lamp under the screen: green once the panel is solved, red until then.
  const double ly = sy + sh + (y + h - sy - sh) / 2;
  // The lamp shrinks once the strip under the screen is less than about 16.7 high, so it stays
  // within the strip.
  const double lr = std::min(5.0, (y + h - sy - sh) * 0.3);
  if (lamp == Lock::Open) {
    sphere(cr, x + w / 2, ly, lr, rgb(0x8EE08A), rgb(0x2F7A34));
    art::declareSolvedArea(cr, {x + w / 2 - lr - 2, ly - lr - 2, 2 * lr + 4, 2 * lr + 4});
  } else {
    sphere(cr, x + w / 2, ly, lr, {1, 0.5, 0.4}, {0.7, 0.08, 0.05});
  }
}

void crescent(cairo_t* cr, double cx, double cy, double r, Colour c) {
  // The disc with a shifted disc cut out of it, drawn in a group of its own so that the cut
  // leaves whatever lies beneath untouched.
  const double kx = cx - r * 0.5, ky = cy - r * 0.14, kr = r * 0.84;
  const double lw = std::max(0.8, r * 0.08);
  Saved s(cr);
  cairo_push_group(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  set(cr, c);
  cairo_fill_preserve(cr);
  set(cr, darker(c, 0.45));
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  // CLEAR erases the group's pixels whatever the source colour; OVER must return before the inner
  // edge is stroked.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_arc(cr, kx, ky, kr, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  // Clipping to the full disc keeps the cutting circle's outline from showing outside the moon.
  cairo_clip(cr);
  cairo_arc(cr, kx, ky, kr, 0, 2 * kPi);
  set(cr, darker(c, 0.45));
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

void star(cairo_t* cr, double cx, double cy, double r, Colour c) {
  cairo_new_path(cr);
  for (int i = 0; i < 10; ++i) {
    // Starts at the top, as y grows downwards, and steps 36 degrees, with odd points on the inner
    // radius.
    const double a = -kPi / 2 + i * kPi / 5;
    const double rr = i % 2 ? r * 0.42 : r;
    cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
  set(cr, c);
  cairo_fill_preserve(cr);
  set(cr, darker(c, 0.45));
  cairo_set_line_width(cr, std::max(0.6, r * 0.08));
  cairo_stroke(cr);
}

}  // namespace art::multiview
