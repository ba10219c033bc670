/*
 * Registers the pictures of a sorting room and paints the furniture they share. declareRoom passes
 * a room's view painter and item painters to declareViews and declareItem, which check the room's
 * row and then hand art::picture callbacks that do the drawing. Inside a view painter, binIn works
 * out a rectangle from a drop zone and binAt paints there a shadow, one bin body and its sign,
 * back to front. File names, zones and rest heights are read from the row on each call, so nothing
 * is cached here. The pieces share only the cairo context, whose current path and colour carry
 * over from step to step.
 */
#include "tools/artgen/rooms/sorting/sorting_art.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/registry.h"

namespace art::sorting {

using namespace art::kit;

namespace {

// Looks up the room's row and checks its family, throwing MissingPiece when it is not a sorting
// room. The result is the address of the row itself, so it is never null.
const game::RoomEntry* row(int number) {
  const game::RoomEntry& e = room_files::rowOf(number);
  if (e.family != game::Family::Sorting)
    throw room_files::MissingPiece(number, "its art is a sorting room's but its row is not");
  return &e;
}

// Each caller here passes preserve = true, because the path that was filled is needed again for
// the edge or for clipping.
void fillPattern(cairo_t* cr, cairo_pattern_t* p, bool preserve = false) {
  art::paint::fillWith(cr, p, preserve);
}

void nail(cairo_t* cr, double cx, double cy) {
  sphere(cr, cx, cy, 1.3, lighter(pal::steel, 0.3), darker(pal::iron, 0.2));
}

// The sign board: cream card with a dark edge and two nails; the painter draws inside.
void sign(cairo_t* cr, double x, double y, double w, double h, const SignPainter& paint) {
  softShadow(cr, x, y, w, h, 2.5, 3, 0.35, 1, 2);
  roundedRect(cr, x, y, w, h, 2.5);
  fillOutline(cr, pal::cream, darker(pal::walnut, 0.2), 1.6);
  if (paint) {
    // The painter works with the board's corner as its origin and is clipped one unit inside the
    // edge, so a large icon cannot cover the border. The scope must end before the nails, which
    // are placed in the outer coordinates and lie over whatever was painted.
    Saved s(cr);
    cairo_translate(cr, x, y);
    cairo_rectangle(cr, 1, 1, w - 2, h - 2);
    cairo_clip(cr);
    paint(cr, w, h);
  }
  nail(cr, x + 3.2, y + 3.2);
  nail(cr, x + w - 3.2, y + 3.2);
}

// The dark inside of an open bin, seen over its front rim.
void mouth(cairo_t* cr, double x, double y, double w, double h, Colour body) {
  // The radius is held to half the height, so a very shallow opening still gets a valid rounded
  // shape.
  roundedRect(cr, x, y, w, h, std::min(3.0, h / 2));
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  addStop(g, 0, darker(body, 0.82));
  addStop(g, 1, darker(body, 0.6));
  fillPattern(cr, g, true);
  set(cr, darker(body, 0.7));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

// The lip is a tenth of the height but at least 6, and four equal slats share the rest. With h =
// 100 the lip is 10 and each slat gets 22.5; with h = 40 the lip is 6 and each gets 8.5.
void crate(cairo_t* cr, double x, double y, double w, double h, Colour wood) {
  const double lip = std::max(6.0, h * 0.1);
  // Two units taller than the lip, so the top slat, drawn later, overlaps its lower edge and
  // leaves no gap.
  mouth(cr, x + 3, y, w - 6, lip + 2, wood);
  const double top = y + lip;
  const int slats = 4;
  const double sh = (h - lip) / slats;
  for (int i = 0; i < slats; ++i) {
    const double sy = top + i * sh;
    roundedRect(cr, x, sy + 0.8, w, sh - 1.6, 1.2);
    const Colour c = i % 2 ? darker(wood, 0.06) : wood;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, sy, 0, sy + sh);
    addStop(g, 0, lighter(c, 0.12));
    addStop(g, 1, darker(c, 0.1));
    fillPattern(cr, g, true);
    set(cr, darker(wood, 0.55));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // The seed mixes in the slat index and x, so slats and crates at different places get
    // different seeds, while a redraw at the same x repeats them. The sum is cut to a whole number
    // and must not be negative, as the conversion to unsigned is then undefined.
    woodGrain(cr, x, sy + 1, w, sh - 2, c, seedOf("crate") + uint64_t(i * 7 + x), false);
  }
  // The corner posts come after the slats to cover their ends.
  for (double px : {x, x + w - 7}) {
    cairo_rectangle(cr, px, top - 1, 7, h - lip + 1);
    fillOutline(cr, darker(wood, 0.18), darker(wood, 0.6), 1.3);
    nail(cr, px + 3.5, top + 4);
    nail(cr, px + 3.5, y + h - 4);
  }
}

// The body tapers by 9% of the width on each side: a basket 100 wide at the rim is 82 wide at the
// bottom.
void basket(cairo_t* cr, double x, double y, double w, double h, Colour straw) {
  const double rim = std::max(6.0, h * 0.1);
  const double in = w * 0.09;
  mouth(cr, x + 2, y, w - 4, rim + 2, straw);
  cairo_move_to(cr, x, y + rim);
  cairo_line_to(cr, x + w, y + rim);
  cairo_line_to(cr, x + w - in, y + h);
  cairo_line_to(cr, x + in, y + h);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
  addStop(g, 0, darker(straw, 0.12));
  addStop(g, 0.4, lighter(straw, 0.1));
  addStop(g, 1, darker(straw, 0.2));
  fillPattern(cr, g, true);
  {
    Saved s(cr);
    cairo_clip_preserve(cr);
    // The weave: rows of short offset strokes.
    const double row = 5;
    int r = 0;
    // Strokes are 6 long on a pitch of 8, leaving gaps of 2. Odd rows start 4 further right, half
    // a pitch, so the gaps do not line up from row to row. The clip trims the strokes that run
    // past the sloping sides.
    for (double wy = y + rim + 2; wy < y + h; wy += row, ++r) {
      for (double wx = x + (r % 2) * 4; wx < x + w; wx += 8) {
        cairo_move_to(cr, wx, wy);
        cairo_curve_to(cr, wx + 2, wy + 2, wx + 4, wy + 2, wx + 6, wy);
      }
    }
    strokeWith(cr, withAlpha(darker(straw, 0.5), 0.55), 1.1);
  }
  set(cr, darker(straw, 0.55));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // The rim is centred on the body's top edge and drawn last to hide the join with the mouth. It
  // reaches 2 units past the given rectangle on both sides.
  roundedRect(cr, x - 2, y + rim - 3, w + 4, 6, 3);
  fillOutline(cr, darker(straw, 0.1), darker(straw, 0.55), 1.4);
}

void tub(cairo_t* cr, double x, double y, double w, double h, Colour metal) {
  const double lip = std::max(6.0, h * 0.1);
  const double in = w * 0.06;
  mouth(cr, x + 1, y, w - 2, lip + 2, metal);
  cairo_move_to(cr, x, y + lip);
  cairo_line_to(cr, x + w, y + lip);
  cairo_line_to(cr, x + w - in, y + h);
  cairo_line_to(cr, x + in, y + h);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
  addStop(g, 0, darker(metal, 0.25));
  addStop(g, 0.3, lighter(metal, 0.35));
  addStop(g, 0.55, metal);
  addStop(g, 1, darker(metal, 0.35));
  fillPattern(cr, g, true);
  set(cr, darker(metal, 0.6));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  for (double by : {y + lip + 3, y + h - 7}) {
    // The inset grows with depth to follow the taper. For a tub 100 by 100 the full inset is 6,
    // and the lower band, 93 down, is inset by 5.58 and is 88.84 wide.
    cairo_rectangle(cr, x + in * (by - y) / h, by, w - 2 * in * (by - y) / h, 4);
    fillOutline(cr, darker(metal, 0.2), darker(metal, 0.6), 1.1);
    for (double rx = x + 8; rx < x + w - 6; rx += 12)
      sphere(cr, rx, by + 2, 1.1, lighter(metal, 0.4), darker(metal, 0.4));
  }
  for (int side : {-1, 1}) {
    const double hx = side < 0 ? x - 1 : x + w + 1;
    cairo_new_sub_path(cr);
    // Cairo's angles turn clockwise on screen, as y points down. Going from a half to one and a
    // half pi passes through the left, and from minus a half to a half pi through the right, so
    // both handles bulge outwards.
    cairo_arc(cr, hx, y + lip + 8, 4.5, side < 0 ? kPi / 2 : -kPi / 2,
              side < 0 ? 3 * kPi / 2 : kPi / 2);
    strokeWith(cr, darker(metal, 0.5), 2.2);
  }
}

// Unlike the other bins this one has no mouth: it is seen from the front, with a frame of 7% of
// the width, at least 5, around the opening. The top board reaches 3 units past each side and 4
// above y.
void cabinet(cairo_t* cr, double x, double y, double w, double h, Colour wood) {
  const double f = std::max(5.0, w * 0.07);
  roundedRect(cr, x, y, w, h, 2);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  addStop(g, 0, lighter(wood, 0.1));
  addStop(g, 1, darker(wood, 0.12));
  fillPattern(cr, g, true);
  set(cr, darker(wood, 0.6));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  woodGrain(cr, x, y, w, h, wood, seedOf("cabinet") + uint64_t(x));
  // Open front: a dark inside with a shelf across it.
  const double ix = x + f, iy = y + f, iw = w - 2 * f, ih = h - 2 * f;
  cairo_rectangle(cr, ix, iy, iw, ih);
  cairo_pattern_t* in = cairo_pattern_create_linear(0, iy, 0, iy + ih);
  addStop(in, 0, darker(wood, 0.8));
  addStop(in, 1, darker(wood, 0.62));
  fillPattern(cr, in, true);
  strokeWith(cr, darker(wood, 0.7), 1.2);
  cairo_rectangle(cr, ix, iy + ih * 0.62, iw, 4);
  fillOutline(cr, wood, darker(wood, 0.55), 1.1);
  // A top board a little wider than the body.
  roundedRect(cr, x - 3, y - 4, w + 6, 6, 1.5);
  fillOutline(cr, lighter(wood, 0.15), darker(wood, 0.6), 1.3);
}

void trough(cairo_t* cr, double x, double y, double w, double h, Colour wood) {
  const double legH = h * 0.3;
  const double bodyH = h - legH;
  for (double lx : {x + 5, x + w - 12}) {
    // The legs start 2 units above the body's bottom edge, and the body painted afterwards covers
    // that overlap.
    cairo_rectangle(cr, lx, y + bodyH - 2, 7, legH + 2);
    fillOutline(cr, darker(wood, 0.22), darker(wood, 0.6), 1.3);
  }
  mouth(cr, x + 2, y, w - 4, 8, wood);
  cairo_move_to(cr, x, y + 6);
  cairo_line_to(cr, x + w, y + 6);
  cairo_line_to(cr, x + w - 6, y + bodyH);
  cairo_line_to(cr, x + 6, y + bodyH);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + bodyH);
  addStop(g, 0, lighter(wood, 0.12));
  addStop(g, 1, darker(wood, 0.15));
  fillPattern(cr, g, true);
  set(cr, darker(wood, 0.6));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  woodGrain(cr, x + 6, y + 6, w - 12, bodyH - 6, wood, seedOf("trough") + uint64_t(x), false);
  // Hay sticking out over the rim.
  Rng rng(seedOf("hay") + uint64_t(x));
  // The generator is seeded afresh from x on each call, so the main and exit views, which run the
  // same painter, show the same hay. Straws start at least 6 units in from either end, which needs
  // w above 12, and their tips rise to at most 2 above y.
  for (int i = 0; i < 22; ++i) {
    const double hx = x + 6 + rng.range(0, w - 12);
    cairo_move_to(cr, hx, y + 6);
    cairo_line_to(cr, hx + rng.range(-5, 5), y + 6 - rng.range(3, 8));
  }
  strokeWith(cr, rgb(0xD9B652), 1.1);
}

void chest(cairo_t* cr, double x, double y, double w, double h, Colour body) {
  // The lid stands open behind the box, tilted back.
  const double lidH = std::min(h * 0.28, 22.0);
  // The lid takes 28% of the height, capped at 22: 16.8 for h = 60, but 22 for h = 100. binAt
  // repeats this formula to place the sign below the lid, so the two must change together.
  const double boxY = y + lidH;
  cairo_move_to(cr, x + 4, boxY);
  cairo_line_to(cr, x + 10, y);
  cairo_line_to(cr, x + w - 10, y);
  cairo_line_to(cr, x + w - 4, boxY);
  cairo_close_path(cr);
  fillOutline(cr, lighter(body, 0.18), darker(body, 0.6), 1.5);
  mouth(cr, x + 3, boxY - 1, w - 6, 8, body);
  roundedRect(cr, x, boxY + 5, w, h - lidH - 5, 4);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
  addStop(g, 0, darker(body, 0.15));
  addStop(g, 0.35, lighter(body, 0.2));
  addStop(g, 1, darker(body, 0.2));
  fillPattern(cr, g, true);
  set(cr, darker(body, 0.6));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // A pale rim round the box top (the insulation) and two latches.
  cairo_rectangle(cr, x + 1, boxY + 5, w - 2, 4);
  fillOutline(cr, pal::paper, darker(body, 0.4), 1);
  for (double lx : {x + w * 0.2, x + w * 0.8 - 6}) {
    roundedRect(cr, lx, boxY + 8, 6, 8, 1.5);
    fillOutline(cr, pal::steel, darker(pal::steel, 0.5), 1);
  }
}

}  // namespace

// ------------------------------------------------------------------ files

std::string itemPath(int number, int item) {
  // Items count from 1 while the row's list counts from 0. The checked at() throws for a number
  // outside the list.
  return roomPath(number, room_files::rowOf(number).sorting().items.at(item - 1).file);
}
// Left and Right are the first and last zones, so they work for two or three bins alike; the row
// must have at least one zone. Middle in a room without exactly three zones gives a default Zone.
Zone zoneOf(int number, game::Bin bin) {
  const auto& zones = room_files::rowOf(number).sorting().zones;
  switch (bin) {
    case game::Bin::Left:
      return zones.front();
    case game::Bin::Middle:
      return zones.size() == 3 ? zones[1] : Zone{};
    case game::Bin::Right:
      return zones.back();
  }
  return Zone{};
}
double restYOf(int number) {
  return room_files::rowOf(number).sorting().restY;
}

// ------------------------------------------------------------------ declaring

void declareViews(int number, std::function<void(cairo_t*, bool open)> view) {
  // The family check happens here, so a mismatched row throws before either picture is registered.
  if (!row(number)) return;
  // Both callbacks hold their own copy of the painter, so they do not depend on this call's
  // parameter staying alive.
  art::picture(mainViewPath(number), kRoomW, kRoomH, [view](cairo_t* cr) { view(cr, false); });
  art::picture(exitViewPath(number), kRoomW, kRoomH, [view](cairo_t* cr) { view(cr, true); });
}

void declareItem(int number, int item, std::function<void(cairo_t*)> paint, Colour ground) {
  const game::RoomEntry* e = row(number);
  const auto* sorting = e ? e->payloadIf<game::SortingPayload>() : nullptr;
  if (!sorting) throw room_files::MissingPiece(number, "its row carries no sorting items");
  // Checked before itemPath is called, so a bad number is reported with the room and item instead
  // of as a plain range error.
  if (item < 1 || item > int(sorting->items.size()))
    throw room_files::MissingPiece(number, "its row has no sorting item " + std::to_string(item));
  art::picture(itemPath(number, item), kItemSize, kItemSize, [paint, ground](cairo_t* cr) {
    const double s = kItemSize;
    radialFill(cr, s * 0.45, s * 0.4, s * 0.78, lighter(ground, 0.3), darker(ground, 0.1));
    {
      // Undoes the painter's transforms and clips so that the frame lands on the tile's edges.
      // Cairo does not keep the path in its saved state, so a painter must fill or stroke what it
      // builds, or the rest would join the frame.
      Saved sv(cr);
      paint(cr);
    }
    // A thin frame, so the four read as tiles to be sorted.
    cairo_rectangle(cr, 0.75, 0.75, s - 1.5, s - 1.5);
    // Centred 0.75 in from the edge, the 1.5 wide line covers exactly the outermost 1.5 units. The
    // pale line after it spans 1.8 to 2.6, just inside.
    strokeWith(cr, darker(ground, 0.55), 1.5);
    cairo_rectangle(cr, 2.2, 2.2, s - 4.4, s - 4.4);
    strokeWith(cr, withAlpha(pal::white, 0.5), 0.8);
  });
}

void declareRoom(int number, std::function<void(cairo_t*, bool open)> view,
                 const std::array<std::function<void(cairo_t*)>, 4>& items, Colour ground) {
  declareViews(number, std::move(view));
  // A row with fewer than four items throws at the first missing one, after the views and earlier
  // items have been registered.
  for (int k = 0; k < 4; ++k) declareItem(number, k + 1, items[k], ground);
}

// ------------------------------------------------------------------ room pieces

void binAt(cairo_t* cr, double x, double y, double w, double h, BinStyle style, Colour body,
           const SignPainter& paint) {
  groundShadow(cr, x + w / 2, y + h - 1, w * 0.58, 5, 0.45);
  switch (style) {
    case BinStyle::Crate:
      crate(cr, x, y, w, h, body);
      break;
    case BinStyle::Basket:
      basket(cr, x, y, w, h, body);
      break;
    case BinStyle::Tub:
      tub(cr, x, y, w, h, body);
      break;
    case BinStyle::Cabinet:
      cabinet(cr, x, y, w, h, body);
      break;
    case BinStyle::Trough:
      trough(cr, x, y, w, h, body);
      break;
    case BinStyle::Chest:
      chest(cr, x, y, w, h, body);
      break;
  }
  // The sign: as big as the bin's front allows, high on it.
  double top = y + h * 0.2;
  // The sign's height limit, measured from `top`. A crate 80 wide and 100 high gets a sign 56 wide
  // and 47.6 high, starting 20 down; there the width decides, not this limit.
  double room = h * 0.62;
  if (style == BinStyle::Trough) {
    top = y + h * 0.14;
    room = h * 0.5;
  } else if (style == BinStyle::Chest) {
    // Starts 4 units below the pale rim and may run to 6 above the bottom. The chest must be more
    // than about 27 high, or no height is left for the sign.
    top = y + std::min(h * 0.28, 22.0) + 13;
    room = y + h - 6 - top;
  }
  const double sw = std::min(w * 0.7, 58.0);
  const double sh = std::min(room, sw * 0.85);
  sign(cr, x + (w - sw) / 2, top, sw, sh, paint);
}

void binIn(cairo_t* cr, Zone z, BinStyle style, Colour body, const SignPainter& paint) {
  const double zw = z.x2 - z.x1, zh = z.y2 - z.y1;
  // The margins leave room for parts that overhang the bin's rectangle, such as the basket's rim.
  // A zone 100 by 120 gives margins of 8 and 8.4, so a bin of 84 by 103.2; in a zone 50 wide the
  // minimum of 6 applies.
  const double mx = std::max(6.0, zw * 0.08), my = std::max(6.0, zh * 0.07);
  binAt(cr, z.x1 + mx, z.y1 + my, zw - 2 * mx, zh - 2 * my, style, body, paint);
}

void restShelf(cairo_t* cr, double restY, double x1, double x2, Colour wood) {
  // restY is the centre of a resting tile, so half a tile is added to reach its bottom edge: restY
  // 200 gives 228 with the extra 3.
  kit::shelf(cr, x1, restY + kItemSize / 2 + 3, x2 - x1, wood);
}

void ceilingHatch(cairo_t* cr, double cx, double w, Colour wood) {
  // Whole on screen, clear of the top edge: a framed slot with its flap hanging open.
  const double top = 4, h = 14, x = cx - w / 2;
  softShadow(cr, x, top, w, h, 2, 4, 0.35, 1, 2);
  roundedRect(cr, x, top, w, h, 3);
  fillOutline(cr, darker(wood, 0.1), darker(wood, 0.6), 1.5);
  roundedRect(cr, x + 5, top + 3.5, w - 10, h - 7, 1.5);
  set(cr, darker(wood, 0.85));
  cairo_fill(cr);
  // The flap, swung down from the slot's far edge.
  cairo_move_to(cr, x + 5, top + h - 3.5);
  // The flap narrows from w - 10 to w - 18, so w must exceed 18 or its sides would cross.
  cairo_line_to(cr, x + w - 5, top + h - 3.5);
  cairo_line_to(cr, x + w - 9, top + h + 3);
  cairo_line_to(cr, x + 9, top + h + 3);
  cairo_close_path(cr);
  fillOutline(cr, lighter(wood, 0.15), darker(wood, 0.6), 1.2);
}

// ------------------------------------------------------------------ small helpers

void strokeWith(cairo_t* cr, Colour c, double width) {
  set(cr, c);
  // Stroking uses up the current path, so a shape that is to be stroked again must be rebuilt. The
  // colour and width stay set on the context.
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void arrow(cairo_t* cr, double x1, double y1, double x2, double y2, double width, Colour c) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double len = std::hypot(dx, dy);
  // Coinciding ends give no direction, and the divisions below would be by zero.
  if (len <= 0) return;
  const double ux = dx / len, uy = dy / len;
  // The head is 2.2 widths long but at most 45% of the arrow, so a short arrow keeps some shaft.
  // At width 4, a length of 20 gives a head of 8.8 and a length of 10 gives 4.5.
  const double head = std::min(len * 0.45, width * 2.2);
  const double bx = x2 - ux * head, by = y2 - uy * head;
  // The unit direction turned by a quarter, used to step sideways. The outline runs up one side of
  // the shaft, out to the barb, to the tip and back down the other side; the barbs span 2.4
  // widths.
  const double px = -uy, py = ux;
  cairo_move_to(cr, x1 + px * width / 2, y1 + py * width / 2);
  cairo_line_to(cr, bx + px * width / 2, by + py * width / 2);
  cairo_line_to(cr, bx + px * width * 1.2, by + py * width * 1.2);
  cairo_line_to(cr, x2, y2);
  cairo_line_to(cr, bx - px * width * 1.2, by - py * width * 1.2);
  cairo_line_to(cr, bx - px * width / 2, by - py * width / 2);
  cairo_line_to(cr, x1 - px * width / 2, y1 - py * width / 2);
  cairo_close_path(cr);
  fillOutline(cr, c, darker(c, 0.55), 1.2);
}

}  // namespace art::sorting
