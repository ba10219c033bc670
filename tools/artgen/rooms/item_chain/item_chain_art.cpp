/*
 * Links room table rows to pictures: lookups turn a room's row into item paths and tap rectangles,
 * Zoom converts between a close view and the wide view it enlarges, and the remaining functions
 * paint metalwork and an item backdrop. The item and spot searches take the first match in row
 * order and throw if there is none. The painters share no state beyond the cairo context, where
 * later shapes cover earlier ones, so the order of drawing matters.
 */
#include "tools/artgen/rooms/item_chain/item_chain_art.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "rooms/table/asset_contract.h"

namespace art::itemchain {

using namespace art::kit;
using art::paint::circle;
using art::paint::kPi;
using art::paint::rad;

namespace {
const game::RoomEntry& row(int room) {
  return room_files::rowOf(room);
}
}  // namespace

std::string itemPath(int room, const std::string& itemName) {
  for (const game::ItemFile& it : row(room).items)
    if (itemName == it.name) return roomPath(room, it.file);
  throw std::runtime_error("room " + std::to_string(room) + " has no item " + itemName);
}

HitRect spot(int room, int view, const std::string& item) {
  for (const game::ViewRule& r : row(room).rules) {
    // Pad rules are passed over even when an item is asked for, so an empty `item` yields the
    // first other rule on the view. If several rules fit, their order in the row decides.
    if (r.view != view || r.action == game::Action::SlidePad) continue;
    if (item.empty() || (r.need == game::Need::ItemSelected && item == r.needItem)) return r.rect;
  }
  throw std::runtime_error("room " + std::to_string(room) + " has no such spot");
}

HitRect padSpot(int room) {
  return room_files::ruleOf(room, game::Action::SlidePad, "SlidePad").rect;
}

// Runs before ScreenCoords, so the centre is converted to picture units first. Cairo applies the
// last call to points first: the centre moves to the origin, the scale acts, and the centre moves
// back, staying fixed.
void Zoom::apply(cairo_t* cr) const {
  cairo_translate(cr, kit::roomX(cx), kit::roomY(cy));
  cairo_scale(cr, k, k);
  cairo_translate(cr, -kit::roomX(cx), -kit::roomY(cy));
}

// The inverse scaling, about the raw centre because screen units are already in force. `k` must
// not be zero.
void Zoom::fromClose(cairo_t* cr) const {
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1 / k, 1 / k);
  cairo_translate(cr, -cx, -cy);
}

// Does for a rectangle's numbers what fromClose does for drawing. With centre y 200 and k 2, a
// close-view y of 344 becomes 200 + 144 / 2 = 272. HitRect is filled with both x values before the
// y values.
HitRect Zoom::toWide(HitRect r) const {
  auto x = [this](float v) { return float(cx + (v - cx) / k); };
  auto y = [this](float v) { return float(cy + (v - cy) / k); };
  return HitRect{x(r.x1), x(r.x2), y(r.y1), y(r.y2)};
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  Saved s(cr);
  // Keeps cairo from joining the arc to an earlier current point with a stray line.
  cairo_new_sub_path(cr);
  cairo_translate(cr, cx, cy);
  // Only the path is built under this scale, so a stroke made after the restore has an even width.
  // Neither radius may be zero, as cairo rejects such a matrix.
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
}

void itemBackdrop(cairo_t* cr) {
  const Colour leather = rgb(0x6B3F26);
  verticalGradient(cr, 0, 0, 40, 40, darker(leather, 0.5), darker(leather, 0.3));
}

void screw(cairo_t* cr, double cx, double cy, double length, double angleDeg) {
  Saved s(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, rad(angleDeg));
  // All parts scale with the length: at 40 the head is 8 wide and 16.8 high, and the shank runs
  // from x -12 to 20.
  const double L = length, headW = L * 0.2, headH = L * 0.42, shankH = L * 0.2;
  const double x0 = -L / 2, shankX = x0 + headW, tipX = L / 2;
  const Colour metal = lighter(pal::steel, 0.15);
  // Shank, tapering to a point, with its thread.
  cairo_move_to(cr, shankX, -shankH / 2);
  cairo_line_to(cr, tipX - L * 0.12, -shankH / 2);
  cairo_line_to(cr, tipX, 0);
  cairo_line_to(cr, tipX - L * 0.12, shankH / 2);
  cairo_line_to(cr, shankX, shankH / 2);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -shankH / 2, 0, shankH / 2);
  addStop(g, 0, lighter(metal, 0.5));
  addStop(g, 0.45, metal);
  addStop(g, 1, darker(metal, 0.45));
  art::paint::fillWith(cr, g, true);
  set(cr, darker(pal::iron, 0.3));
  // The floor keeps the outline from thinning away on screws shorter than about 23 units.
  cairo_set_line_width(cr, std::max(0.8, L * 0.035));
  cairo_stroke(cr);
  const double pitch = L * 0.075;
  // At length 40 the threads start at x -9.6 and step by 3, the last at 14.4, short of the limit
  // of 16.
  for (double tx = shankX + pitch * 0.8; tx < tipX - L * 0.1; tx += pitch) {
    cairo_move_to(cr, tx, -shankH / 2);
    cairo_line_to(cr, tx + pitch * 0.6, shankH / 2);
  }
  set(cr, withAlpha(darker(pal::iron, 0.2), 0.8));
  cairo_set_line_width(cr, std::max(0.6, L * 0.025));
  cairo_stroke(cr);
  // Pan head with its slot.
  roundedRect(cr, x0, -headH / 2, headW, headH, headW * 0.45);
  g = cairo_pattern_create_linear(0, -headH / 2, 0, headH / 2);
  addStop(g, 0, lighter(metal, 0.55));
  addStop(g, 0.5, metal);
  addStop(g, 1, darker(metal, 0.45));
  art::paint::fillWith(cr, g, true);
  set(cr, darker(pal::iron, 0.3));
  cairo_set_line_width(cr, std::max(0.8, L * 0.035));
  cairo_stroke(cr);
  cairo_rectangle(cr, x0, -L * 0.025, headW * 0.55, L * 0.05);
  set(cr, darker(pal::iron, 0.4));
  cairo_fill(cr);
}

void screwHead(cairo_t* cr, double cx, double cy, double r, double slotDeg) {
  sphere(cr, cx, cy, r, lighter(pal::steel, 0.5), darker(pal::iron, 0.1));
  Saved s(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, rad(slotDeg));
  cairo_rectangle(cr, -r * 0.8, -r * 0.14, r * 1.6, r * 0.28);
  set(cr, darker(pal::iron, 0.45));
  cairo_fill(cr);
}

void screwHole(cairo_t* cr, double cx, double cy, double r) {
  circle(cr, cx, cy, r * 1.25);
  set(cr, withAlpha(lighter(pal::steel, 0.5), 0.7));
  cairo_fill(cr);
  // Drawn over the larger pale disc, leaving a lit rim a quarter of `r` wide.
  circle(cr, cx, cy, r);
  radialFill(cr, cx, cy, r, rgb(0x050505), rgb(0x2A2A2E));
}

void steelPlates(cairo_t* cr, double x, double y, double w, double h, Colour base, double plateW,
                 double plateH, uint64_t seed) {
  // One random stream serves the whole wall, so a seed repeats its look, and an added or removed
  // draw alters the plates after it.
  Rng rng(seed);
  Saved s(cr);
  cairo_rectangle(cr, x, y, w, h);
  // Plates are laid whole from the top left corner, and the clip trims the overhang: a width of
  // 100 with plates of 30 takes four columns, the last showing 10.
  cairo_clip(cr);
  // Both plate sizes must be above zero or these loops would not advance.
  for (double py = y; py < y + h; py += plateH) {
    for (double px = x; px < x + w; px += plateW) {
      const Colour c = mix(base, lighter(base, 0.2), rng.range(0, 0.6));
      cairo_rectangle(cr, px, py, plateW, plateH);
      cairo_pattern_t* g = cairo_pattern_create_linear(px, py, px + plateW, py + plateH);
      addStop(g, 0, lighter(c, 0.12));
      addStop(g, 1, darker(c, 0.12));
      art::paint::fillWith(cr, g);
      // Brushed streaks.
      for (int k = 0; k < 6; ++k) {
        // Streaks start at least 2 units from the plate's top and bottom, which needs a plate
        // height over 4.
        const double sy = py + rng.range(2, plateH - 2);
        cairo_move_to(cr, px + 2, sy);
        cairo_line_to(cr, px + plateW - 2, sy + rng.range(-1, 1));
      }
      set(cr, withAlpha(pal::white, 0.05));
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      // Seams: a dark groove with a lit lower edge.
      cairo_rectangle(cr, px, py, plateW, plateH);
      set(cr, withAlpha(darker(base, 0.6), 0.9));
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
      cairo_move_to(cr, px + 1, py + plateH - 0.6);
      cairo_line_to(cr, px + plateW - 1, py + plateH - 0.6);
      set(cr, withAlpha(lighter(base, 0.4), 0.35));
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      // Rivets along the edges.
      for (double u : {0.08, 0.5, 0.92})
        for (double v : {0.1, 0.9}) {
          sphere(cr, px + plateW * u, py + plateH * v, 1.6, lighter(base, 0.45),
                 darker(base, 0.45));
        }
    }
  }
}

}  // namespace art::itemchain
