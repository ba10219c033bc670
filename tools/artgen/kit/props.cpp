/*
 * Paints the scene props of the art kit with cairo, from picture frames and furniture to lamps,
 * locks and a globe. A call draws straight onto the given context in its current coordinates,
 * working back to front so that later shapes hide the joins of earlier ones. The common step is to
 * build a path, fill it with a gradient while keeping the path, then stroke the same path as an
 * outline, which also clears it for the next shape. Colour and line width are left changed on the
 * context, so a caller should set its own afterwards. Random detail comes from seeds built from
 * names, sizes, positions or text, or passed in by the caller, so equal arguments repeat the same
 * drawing. Larger props reuse smaller ones: the sconce holds a candle, while the padlock and the
 * lidded box carry a keyhole.
 */
#include "tools/artgen/kit/props.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/kit/paint.h"
#include "tools/artgen/kit/shapes.h"
#include "tools/artgen/kit/surfaces.h"
#include "tools/artgen/kit/text.h"
#include "tools/artgen/registry.h"

namespace art::kit {

using namespace art::paint;

// The rectangle given is the outer edge of the frame, and the picture gets what is left inside.
// The callback draws in its own space, with (0,0) at the top left of the opening and the opening's
// width and height as arguments, so it needs no knowledge of where the frame hangs.
void framedPicture(cairo_t* cr, double x, double y, double w, double h, Colour frame,
                   const std::function<void(cairo_t*, double, double)>& inner) {
  // The frame is a tenth of the shorter side but at least 5 units. A 200 by 100 picture gets 10,
  // leaving an opening of 180 by 80; a 40 by 30 one gets 5, leaving 30 by 20. Both sides must be
  // over 10 for any opening to remain.
  const double f = std::max(5.0, std::min(w, h) * 0.1);
  softShadow(cr, x, y, w, h, 2, 7, 0.4, 3, 5);
  cairo_rectangle(cr, x, y, w, h);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w, y + h);
  addStop(g, 0, lighter(frame, 0.35));
  addStop(g, 0.45, frame);
  addStop(g, 1, darker(frame, 0.3));
  // fillWith destroys the pattern, so g must not be used or destroyed after this. Passing true
  // keeps the rectangle as the current path for the dark outline, and the stroke then clears it.
  fillWith(cr, g, true);
  set(cr, darker(frame, 0.6));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_rectangle(cr, x + f * 0.4, y + f * 0.4, w - f * 0.8, h - f * 0.8);
  set(cr, withAlpha(darker(frame, 0.4), 0.6));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  const double ix = x + f, iy = y + f, iw = w - 2 * f, ih = h - 2 * f;
  {
    // The clip and the shifted origin last for this block. The thin line around the opening is
    // drawn after it, in the outer coordinates and unclipped, so its full width shows and it
    // covers the edge of the picture.
    Saved s(cr);
    cairo_rectangle(cr, ix, iy, iw, ih);
    cairo_clip(cr);
    cairo_translate(cr, ix, iy);
    // An empty callback selects a built-in landscape. A callback has to leave the transform as it
    // found it and leave no path behind: the sheen below is drawn in the same space, and its
    // move_to would add to a leftover path rather than replace it.
    if (inner) {
      inner(cr, iw, ih);
    } else {
      verticalGradient(cr, 0, 0, iw, ih * 0.65, mix(pal::sky, pal::cream, 0.3),
                       mix(pal::rose, pal::candle, 0.5));
      radialFill(cr, iw * 0.7, ih * 0.32, ih * 0.12, pal::paper, withAlpha(pal::candle, 0.8));
      // Three hill bands, painted far to near. Their base lines sit at 0.55, 0.67 and 0.79 of the
      // height, so each later band covers the lower part of the one before. The mix weight falls
      // 0.6, 0.35, 0.1 to separate them, and the 2.1 phase step keeps the crests from lining up.
      for (int layer = 0; layer < 3; ++layer) {
        const Colour hc = mix(pal::moss, pal::dusk, 0.6 - layer * 0.25);
        cairo_move_to(cr, 0, ih);
        // Eleven points from edge to edge make ten straight pieces, enough for the sine to look
        // smooth at this size. The path starts and ends at the bottom corners so that it closes
        // into a solid shape.
        for (int i = 0; i <= 10; ++i) {
          const double t = i / 10.0;
          cairo_line_to(cr, iw * t,
                        ih * (0.55 + layer * 0.12 + 0.06 * std::sin(t * 5 + layer * 2.1)));
        }
        cairo_line_to(cr, iw, ih);
        cairo_close_path(cr);
        set(cr, hc);
        cairo_fill(cr);
      }
      // A lone tree.
      set(cr, darker(pal::moss, 0.5));
      cairo_rectangle(cr, iw * 0.25 - 1, ih * 0.55, 2, ih * 0.2);
      cairo_fill(cr);
      circle(cr, iw * 0.25, ih * 0.52, ih * 0.1);
      cairo_fill(cr);
    }
    // Varnish: a faint diagonal sheen.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, iw * 0.5, 0);
    cairo_line_to(cr, 0, ih * 0.6);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.07);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, ix, iy, iw, ih);
  set(cr, darker(frame, 0.65));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

// Things stand on the shelf at y: the front board runs from y to y + 7, with a 3 unit lighter
// strip above it for the top surface. The brackets hang to y + 20, so leave that much room below.
void shelf(cairo_t* cr, double x, double y, double w, Colour wood) {
  softShadow(cr, x, y, w, 8, 1, 5, 0.35, 0, 5);
  // The brackets go first and begin at y + 6, one unit inside the board, so the board painted
  // later hides their upper edge.
  for (double bx : {x + w * 0.15, x + w * 0.85}) {
    cairo_move_to(cr, bx - 3, y + 6);
    cairo_line_to(cr, bx + 3, y + 6);
    cairo_line_to(cr, bx + 3, y + 20);
    cairo_curve_to(cr, bx + 3, y + 12, bx - 1, y + 8, bx - 3, y + 8);
    cairo_close_path(cr);
    fillOutline(cr, darker(wood, 0.15), 1.5);
  }
  cairo_rectangle(cr, x, y - 3, w, 3);
  fillOutline(cr, lighter(wood, 0.25), 1.2);
  cairo_rectangle(cr, x, y, w, 7);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + 7);
  addStop(g, 0, wood);
  addStop(g, 1, darker(wood, 0.2));
  fillWith(cr, g, true);
  set(cr, darker(wood, 0.6));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Seeding the grain from the whole part of x gives shelves at different positions different
  // grain, while a shelf redrawn in the same place keeps its own.
  woodGrain(cr, x, y, w, 7, wood, seedOf("shelf") + uint64_t(x), false);
}

// Fills the width from x with upright spines standing on baseY, none taller than maxH before
// leaning. The same seed gives the same row. The random draws are taken in a fixed order for each
// book, so adding, removing or moving one changes every book after it.
void books(cairo_t* cr, double x, double baseY, double w, uint64_t seed, double maxH) {
  Rng rng(seed);
  // The upper index 8 in the draw below is tied to this list of nine colours; change the two
  // together.
  const Colour cols[] = {pal::burgundy, pal::navy, pal::moss,   pal::mustard, pal::plum,
                         pal::teal,     pal::rust, pal::walnut, pal::slate};
  double bx = x;
  // Stopping when 5 units or fewer remain avoids a sliver at the end, since the last book is cut
  // to the space left and so is still wider than 5. A width of 5 or less draws no books.
  while (bx < x + w - 5) {
    const double bw = std::min(rng.range(6, 12), x + w - bx);
    const double bh = rng.range(0.62, 1.0) * maxH;
    const Colour c = cols[rng.integer(0, 8)];
    // The random draw stands before the space test on purpose of order: it is then used up whether
    // or not the book has room to lean, so the sequence for later books does not depend on that
    // test. A leaning book needs more than 8 units free to its right.
    const bool lean = rng.uniform() < 0.12 && bx + bw + 8 < x + w;
    // Declared inside the loop so that the tilt of one book is undone before the next is drawn.
    Saved s(cr);
    if (lean) {
      // Moving the origin to the bottom left corner and back makes that corner the pivot, so it
      // stays on the shelf. Twelve degrees tips the top to the right; a spine 40 high moves about
      // 8 units at the top.
      cairo_translate(cr, bx, baseY);
      cairo_rotate(cr, rad(12));
      cairo_translate(cr, -bx, -baseY);
    }
    cairo_rectangle(cr, bx, baseY - bh, bw, bh);
    cairo_pattern_t* g = cairo_pattern_create_linear(bx, 0, bx + bw, 0);
    addStop(g, 0, lighter(c, 0.15));
    addStop(g, 0.6, c);
    addStop(g, 1, darker(c, 0.25));
    fillWith(cr, g, true);
    set(cr, darker(c, 0.6));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    set(cr, withAlpha(pal::gold, 0.75));
    // Two gilt bands, near the head and near the foot, share one path and one fill. Their
    // positions are fractions of the book's own height, so they follow short and tall books alike.
    cairo_rectangle(cr, bx + 1, baseY - bh + bh * 0.12, bw - 2, 1.2);
    cairo_rectangle(cr, bx + 1, baseY - bh * 0.18, bw - 2, 1.2);
    cairo_fill(cr);
    if (rng.uniform() < 0.5) {
      cairo_rectangle(cr, bx + 1.5, baseY - bh * 0.6, bw - 3, bh * 0.14);
      set(cr, withAlpha(pal::parchment, 0.55));
      cairo_fill(cr);
    }
    // A leaning book takes 7 extra units to make room for its tipped top; an upright one leaves a
    // hairline of 0.4.
    bx += bw + (lean ? 7 : 0.4);
  }
}

// The front edge of the top is at y and the feet are at y + h. The visible upper surface rises a
// further 10 units above y, so the drawing is taller than h. Legs, apron and top are painted in
// that order, each hiding the upper end of what came before.
void table(cairo_t* cr, double x, double y, double w, double h, Colour wood) {
  groundShadow(cr, x + w / 2, y + h, w * 0.6, 9, 0.4);
  // The legs have a minimum width and the apron a maximum depth, so small tables do not get
  // thread-thin legs and tall ones do not get a heavy skirt. For 200 by 100 the legs are 12 wide
  // and the apron 14 deep, capped from 20.
  const double legW = std::max(5.0, w * 0.06), apron = std::min(14.0, h * 0.2);
  for (double lx : {x + w * 0.06, x + w * 0.94 - legW}) {
    cairo_move_to(cr, lx, y + 4);
    cairo_line_to(cr, lx + legW, y + 4);
    // The foot runs from 0.2 to 0.8 of the leg's width, a taper to 60 per cent centred on the leg.
    cairo_line_to(cr, lx + legW * 0.8, y + h);
    cairo_line_to(cr, lx + legW * 0.2, y + h);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(lx, 0, lx + legW, 0);
    addStop(g, 0, lighter(wood, 0.1));
    addStop(g, 1, darker(wood, 0.3));
    fillWith(cr, g, true);
    set(cr, darker(wood, 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  // Apron under the top.
  cairo_rectangle(cr, x + w * 0.04, y + 4, w * 0.92, apron);
  cairo_pattern_t* ga = cairo_pattern_create_linear(0, y, 0, y + apron);
  addStop(ga, 0, darker(wood, 0.35));
  addStop(ga, 1, darker(wood, 0.15));
  fillWith(cr, ga, true);
  set(cr, darker(wood, 0.6));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Top: a thin surface seen from above plus its front edge.
  cairo_move_to(cr, x + 8, y - 10);
  cairo_line_to(cr, x + w - 8, y - 10);
  cairo_line_to(cr, x + w, y);
  cairo_line_to(cr, x, y);
  cairo_close_path(cr);
  cairo_pattern_t* gt = cairo_pattern_create_linear(0, y - 10, 0, y);
  addStop(gt, 0, darker(wood, 0.05));
  addStop(gt, 1, lighter(wood, 0.15));
  fillWith(cr, gt, true);
  set(cr, darker(wood, 0.6));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  woodGrain(cr, x + 4, y - 10, w - 8, 10, wood, seedOf("table") + uint64_t(w), false);
  cairo_rectangle(cr, x, y, w, 6);
  fillOutline(cr, wood, darker(wood, 0.6), 1.5);
  set(cr, withAlpha(lighter(wood, 0.5), 0.5));
  cairo_rectangle(cr, x + 1, y + 1, w - 2, 1);
  cairo_fill(cr);
}

// The pot stands on baseY, centred on cx, and takes 0.38 of the size. Leaves add up to 0.68 more,
// so the plant can rise slightly above size, to nearly 1.06 of it.
void plant(cairo_t* cr, double cx, double baseY, double size) {
  const double potH = size * 0.38, potW = size * 0.46;
  groundShadow(cr, cx, baseY, potW * 0.75, 4, 0.35);
  // Leaves behind the pot rim.
  Rng rng(seedOf("plant") + uint64_t(size * 10));
  const double stemY = baseY - potH;
  const int n = 9;
  for (int i = 0; i < n; ++i) {
    // The middle leaf, i = 4, points straight up and its neighbours step 19 degrees to either
    // side, reaching 76 at the ends. With the 6 degree jitter the widest is 82 from upright, so no
    // leaf dips below the horizontal.
    const double a = rad(-90 + (i - (n - 1) / 2.0) * 19 + rng.range(-6, 6));
    const double len = size * rng.range(0.45, 0.68);
    Saved s(cr);
    cairo_translate(cr, cx, stemY + 2);
    // The leaf shape is drawn along negative y, already pointing up, so a quarter turn is added to
    // cancel the -90 in the angle. Without it the fan would lie on its side.
    cairo_rotate(cr, a + kPi / 2);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.28, -len * 0.3, len * 0.2, -len * 0.8, 0, -len);
    cairo_curve_to(cr, -len * 0.2, -len * 0.8, -len * 0.28, -len * 0.3, 0, 0);
    const Colour lc = i % 2 ? pal::leaf : mix(pal::moss, pal::leaf, 0.4);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, -len);
    addStop(g, 0, darker(lc, 0.25));
    addStop(g, 1, lighter(lc, 0.15));
    fillWith(cr, g, true);
    set(cr, darker(lc, 0.55));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, -2);
    cairo_line_to(cr, 0, -len * 0.85);
    set(cr, withAlpha(lighter(lc, 0.35), 0.6));
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
  }
  // Pot.
  const Colour terracotta = {0.74, 0.40, 0.26};
  // The body begins 18 per cent down the pot and the rim painted after it reaches 22 per cent, so
  // the two overlap with no gap. Being painted after the leaves, the pot also hides where they all
  // meet.
  cairo_move_to(cr, cx - potW / 2, stemY + potH * 0.18);
  cairo_line_to(cr, cx + potW / 2, stemY + potH * 0.18);
  cairo_line_to(cr, cx + potW * 0.38, baseY);
  cairo_line_to(cr, cx - potW * 0.38, baseY);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - potW / 2, 0, cx + potW / 2, 0);
  addStop(g, 0, lighter(terracotta, 0.15));
  addStop(g, 1, darker(terracotta, 0.3));
  fillWith(cr, g, true);
  set(cr, darker(terracotta, 0.6));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  roundedRect(cr, cx - potW * 0.56, stemY, potW * 1.12, potH * 0.22, 2);
  fillOutline(cr, lighter(terracotta, 0.08), darker(terracotta, 0.6), 1.6);
}

// h runs from baseY to the top of the shade. At h = 100 the shade is 62 wide and 38 high, and the
// stem fills the 56 units between it and the foot. The glow comes first so that it lies behind the
// lamp, while the cone of light comes last and falls over the stem and base.
void lamp(cairo_t* cr, double cx, double baseY, double h, bool on) {
  const double shadeW = h * 0.62, shadeH = h * 0.38;
  const double shadeTop = baseY - h;
  if (on) lightGlow(cr, cx, shadeTop + shadeH * 0.8, h * 1.3, pal::candle, 0.55);
  groundShadow(cr, cx, baseY, h * 0.3, 3.5, 0.35);
  // Base and stem.
  cairo_rectangle(cr, cx - 1.6, shadeTop + shadeH, 3.2, h - shadeH - 6);
  fillOutline(cr, pal::brass, darker(pal::brass, 0.6), 1);
  // The scale turns a unit circle into an ellipse, and is undone before the outline is stroked.
  // Cairo keeps the finished path through the restore but applies the transform of the moment to
  // the pen, so stroking under the scale would give a line of uneven, oversized width.
  cairo_save(cr);
  cairo_translate(cr, cx, baseY - 4);
  cairo_scale(cr, h * 0.2, 5);
  circle(cr, 0, 0, 1);
  cairo_restore(cr);
  fillOutline(cr, pal::brass, darker(pal::brass, 0.6), 1.3);
  // Shade.
  cairo_move_to(cr, cx - shadeW * 0.3, shadeTop);
  cairo_line_to(cr, cx + shadeW * 0.3, shadeTop);
  cairo_line_to(cr, cx + shadeW * 0.5, shadeTop + shadeH);
  cairo_line_to(cr, cx - shadeW * 0.5, shadeTop + shadeH);
  cairo_close_path(cr);
  const Colour sc = on ? mix(pal::cream, pal::candle, 0.5) : mix(pal::parchment, pal::walnut, 0.3);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - shadeW / 2, 0, cx + shadeW / 2, 0);
  addStop(g, 0, lighter(sc, 0.2));
  addStop(g, 0.5, sc);
  addStop(g, 1, darker(sc, 0.2));
  fillWith(cr, g, true);
  set(cr, darker(sc, 0.55));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  if (on) {
    Saved s(cr);
    // Screen blending can only lighten, so the cone brightens the stem, base and background
    // without greying them. The operator has to be reset afterwards, which is why this sits in its
    // own saved block.
    cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
    cairo_move_to(cr, cx - shadeW * 0.5, shadeTop + shadeH);
    cairo_line_to(cr, cx + shadeW * 0.5, shadeTop + shadeH);
    cairo_line_to(cr, cx + shadeW * 0.9, baseY + 4);
    cairo_line_to(cr, cx - shadeW * 0.9, baseY + 4);
    cairo_close_path(cr);
    // The light fades to nothing at baseY, while the cone's path goes 4 units further, so its
    // lower edge is never visible as a line.
    cairo_pattern_t* lg = cairo_pattern_create_linear(0, shadeTop + shadeH, 0, baseY);
    addStop(lg, 0, pal::candle, 0.35);
    addStop(lg, 1, pal::candle, 0.0);
    fillWith(cr, lg);
  }
}

// y is the lower rim of the shade, with the shade rising above it. The cord starts at -10 in the
// current coordinates, not relative to y, so it hangs from just above the picture as long as the
// caller has not moved the origin.
void hangingLamp(cairo_t* cr, double cx, double y, double w, bool on) {
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, cx, -10);
  cairo_line_to(cr, cx, y - w * 0.45);
  cairo_stroke(cr);
  if (on) lightGlow(cr, cx, y + 2, w * 2.2, pal::candle, 0.5);
  cairo_move_to(cr, cx - w / 2, y);
  cairo_curve_to(cr, cx - w / 2, y - w * 0.45, cx + w / 2, y - w * 0.45, cx + w / 2, y);
  cairo_close_path(cr);
  const Colour sc = pal::teal;
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - w / 2, 0, cx + w / 2, 0);
  addStop(g, 0, lighter(sc, 0.2));
  addStop(g, 1, darker(sc, 0.3));
  fillWith(cr, g, true);
  set(cr, darker(sc, 0.6));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // The bulb is a flattened circle drawn at the rim after the shade, so its upper half overlaps
  // the shade. The scale is undone before filling, though a fill, unlike a stroke, would look the
  // same either way.
  cairo_save(cr);
  cairo_translate(cr, cx, y);
  cairo_scale(cr, w * 0.18, w * 0.1);
  circle(cr, 0, 0.2, 1);
  cairo_restore(cr);
  set(cr, on ? pal::paper : pal::parchment);
  cairo_fill(cr);
}

// The rectangle given is the outer window frame. Sill, rod and curtains reach beyond it: 16 units
// to each side, 12 above and 14 below, so leave that margin. The view is clipped to the glass, and
// the bars, sill and curtains are then laid over it.
void window(cairo_t* cr, double x, double y, double w, double h, bool night, Colour curtain) {
  const double f = std::max(5.0, w * 0.07);
  softShadow(cr, x, y, w, h, 2, 6, 0.3, 2, 4);
  cairo_rectangle(cr, x, y, w, h);
  fillOutline(cr, pal::cream, darker(pal::parchment, 0.55), 2);
  const double ix = x + f, iy = y + f, iw = w - 2 * f, ih = h - 2 * f;
  {
    Saved s(cr);
    cairo_rectangle(cr, ix, iy, iw, ih);
    cairo_clip(cr);
    if (night) {
      verticalGradient(cr, ix, iy, iw, ih, pal::night, mix(pal::navy, pal::dusk, 0.5));
      // The seed depends on the window's size alone, so windows of equal size show the same stars
      // wherever they stand.
      Rng rng(seedOf("stars") + uint64_t(w * 7 + h));
      // One star for about every 220 square units of glass keeps the density even across sizes:
      // 110 by 160 gives 80. They keep to the upper 70 per cent, and the moon is painted after
      // them so that none shines through it.
      for (int i = 0; i < int(iw * ih / 220); ++i) {
        circle(cr, ix + rng.uniform() * iw, iy + rng.uniform() * ih * 0.7, rng.range(0.4, 1.1));
        cairo_set_source_rgba(cr, 1, 1, 0.9, rng.range(0.4, 0.9));
        cairo_fill(cr);
      }
      lightGlow(cr, ix + iw * 0.7, iy + ih * 0.28, iw * 0.4, {0.8, 0.85, 1.0}, 0.4);
      radialFill(cr, ix + iw * 0.7, iy + ih * 0.28, iw * 0.1, pal::paper, {0.85, 0.85, 0.8});
    } else {
      verticalGradient(cr, ix, iy, iw, ih, mix(pal::sky, pal::navy, 0.15),
                       mix(pal::sky, pal::daylight, 0.6));
      set(cr, withAlpha(pal::white, 0.8));
      // Three overlapping circles form one cloud. They are filled as a single path, because three
      // separate translucent fills would show brighter patches where the circles cross.
      for (int i = 0; i < 3; ++i) {
        circle(cr, ix + iw * (0.25 + i * 0.1), iy + ih * 0.3, iw * 0.08);
      }
      cairo_fill(cr);
      cairo_move_to(cr, ix, iy + ih);
      cairo_line_to(cr, ix, iy + ih * 0.78);
      cairo_curve_to(cr, ix + iw * 0.3, iy + ih * 0.68, ix + iw * 0.6, iy + ih * 0.82, ix + iw,
                     iy + ih * 0.72);
      cairo_line_to(cr, ix + iw, iy + ih);
      cairo_close_path(cr);
      set(cr, mix(pal::sage, pal::sky, 0.3));
      cairo_fill(cr);
    }
    // Glass reflections.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_move_to(cr, ix + iw * 0.1, iy + ih);
    cairo_line_to(cr, ix + iw * 0.45, iy);
    cairo_line_to(cr, ix + iw * 0.6, iy);
    cairo_line_to(cr, ix + iw * 0.25, iy + ih);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  // Glazing bars.
  set(cr, pal::cream);
  cairo_rectangle(cr, ix + iw / 2 - 2, iy, 4, ih);
  cairo_rectangle(cr, ix, iy + ih / 2 - 2, iw, 4);
  cairo_fill(cr);
  cairo_rectangle(cr, ix, iy, iw, ih);
  set(cr, darker(pal::parchment, 0.5));
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  // Sill.
  roundedRect(cr, x - 6, y + h - 2, w + 12, 7, 2);
  fillOutline(cr, pal::cream, darker(pal::parchment, 0.55), 1.6);
  // Rod and curtains.
  cairo_rectangle(cr, x - 16, y - 12, w + 32, 4);
  fillOutline(cr, pal::brass, darker(pal::brass, 0.6), 1.2);
  // The two curtains are mirror images: the free inner edge curves and the outer edge is straight.
  // For the right-hand one the fractions are one minus those of the left, 0.9 becoming 0.1, and
  // the curve is traced from bottom to top. Change both branches together or the pair stops
  // matching.
  for (int side = 0; side < 2; ++side) {
    const double cw = w * 0.24;
    const double cx0 = side == 0 ? x - 14 : x + w + 14 - cw;
    cairo_move_to(cr, cx0, y - 10);
    cairo_line_to(cr, cx0 + cw, y - 10);
    if (side == 0) {
      cairo_curve_to(cr, cx0 + cw * 0.9, y + h * 0.5, cx0 + cw * 0.3, y + h * 0.7, cx0 + cw * 0.7,
                     y + h + 14);
      cairo_line_to(cr, cx0, y + h + 14);
    } else {
      cairo_line_to(cr, cx0 + cw, y + h + 14);
      cairo_line_to(cr, cx0 + cw * 0.3, y + h + 14);
      cairo_curve_to(cr, cx0 + cw * 0.7, y + h * 0.7, cx0 + cw * 0.1, y + h * 0.5, cx0, y - 10);
    }
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(cx0, 0, cx0 + cw, 0);
    // Seven stops alternate light and dark across the cloth to suggest folds, with light at both
    // ends because the even stops are the light ones.
    for (int k = 0; k <= 6; ++k) {
      addStop(g, k / 6.0, k % 2 ? darker(curtain, 0.25) : lighter(curtain, 0.1));
    }
    fillWith(cr, g, true);
    set(cr, darker(curtain, 0.6));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
}

// Angles on the dial are measured clockwise from twelve, hence sine for x and minus cosine for y.
// Paint order matters: rim, face, ticks, numerals, shadows of the hands, the hands, and finally
// the hub that hides where they cross.
void clock(cairo_t* cr, double cx, double cy, double r, int hour, int minute, Colour rim,
           bool numerals) {
  softShadow(cr, cx - r, cy - r, 2 * r, 2 * r, r, 6, 0.4, 2, 4);
  sphere(cr, cx, cy, r, lighter(rim, 0.4), darker(rim, 0.35));
  circle(cr, cx, cy, r);
  set(cr, darker(rim, 0.6));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  const double fr = r * 0.84;
  radialFill(cr, cx, cy, fr, pal::paper, pal::parchment);
  circle(cr, cx, cy, fr);
  set(cr, darker(rim, 0.5));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  for (int i = 0; i < 60; ++i) {
    const double a = rad(i * 6);
    // With numerals shown, the long quarter marks are dropped and all hour ticks are equal, since
    // the figures already mark the quarters.
    const bool hourTick = i % 5 == 0, major = i % 15 == 0 && !numerals;
    // Below a radius of 22 the minute ticks would run together, so just the twelve hour marks are
    // drawn.
    if (!hourTick && r < 22) continue;
    // Numerals sit just inside the ticks, so the ticks stay short there.
    const double r0 = fr * (major      ? 0.74
                            : hourTick ? (numerals ? 0.88 : 0.8)
                                       : 0.9),
                 r1 = fr * 0.94;
    cairo_move_to(cr, cx + std::sin(a) * r0, cy - std::cos(a) * r0);
    cairo_line_to(cr, cx + std::sin(a) * r1, cy - std::cos(a) * r1);
    set(cr, pal::ink);
    cairo_set_line_width(cr, major      ? std::max(1.5, r * 0.07)
                             : hourTick ? std::max(1.0, r * 0.04)
                                        : 0.6);
    cairo_stroke(cr);
  }
  if (numerals) {
    // Out by the rim with room between them, and clear of the hands, which stop short of
    // the numerals so that none is covered whatever the time.
    for (int n = 1; n <= 12; ++n) {
      const double a = rad(n * 30);
      centredText(cr, std::to_string(n), cx + std::sin(a) * fr * 0.76, cy - std::cos(a) * fr * 0.76,
                  fr * (n >= 10 ? 0.18 : 0.2), pal::ink, Font::SerifBold);
    }
  }
  // Draws a hand pointing up and then turned about the centre. It has a short tail of 12 per cent
  // behind the pivot, and its point goes beyond len by one width, which counts when judging how
  // near it comes to the numerals.
  auto hand = [&](double angle, double len, double width, Colour c) {
    Saved s(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -width / 2, len * 0.12);
    cairo_line_to(cr, -width * 0.3, -len);
    cairo_line_to(cr, 0, -len - width);
    cairo_line_to(cr, width * 0.3, -len);
    cairo_line_to(cr, width / 2, len * 0.12);
    cairo_close_path(cr);
    set(cr, c);
    cairo_fill(cr);
  };
  // The hour hand moves on with the minutes, and the remainder lets 24-hour values work. At 15:30
  // it stands at 3.5 times 30, or 105 degrees, and the minute hand at 180.
  const double ha = rad(((hour % 12) + minute / 60.0) * 30), ma = rad(minute * 6);
  // The shorter lengths leave the numerals clear. At r = 50 the face radius is 42, so the minute
  // hand reaches about 21.8 plus a 4 unit point, 25.8 in all, while the numerals are centred at
  // 31.9 and about 8 high.
  const double hourLen = fr * (numerals ? 0.36 : 0.5), minuteLen = fr * (numerals ? 0.52 : 0.76);
  {
    // A faint shadow under the hands so they read against the face.
    Saved s(cr);
    cairo_translate(cr, 1, 1.5);
    hand(ha, hourLen, std::max(2.5, r * 0.12), withAlpha(pal::black, 0.2));
    hand(ma, minuteLen, std::max(1.8, r * 0.08), withAlpha(pal::black, 0.2));
  }
  hand(ha, hourLen, std::max(2.5, r * 0.12), pal::ink);
  hand(ma, minuteLen, std::max(1.8, r * 0.08), pal::ink);
  sphere(cr, cx, cy, std::max(1.8, r * 0.08), lighter(rim, 0.3), darker(rim, 0.4));
}

// x, y, w and h describe the sheet before it is turned. The text is sized to the sheet, so more
// lines or longer ones give smaller writing instead of overflowing.
void note(cairo_t* cr, double x, double y, double w, double h,
          const std::vector<std::string>& lines, double angleDeg, Colour paperColour) {
  Saved s(cr);
  // Going to the centre, turning and stepping back by half the size makes the sheet turn about its
  // middle. From here (0,0) is its top left corner, and the shadow, writing and pin all turn with
  // it.
  cairo_translate(cr, x + w / 2, y + h / 2);
  cairo_rotate(cr, rad(angleDeg));
  cairo_translate(cr, -w / 2, -h / 2);
  softShadow(cr, 0, 0, w, h, 1, 5, 0.35, 2, 3);
  // Paper with a slightly curled bottom-right corner.
  const double curl = std::min(w, h) * 0.12;
  // The outline cuts off the bottom right corner, and the small triangle drawn next, whose tip
  // falls a little short of the true corner, is the darker underside folded over the cut.
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, w, 0);
  cairo_line_to(cr, w, h - curl);
  cairo_line_to(cr, w - curl, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, h);
  addStop(g, 0, lighter(paperColour, 0.2));
  addStop(g, 1, darker(paperColour, 0.08));
  fillWith(cr, g, true);
  set(cr, darker(paperColour, 0.45));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_move_to(cr, w, h - curl);
  cairo_line_to(cr, w - curl * 0.9, h - curl * 0.8);
  cairo_line_to(cr, w - curl, h);
  cairo_close_path(cr);
  fillOutline(cr, darker(paperColour, 0.15), darker(paperColour, 0.45), 1.0);
  // Counting at least one line avoids dividing by zero for a blank note, which still gets its
  // rules and pin.
  const size_t n = std::max<size_t>(1, lines.size());
  // Lines share 80 per cent of the height, but none takes more than 32 per cent, so a single word
  // does not fill the sheet. At h = 100 one line gets 32 and four get 20 each.
  const double lineH = std::min(h * 0.8 / n, h * 0.32);
  const double size = lineH * 0.78;
  // Faint ruled lines.
  for (double ly = lineH * 0.9 + h * 0.1; ly < h - 4; ly += lineH) {
    cairo_move_to(cr, 3, ly + size * 0.15);
    cairo_line_to(cr, w - 3, ly + size * 0.15);
    set(cr, withAlpha(pal::sky, 0.35));
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
  }
  const double top = (h - lineH * n) / 2;
  for (size_t i = 0; i < lines.size(); ++i) {
    // The font is set again for each line because the line before may have been shrunk, and the
    // width must be measured at the full size first.
    useFont(cr, Font::Hand, size);
    double tw = textWidth(cr, lines[i]);
    double sz = size;
    if (tw > w * 0.86) {
      // Scales the writing down in proportion to fit 86 per cent of the width: on a sheet 100
      // wide, a line measuring 120 is drawn at about 0.72 of its size. It is then measured again
      // so that the centring uses the final width.
      sz = size * w * 0.86 / tw;
      useFont(cr, Font::Hand, sz);
      tw = textWidth(cr, lines[i]);
    }
    // Adding the line number to the seed gives repeated lines different seeds, so the same words
    // need not be drawn identically twice.
    handText(cr, lines[i], (w - tw) / 2, top + lineH * (i + 0.78), sz, pal::ink,
             seedOf(lines[i]) + i);
  }
  // A pin.
  sphere(cr, w / 2, 3.5, 3.2, lighter(pal::burgundy, 0.5), darker(pal::burgundy, 0.3));
}

// Everything inside is placed as a fraction of w and h, so the pad scales as a whole. The lock
// state changes just the small light and, when open, the area declared to the picture; the keys
// look the same in both.
void keypadBox(cairo_t* cr, double x, double y, double w, double h, Lock lock) {
  softShadow(cr, x, y, w, h, 4, 7, 0.45, 2, 4);
  roundedRect(cr, x, y, w, h, std::min(w, h) * 0.1);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w, y + h);
  addStop(g, 0, lighter(pal::steel, 0.3));
  addStop(g, 0.5, pal::steel);
  addStop(g, 1, darker(pal::steel, 0.35));
  fillWith(cr, g, true);
  set(cr, darker(pal::iron, 0.45));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  roundedRect(cr, x + 2.5, y + 2.5, w - 5, h - 5, std::min(w, h) * 0.08);
  set(cr, withAlpha(pal::white, 0.3));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Screws.
  const double sr = std::max(1.2, std::min(w, h) * 0.035);
  for (double u : {0.0, 1.0}) {
    for (double v : {0.0, 1.0}) {
      // u and v pick the corner: 0 gives an inset of 2.4 screw radii from the left or top, and 1
      // gives the same inset from the right or bottom.
      const double sx = x + sr * 2.4 + u * (w - sr * 4.8), sy = y + sr * 2.4 + v * (h - sr * 4.8);
      sphere(cr, sx, sy, sr, lighter(pal::steel, 0.4), darker(pal::iron, 0.2));
      cairo_move_to(cr, sx - sr * 0.7, sy - sr * 0.2);
      cairo_line_to(cr, sx + sr * 0.7, sy + sr * 0.2);
      set(cr, darker(pal::iron, 0.4));
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
    }
  }
  // Display strip with its light, red "locked" or green "open": the same pale window the
  // game's code pad has.
  const double dx = x + w * 0.16, dy = y + h * 0.1, dw = w * 0.68, dh = h * 0.16;
  roundedRect(cr, dx, dy, dw, dh, 2);
  fillOutline(cr, {0.79, 0.84, 0.71}, darker(pal::iron, 0.5), 1.2);
  const double lx = dx + dw - dh * 0.5, ly = dy + dh * 0.5, glow = dh * 0.9;
  // Any state other than Open shows the red light.
  if (lock == Lock::Open) {
    sphere(cr, lx, ly, dh * 0.28, {0.6, 1, 0.55}, {0.05, 0.5, 0.1});
    lightGlow(cr, lx, ly, glow, {0.3, 1, 0.35}, 0.5);
    // The declared square encloses the green glow, centred on the light and reaching one glow
    // radius each way. It is derived from the same values as the light, so moving the light moves
    // the area too. Nothing is declared while the pad is locked.
    art::declareSolvedArea(cr, {lx - glow, ly - glow, 2 * glow, 2 * glow});
  } else {
    sphere(cr, lx, ly, dh * 0.28, {1, 0.5, 0.4}, {0.7, 0.08, 0.05});
    lightGlow(cr, lx, ly, glow, {1, 0.3, 0.2}, 0.5);
  }
  // The keys as the code pad lays them out: 1 to 4, 5 to 8, then 9 and 0, then Clear (red)
  // and Enter (green).
  const double gx = x + w * 0.12, gy = y + h * 0.33, gw = w * 0.76, gh = h * 0.58;
  const double kw = gw / 4, kh = gh / 4;
  // Within this function the name means this helper, which hides the kit's own key() prop. It
  // draws one button with a drop shadow beneath, and leaves out the label when the button is under
  // 6 units high and the text would be unreadable; with these fractions that is a pad lower than
  // about 55.
  auto key = [&](double kx, double ky, double bw, double bh, Colour face, const std::string& t) {
    roundedRect(cr, kx, ky + 0.8, bw, bh, bh * 0.25);
    set(cr, withAlpha(pal::black, 0.35));
    cairo_fill(cr);
    roundedRect(cr, kx, ky, bw, bh, bh * 0.25);
    cairo_pattern_t* kg = cairo_pattern_create_linear(0, ky, 0, ky + bh);
    addStop(kg, 0, lighter(face, 0.35));
    addStop(kg, 1, face);
    fillWith(cr, kg, true);
    set(cr, darker(face, 0.5));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    if (!t.empty() && bh >= 6)
      centredText(cr, t, kx + bw / 2, ky + bh / 2, bh * 0.62, pal::cream, Font::SansBold);
  };
  const double bw = kw * 0.8, bh = kh * 0.76;
  // Row and column give the digit as r * 4 + c + 1, so row 1, column 2 is 7. Cells are a quarter
  // of the key area wide, and the button takes 80 per cent of its cell.
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 4; ++c)
      key(gx + c * kw + kw * 0.1, gy + r * kh + kh * 0.12, bw, bh, pal::iron,
          std::to_string(r * 4 + c + 1));
  // 9 and 0 sit in the two middle columns, leaving the outer cells of that row empty.
  key(gx + kw + kw * 0.1, gy + 2 * kh + kh * 0.12, bw, bh, pal::iron, "9");
  key(gx + 2 * kw + kw * 0.1, gy + 2 * kh + kh * 0.12, bw, bh, pal::iron, "0");
  // The wide keys are 1.8 cells across. Starting at 0.1 they end at 1.9, exactly where the second
  // digit button of a pair ends, so the edges line up with the rows above.
  key(gx + kw * 0.1, gy + 3 * kh + kh * 0.12, kw * 1.8, bh, {0.55, 0.18, 0.16}, "");
  key(gx + 2 * kw + kw * 0.1, gy + 3 * kh + kh * 0.12, kw * 1.8, bh, {0.24, 0.42, 0.23}, "");
}

// Size is close to the full height: the hole reaches 0.46 of it above cy and 0.5 below. The circle
// and the flared slot overlap and run the same way round, so one fill under cairo's default
// winding rule joins them into a single shape.
void keyhole(cairo_t* cr, double cx, double cy, double size) {
  const double r = size * 0.26;
  circle(cr, cx, cy - size * 0.2, r);
  cairo_move_to(cr, cx - r * 0.55, cy - size * 0.15);
  cairo_line_to(cr, cx + r * 0.55, cy - size * 0.15);
  cairo_line_to(cr, cx + r * 0.9, cy + size * 0.5);
  cairo_line_to(cr, cx - r * 0.9, cy + size * 0.5);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.06, 0.03, 0.02, 1);
  cairo_fill(cr);
}

// (cx, cy) is the centre of the body, not of the whole lock; the shackle rises above it. The body
// is painted after the shackle and covers the ends of its legs.
void padlock(cairo_t* cr, double cx, double cy, double size, Colour metal) {
  const double bw = size, bh = size * 0.8;
  // Shackle.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy - bh * 0.5, bw * 0.3, kPi, 2 * kPi);
  cairo_line_to(cr, cx + bw * 0.3, cy - bh * 0.3);
  cairo_move_to(cr, cx - bw * 0.3, cy - bh * 0.3);
  cairo_line_to(cr, cx - bw * 0.3, cy - bh * 0.5);
  cairo_set_line_width(cr, size * 0.16 + 2);
  set(cr, darker(pal::steel, 0.55));
  // One path is stroked twice, first dark and 2 units wider, then light at the true width. What
  // remains visible of the first is a 1 unit outline on either side.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, size * 0.16);
  set(cr, lighter(pal::steel, 0.2));
  cairo_stroke(cr);
  roundedRect(cr, cx - bw / 2, cy - bh / 2, bw, bh, size * 0.14);
  cairo_pattern_t* g =
      cairo_pattern_create_linear(cx - bw / 2, cy - bh / 2, cx + bw / 2, cy + bh / 2);
  addStop(g, 0, lighter(metal, 0.4));
  addStop(g, 0.5, metal);
  addStop(g, 1, darker(metal, 0.35));
  fillWith(cr, g, true);
  set(cr, darker(metal, 0.65));
  cairo_set_line_width(cr, std::max(1.0, size * 0.06));
  cairo_stroke(cr);
  keyhole(cr, cx, cy + bh * 0.02, bh * 0.5);
}

// (cx, cy) is the middle of the shaft's length. At angle 0 the bow is to the left and the bit to
// the right with its teeth down, and positive angles turn it clockwise. The leftmost lobe sticks
// out about 4 per cent of the length beyond the nominal end.
void key(cairo_t* cr, double cx, double cy, double length, double angleDeg, Colour metal) {
  Saved s(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, rad(angleDeg));
  const double L = length, t = std::max(1.5, L * 0.08);
  const double bowR = L * 0.2;
  auto shape = [&] {
    // Bow: a ring with three lobes, then the shaft and the bit.
    cairo_new_path(cr);
    circle(cr, -L / 2 + bowR, 0, bowR);
    for (int k = 0; k < 3; ++k) {
      const double a = rad(120 * k + 180);
      circle(cr, -L / 2 + bowR + std::cos(a) * bowR * 0.75, std::sin(a) * bowR * 0.75, bowR * 0.45);
    }
    cairo_rectangle(cr, -L / 2 + bowR * 1.6, -t / 2, L - bowR * 1.6, t);
    cairo_rectangle(cr, L / 2 - L * 0.22, t / 2, L * 0.08, L * 0.16);
    cairo_rectangle(cr, L / 2 - L * 0.1, t / 2, L * 0.1, L * 0.22);
    circle(cr, -L / 2 + bowR * 1.8, 0, t * 0.9);
  };
  // The overlapping parts are all outlined first, then the same shape is rebuilt, as the stroke
  // used up the path, and filled over the top. The fill hides the lines inside the key and leaves
  // just the outer half of the stroke as a clean silhouette.
  shape();
  set(cr, darker(metal, 0.65));
  cairo_set_line_width(cr, std::max(1.5, L * 0.05));
  cairo_stroke(cr);
  shape();
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -L * 0.2, 0, L * 0.2);
  addStop(g, 0, lighter(metal, 0.45));
  addStop(g, 0.5, metal);
  addStop(g, 1, darker(metal, 0.3));
  cairo_set_source(cr, g);
  // The parts overlap and run the same way round, so the winding rule fills them as one piece.
  // With the even-odd rule the overlaps would become holes.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The opening in the bow is a dark disc painted on, not a real hole, so the background does not
  // show through it.
  circle(cr, -L / 2 + bowR, 0, bowR * 0.45);
  set(cr, darker(metal, 0.7));
  cairo_fill(cr);
}

// With the lid flag, a seam is drawn 30 per cent down and a lock plate is set over it; without it
// the box has a plain front. The plate must come after the seam, which would otherwise cut across
// it.
void box(cairo_t* cr, double x, double y, double w, double h, Colour wood, bool lid) {
  groundShadow(cr, x + w / 2, y + h, w * 0.6, 6, 0.4);
  roundedRect(cr, x, y, w, h, 3);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  addStop(g, 0, lighter(wood, 0.1));
  addStop(g, 1, darker(wood, 0.2));
  fillWith(cr, g, true);
  set(cr, darker(wood, 0.6));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  woodGrain(cr, x + 2, y + 2, w - 4, h - 4, wood, seedOf("box") + uint64_t(w * 3 + h), false);
  if (lid) {
    cairo_move_to(cr, x + 1, y + h * 0.3);
    cairo_line_to(cr, x + w - 1, y + h * 0.3);
    set(cr, darker(wood, 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 1, y + h * 0.3 + 1.5);
    cairo_line_to(cr, x + w - 1, y + h * 0.3 + 1.5);
    set(cr, withAlpha(lighter(wood, 0.4), 0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // Metal corners.
  const double c = std::min(w, h) * 0.16;
  // The low bit of i chooses right over left and the high bit bottom over top, while sx and sy
  // point the triangle inwards. For i = 3 that is the bottom right corner, with both signs
  // negative.
  for (int i = 0; i < 4; ++i) {
    const double px = i % 2 ? x + w : x, py = i / 2 ? y + h : y;
    const double sx = i % 2 ? -1 : 1, sy = i / 2 ? -1 : 1;
    cairo_move_to(cr, px, py);
    cairo_line_to(cr, px + sx * c, py);
    cairo_line_to(cr, px, py + sy * c);
    cairo_close_path(cr);
    fillOutline(cr, pal::brass, darker(pal::brass, 0.6), 1);
  }
  if (lid) {
    roundedRect(cr, x + w / 2 - c * 0.45, y + h * 0.3 - c * 0.3, c * 0.9, c * 1.2, 1.5);
    fillOutline(cr, pal::brass, darker(pal::brass, 0.6), 1);
    // The plate runs from 0.3 c above the seam to 0.9 c below it, so its middle, and the keyhole,
    // lie 0.3 c under the seam.
    keyhole(cr, x + w / 2, y + h * 0.3 + c * 0.3, c * 0.6);
  }
}

// The rings are drawn as unit circles under one scale that stays on for the strokes. Line widths
// are therefore fractions of the radii: with rx = 100 and ry = 30 the 0.06 band is 6 wide at the
// sides and 1.8 at front and back, as a floor pattern seen at a slant should be. Neither radius
// may be zero, since cairo rejects such a scale.
void rug(cairo_t* cr, double cx, double cy, double rx, double ry, Colour colour) {
  Saved s(cr);
  groundShadow(cr, cx, cy + 2, rx * 1.05, ry * 1.1, 0.25);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  circle(cr, 0, 0, 1);
  set(cr, colour);
  cairo_fill(cr);
  circle(cr, 0, 0, 0.86);
  set(cr, pal::mustard);
  cairo_set_line_width(cr, 0.06);
  cairo_stroke(cr);
  circle(cr, 0, 0, 0.6);
  set(cr, darker(colour, 0.25));
  cairo_fill(cr);
  circle(cr, 0, 0, 0.3);
  set(cr, mix(colour, pal::mustard, 0.5));
  cairo_fill(cr);
  circle(cr, 0, 0, 1);
  set(cr, darker(colour, 0.6));
  cairo_set_line_width(cr, 0.03);
  cairo_stroke(cr);
}

// Stands on baseY and grows upwards by h. The top board overhangs the given width by 3 units on
// each side.
void cabinet(cairo_t* cr, double x, double baseY, double w, double h, int drawers, Colour wood) {
  const double y = baseY - h;
  groundShadow(cr, x + w / 2, baseY, w * 0.62, 7, 0.45);
  // Feet.
  for (double fx : {x + 5, x + w - 13}) {
    cairo_rectangle(cr, fx, baseY - 6, 8, 6);
    fillOutline(cr, darker(wood, 0.2), 1.2);
  }
  // Carcass and top.
  cairo_rectangle(cr, x + 2, y + 6, w - 4, h - 12);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
  addStop(g, 0, lighter(wood, 0.12));
  addStop(g, 1, darker(wood, 0.2));
  fillWith(cr, g, true);
  set(cr, darker(wood, 0.6));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  roundedRect(cr, x - 3, y, w + 6, 7, 2);
  fillOutline(cr, lighter(wood, 0.15), darker(wood, 0.6), 1.6);
  // Zero or a negative count is treated as one drawer, which also keeps the division below valid.
  const int n = std::max(1, drawers);
  // The 22 units taken off are 11 above and 11 below the drawers. At h = 100 with three drawers,
  // each slot is 26 high and its front 23, the other 3 being the gap between neighbours. A low
  // cabinet with many drawers runs out of height for them.
  const double top = y + 11, dh = (h - 22) / n;
  for (int i = 0; i < n; ++i) {
    const double dy = top + i * dh;
    roundedRect(cr, x + 7, dy + 1.5, w - 14, dh - 3, 2);
    cairo_pattern_t* dg = cairo_pattern_create_linear(0, dy, 0, dy + dh);
    addStop(dg, 0, lighter(wood, 0.18));
    addStop(dg, 1, darker(wood, 0.05));
    fillWith(cr, dg, true);
    set(cr, darker(wood, 0.6));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // The drawer index in the seed keeps stacked fronts from all showing the same grain.
    woodGrain(cr, x + 8, dy + 2.5, w - 16, dh - 5, wood, seedOf("drawer") + uint64_t(i * 13 + w),
              false);
    const double ky = dy + dh / 2;
    // Wide drawers get a pair of knobs and those 70 or narrower a single central one. The radius
    // is limited by the drawer's height so that knobs stay inside shallow fronts.
    if (w > 70) {
      for (double kx : {x + w * 0.3, x + w * 0.7}) {
        sphere(cr, kx, ky, std::min(3.2, dh * 0.14), lighter(pal::brass, 0.5),
               darker(pal::brass, 0.3));
      }
    } else {
      sphere(cr, x + w / 2, ky, std::min(3.2, dh * 0.14), lighter(pal::brass, 0.5),
             darker(pal::brass, 0.3));
    }
  }
}

// The body keeps the same rectangle in both states. When open, the door swings out past the left
// side: at 100 by 100 it reaches 26 units beyond x, so leave room there.
void safe(cairo_t* cr, double x, double y, double w, double h, bool open) {
  groundShadow(cr, x + w / 2, y + h, w * 0.6, 6, 0.45);
  roundedRect(cr, x, y, w, h, 4);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w, y + h);
  addStop(g, 0, lighter(pal::slate, 0.2));
  addStop(g, 1, darker(pal::slate, 0.35));
  fillWith(cr, g, true);
  set(cr, darker(pal::slate, 0.65));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  const double m = std::min(w, h) * 0.1;
  const double ix = x + m, iy = y + m, iw = w - 2 * m, ih = h - 2 * m;
  if (open) {
    roundedRect(cr, ix, iy, iw, ih, 2);
    cairo_pattern_t* ig = cairo_pattern_create_linear(0, iy, 0, iy + ih);
    addStop(ig, 0, rgb(0x141418));
    addStop(ig, 1, rgb(0x2A2A30));
    fillWith(cr, ig);
    cairo_rectangle(cr, ix + 2, iy + ih * 0.55, iw - 4, 2.5);
    set(cr, pal::steel);
    cairo_fill(cr);
    // The door, swung towards us on its left hinge.
    cairo_move_to(cr, ix, iy);
    cairo_line_to(cr, ix - iw * 0.45, iy - ih * 0.06);
    cairo_line_to(cr, ix - iw * 0.45, iy + ih * 1.06);
    cairo_line_to(cr, ix, iy + ih);
    cairo_close_path(cr);
    fillOutline(cr, darker(pal::slate, 0.1), darker(pal::slate, 0.65), 1.8);
    sphere(cr, ix - iw * 0.3, iy + ih * 0.5, std::min(iw, ih) * 0.08, lighter(pal::steel, 0.4),
           darker(pal::iron, 0.2));
    // The dial, ticks and lever belong to the closed front, so an open safe stops here with a
    // single knob on its door.
    return;
  }
  roundedRect(cr, ix, iy, iw, ih, 2);
  set(cr, withAlpha(darker(pal::slate, 0.5), 0.8));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // Dial with ticks, and a lever handle.
  const double r = std::min(iw, ih) * 0.24, cx = ix + iw * 0.42, cy = iy + ih * 0.5;
  sphere(cr, cx, cy, r, lighter(pal::steel, 0.45), darker(pal::steel, 0.3));
  circle(cr, cx, cy, r);
  set(cr, darker(pal::iron, 0.4));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Twenty ticks, 18 degrees apart, with every fifth one longer so that the long ones fall on the
  // quarters. All are gathered into one path and stroked together.
  for (int i = 0; i < 20; ++i) {
    const double a = rad(i * 18);
    const double r0 = r * (i % 5 == 0 ? 0.62 : 0.75);
    cairo_move_to(cr, cx + std::sin(a) * r0, cy - std::cos(a) * r0);
    cairo_line_to(cr, cx + std::sin(a) * r * 0.9, cy - std::cos(a) * r * 0.9);
  }
  set(cr, pal::ink);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  sphere(cr, cx, cy, r * 0.3, lighter(pal::iron, 0.4), darker(pal::iron, 0.2));
  const double hx = ix + iw * 0.8;
  cairo_rectangle(cr, hx - 2, cy - ih * 0.22, 4, ih * 0.44);
  fillOutline(cr, pal::steel, darker(pal::iron, 0.4), 1.2);
  sphere(cr, hx, cy, 3.5, lighter(pal::steel, 0.4), darker(pal::iron, 0.2));
}

// The rectangle includes the wooden frame. The writing is fitted in much the same way as on a
// note, but measured against the slate inside the frame, and the ledge is painted last along the
// lower frame edge.
void chalkboard(cairo_t* cr, double x, double y, double w, double h,
                const std::vector<std::string>& lines) {
  softShadow(cr, x, y, w, h, 2, 6, 0.4, 2, 4);
  cairo_rectangle(cr, x, y, w, h);
  fillOutline(cr, pal::oak, darker(pal::oak, 0.6), 2);
  const double f = std::max(4.0, std::min(w, h) * 0.07);
  cairo_rectangle(cr, x + f, y + f, w - 2 * f, h - 2 * f);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w, y + h);
  addStop(g, 0, rgb(0x35473C));
  addStop(g, 1, rgb(0x223028));
  fillWith(cr, g);
  // Old smudges of wiped chalk.
  Rng rng(seedOf("chalk") + uint64_t(w + h));
  // Each smudge is a stretched circle at 4 per cent white, so they show faintly and build up a
  // little where they overlap. They are laid before the writing so as not to dull it.
  for (int i = 0; i < 6; ++i) {
    Saved s(cr);
    cairo_translate(cr, x + f + rng.uniform() * (w - 2 * f), y + f + rng.uniform() * (h - 2 * f));
    cairo_scale(cr, rng.range(10, 24), rng.range(4, 8));
    circle(cr, 0, 0, 1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.04);
    cairo_fill(cr);
  }
  const size_t n = std::max<size_t>(1, lines.size());
  // Lines share 85 per cent of the slate's height, with 40 per cent as the most for any one. On a
  // 100 by 100 board the frame is 7 and the slate 86, so one line gets 34.4 and three get about
  // 24.4 each. The count of at least one guards the division for a blank board.
  const double lineH = std::min((h - 2 * f) * 0.85 / n, (h - 2 * f) * 0.4);
  const double top = y + (h - lineH * n) / 2;
  for (size_t i = 0; i < lines.size(); ++i) {
    useFont(cr, Font::Hand, lineH * 0.75);
    double tw = textWidth(cr, lines[i]);
    double sz = lineH * 0.75;
    // A line wider than 90 per cent of the slate is shrunk to fit and measured again, so that it
    // is still centred by its real width.
    if (tw > (w - 2 * f) * 0.9) {
      sz *= (w - 2 * f) * 0.9 / tw;
      useFont(cr, Font::Hand, sz);
      tw = textWidth(cr, lines[i]);
    }
    handText(cr, lines[i], x + (w - tw) / 2, top + lineH * (i + 0.8), sz,
             withAlpha(pal::paper, 0.92), seedOf(lines[i]) + 77);
  }
  // Chalk ledge with a stub of chalk.
  cairo_rectangle(cr, x + f, y + h - f, w - 2 * f, 3);
  set(cr, darker(pal::oak, 0.3));
  cairo_fill(cr);
  roundedRect(cr, x + w * 0.7, y + h - f - 2.5, 10, 3, 1.5);
  set(cr, pal::paper);
  cairo_fill(cr);
}

// h is the height of the wax top above baseY. The wick and flame go higher: a lit candle reaches
// about 1.37 times h, which matters when placing one under something.
void candle(cairo_t* cr, double cx, double baseY, double h, bool lit) {
  const double w = h * 0.22;
  // The halo goes down first so that the candle stands in front of its own light.
  if (lit) lightGlow(cr, cx, baseY - h - w * 0.6, h * 1.6, pal::candle, 0.6);
  cairo_save(cr);
  cairo_translate(cr, cx, baseY - 2);
  cairo_scale(cr, w * 1.4, 3);
  circle(cr, 0, 0, 1);
  cairo_restore(cr);
  fillOutline(cr, pal::brass, darker(pal::brass, 0.6), 1.2);
  cairo_rectangle(cr, cx - w / 2, baseY - h, w, h - 3);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - w / 2, 0, cx + w / 2, 0);
  addStop(g, 0, pal::paper);
  addStop(g, 1, darker(pal::cream, 0.15));
  fillWith(cr, g, true);
  set(cr, darker(pal::cream, 0.45));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_move_to(cr, cx, baseY - h);
  cairo_line_to(cr, cx, baseY - h - w * 0.35);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  if (!lit) return;
  // The flame starts just below the tip of the wick, so it covers the tip and the two appear
  // joined. Its two curves mirror each other, up one side and down the other, from a point at the
  // top.
  const double fy = baseY - h - w * 0.3;
  cairo_move_to(cr, cx, fy - w * 1.4);
  cairo_curve_to(cr, cx + w * 0.5, fy - w * 0.6, cx + w * 0.45, fy, cx, fy);
  cairo_curve_to(cr, cx - w * 0.45, fy, cx - w * 0.5, fy - w * 0.6, cx, fy - w * 1.4);
  cairo_pattern_t* fg = cairo_pattern_create_linear(0, fy - w * 1.4, 0, fy);
  addStop(fg, 0, rgb(0xFFF2C0));
  addStop(fg, 0.6, rgb(0xFFC050));
  addStop(fg, 1, rgb(0xE06020));
  fillWith(cr, fg);
}

// (cx, cy) is the centre of the wall plate, and the candle on it is always lit. Mirroring flips
// the sign of the sideways offsets and not the whole context, so the candle keeps its shading from
// the same side on both of a pair.
void sconce(cairo_t* cr, double cx, double cy, double size, Colour metal, bool mirrored) {
  const double side = mirrored ? -1 : 1;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size * 0.18, size * 0.32);
  circle(cr, 0, 0, 1);
  cairo_restore(cr);
  fillOutline(cr, metal, darker(metal, 0.6), 1.2);
  cairo_move_to(cr, cx, cy + size * 0.1);
  cairo_curve_to(cr, cx, cy + size * 0.45, cx + side * size * 0.2, cy + size * 0.45,
                 cx + side * size * 0.3, cy + size * 0.2);
  set(cr, darker(metal, 0.3));
  cairo_set_line_width(cr, std::max(1.5, size * 0.06));
  cairo_stroke(cr);
  candle(cr, cx + side * size * 0.32, cy + size * 0.22, size * 0.5, true);
}

// w is roughly the width at the belly; the ends are 0.84 of it. The curves' control points lie at
// 0.56 from the centre but the curve stops short of them, at about 0.525, so the barrel is some 5
// per cent wider than w.
void barrel(cairo_t* cr, double cx, double baseY, double w, double h, Colour wood) {
  groundShadow(cr, cx, baseY, w * 0.6, 5, 0.45);
  const double top = baseY - h;
  cairo_move_to(cr, cx - w * 0.42, top);
  cairo_curve_to(cr, cx - w * 0.56, top + h * 0.35, cx - w * 0.56, top + h * 0.65, cx - w * 0.42,
                 baseY);
  cairo_line_to(cr, cx + w * 0.42, baseY);
  cairo_curve_to(cr, cx + w * 0.56, top + h * 0.65, cx + w * 0.56, top + h * 0.35, cx + w * 0.42,
                 top);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - w / 2, 0, cx + w / 2, 0);
  addStop(g, 0, lighter(wood, 0.15));
  addStop(g, 0.4, lighter(wood, 0.05));
  addStop(g, 1, darker(wood, 0.35));
  fillWith(cr, g, true);
  set(cr, darker(wood, 0.6));
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  // Staves bowing with the belly, then the hoops over them.
  for (double u : {-0.25, 0.0, 0.25}) {
    cairo_move_to(cr, cx + u * w, top + 2);
    cairo_curve_to(cr, cx + u * w * 1.25, top + h * 0.4, cx + u * w * 1.25, top + h * 0.6,
                   cx + u * w, baseY - 2);
  }
  set(cr, withAlpha(darker(wood, 0.6), 0.5));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (double v : {0.16, 0.84}) {
    roundedRect(cr, cx - w * 0.52, top + h * v - 3, w * 1.04, 6, 2);
    fillOutline(cr, pal::iron, darker(pal::iron, 0.5), 1.2);
  }
}

// The text takes 58 per cent of the height and shrinks if it would pass 80 per cent of the width.
// At 100 by 40 it starts at 23.2, and a text measuring 120 there comes down to about 15.5.
void plaque(cairo_t* cr, double x, double y, double w, double h, const std::string& text,
            Colour metal) {
  softShadow(cr, x, y, w, h, 3, 4, 0.4, 1.5, 2.5);
  roundedRect(cr, x, y, w, h, std::min(w, h) * 0.18);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w, y + h);
  addStop(g, 0, lighter(metal, 0.45));
  addStop(g, 0.5, metal);
  addStop(g, 1, darker(metal, 0.3));
  fillWith(cr, g, true);
  set(cr, darker(metal, 0.65));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  const double sz = h * 0.58;
  useFont(cr, Font::SerifBold, sz);
  double tw = textWidth(cr, text);
  double size = tw > w * 0.8 ? sz * w * 0.8 / tw : sz;
  // A pale copy shifted down and right goes beneath the dark lettering; the sliver that shows
  // along its lower edges makes the words look cut into the metal. Swapping the two calls would
  // hide the dark text.
  centredText(cr, text, x + w / 2 + 0.6, y + h / 2 + 0.8, size, withAlpha(lighter(metal, 0.6), 0.8),
              Font::SerifBold);
  centredText(cr, text, x + w / 2, y + h / 2, size, darker(metal, 0.7), Font::SerifBold);
}

// r is the radius of the ball alone. With stand and meridian the globe rises about 2.67 r above
// baseY.
void globe(cairo_t* cr, double cx, double baseY, double r) {
  // Stand, then the ball in its brass meridian.
  cairo_move_to(cr, cx - r * 0.5, baseY);
  cairo_line_to(cr, cx + r * 0.5, baseY);
  cairo_line_to(cr, cx + r * 0.12, baseY - r * 0.4);
  cairo_line_to(cr, cx - r * 0.12, baseY - r * 0.4);
  cairo_close_path(cr);
  fillOutline(cr, pal::walnut, darker(pal::walnut, 0.6), 1.2);
  const double cy = baseY - r * 1.55;
  sphere(cr, cx, cy, r, mix(pal::sky, pal::white, 0.3), darker(pal::teal, 0.1));
  // Two continents.
  cairo_move_to(cr, cx - r * 0.6, cy - r * 0.4);
  cairo_curve_to(cr, cx - r * 0.2, cy - r * 0.7, cx + r * 0.1, cy - r * 0.2, cx - r * 0.2,
                 cy + r * 0.1);
  cairo_curve_to(cr, cx - r * 0.4, cy + r * 0.5, cx - r * 0.8, cy, cx - r * 0.6, cy - r * 0.4);
  cairo_move_to(cr, cx + r * 0.25, cy + r * 0.05);
  cairo_curve_to(cr, cx + r * 0.7, cy - r * 0.1, cx + r * 0.75, cy + r * 0.45, cx + r * 0.35,
                 cy + r * 0.7);
  cairo_curve_to(cr, cx + r * 0.1, cy + r * 0.5, cx + r * 0.1, cy + r * 0.2, cx + r * 0.25,
                 cy + r * 0.05);
  set(cr, withAlpha(pal::leaf, 0.85));
  cairo_fill(cr);
  cairo_new_sub_path(cr);
  // The angles are radians and run clockwise on the picture, from slightly above the left-hand
  // side, over the top, to just below the right-hand side. The radius of 1.12 r leaves a gap
  // between band and ball.
  cairo_arc(cr, cx, cy, r * 1.12, 3.4, 6.0 + 0.4);
  set(cr, pal::brass);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The pin joining the ball's lower side to the stand reuses the brass colour and width set for
  // the meridian, since a stroke clears the path but not those settings.
  cairo_move_to(cr, cx, cy + r * 1.12);
  cairo_line_to(cr, cx, baseY - r * 0.4);
  cairo_stroke(cr);
}

}  // namespace art::kit
