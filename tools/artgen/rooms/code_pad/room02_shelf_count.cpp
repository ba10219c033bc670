// Room 2: a candle-lit parlour. A stitched sampler over the lock shows four pictures in
// order - book, vase, candle, apple - and the shelf and side table on the right hold 4 books,
// 1 vase, 4 candles and 3 apples. Counting in the sampler's order gives the code 4143.
#include <cmath>

#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/code_pad/code_pad_art.h"

namespace {

using namespace art::kit;
using namespace art::codepad;
using art::paint::circle;
using art::paint::fillWith;

// One book standing on baseY.
void book(cairo_t* cr, double x, double baseY, double w, double h, Colour c) {
  cairo_rectangle(cr, x, baseY - h, w, h);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
  addStop(g, 0, lighter(c, 0.2));
  addStop(g, 0.55, c);
  addStop(g, 1, darker(c, 0.3));
  fillWith(cr, g, true);
  strokeWith(cr, darker(c, 0.6), 1.2);
  set(cr, withAlpha(pal::gold, 0.85));
  // Both bands go into one path and are filled together. For a 40-unit book the upper one starts 4
  // units below the top and the lower one 6.4 units above baseY.
  cairo_rectangle(cr, x + 1, baseY - h + h * 0.1, w - 2, 1.4);
  cairo_rectangle(cr, x + 1, baseY - h * 0.16, w - 2, 1.4);
  cairo_fill(cr);
  roundedRect(cr, x + 2, baseY - h * 0.62, w - 4, h * 0.2, 1);
  set(cr, withAlpha(pal::parchment, 0.7));
  cairo_fill(cr);
}

// An apple sitting on baseY.
void apple(cairo_t* cr, double cx, double baseY, double r) {
  // The outline runs from the dip at the top down the right side and back up the left, with
  // mirrored control points, so changing one half means changing the other. All offsets scale with
  // r, which lets the same apple serve as a sampler icon and on the table.
  const double cy = baseY - r;
  groundShadow(cr, cx, baseY, r * 0.9, 1.8, 0.35);
  cairo_move_to(cr, cx, cy - r * 0.7);
  cairo_curve_to(cr, cx + r * 0.5, cy - r * 1.1, cx + r * 1.15, cy - r * 0.7, cx + r, cy + r * 0.1);
  cairo_curve_to(cr, cx + r * 0.9, cy + r * 0.8, cx + r * 0.4, cy + r * 1.05, cx, cy + r * 0.9);
  cairo_curve_to(cr, cx - r * 0.4, cy + r * 1.05, cx - r * 0.9, cy + r * 0.8, cx - r, cy + r * 0.1);
  cairo_curve_to(cr, cx - r * 1.15, cy - r * 0.7, cx - r * 0.5, cy - r * 1.1, cx, cy - r * 0.7);
  cairo_close_path(cr);
  cairo_pattern_t* g =
      cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.3, r * 0.1, cx, cy, r * 1.1);
  addStop(g, 0, rgb(0xF26A4E));
  addStop(g, 0.6, rgb(0xC7302A));
  addStop(g, 1, rgb(0x7E1A18));
  fillWith(cr, g, true);
  strokeWith(cr, rgb(0x5A1210), 1.1);
  // Stalk and leaf.
  cairo_move_to(cr, cx, cy - r * 0.65);
  cairo_curve_to(cr, cx, cy - r * 0.9, cx + r * 0.1, cy - r * 1.1, cx + r * 0.2, cy - r * 1.25);
  strokeWith(cr, pal::walnut, std::max(1.0, r * 0.16));
  cairo_move_to(cr, cx + r * 0.12, cy - r * 0.95);
  cairo_curve_to(cr, cx + r * 0.5, cy - r * 1.35, cx + r * 0.85, cy - r * 1.1, cx + r * 0.9,
                 cy - r * 1.05);
  cairo_curve_to(cr, cx + r * 0.6, cy - r * 0.8, cx + r * 0.35, cy - r * 0.85, cx + r * 0.12,
                 cy - r * 0.95);
  fillOutline(cr, pal::leaf, darker(pal::leaf, 0.5), 0.8);
  circle(cr, cx - r * 0.4, cy - r * 0.3, r * 0.18);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
  cairo_fill(cr);
}

// Set during static initialisation; being declared above the registrar in this file, it is ready
// before the registrar is constructed.
const Hit kPad = padOf(2);
const Colour kVase = pal::teal;
// The shelf draws one book per entry, left to right, and the first colour is also the sampler's
// book. The number of books is the first and third-from-last digit's clue, so it must stay four.
const Colour kBooks[] = {pal::burgundy, pal::navy, pal::moss, pal::mustard};

// Cross-stitch icons for the sampler, each centred on (cx, cy) and about s tall.
void stitchBook(cairo_t* cr, double cx, double cy, double s) {
  roundedRect(cr, cx - s * 0.22, cy - s * 0.5, s * 0.44, s, 1);
  fillOutline(cr, kBooks[0], darker(kBooks[0], 0.5), 1);
  cairo_rectangle(cr, cx - s * 0.22, cy - s * 0.36, s * 0.44, s * 0.07);
  cairo_rectangle(cr, cx - s * 0.22, cy + s * 0.3, s * 0.44, s * 0.07);
  set(cr, pal::gold);
  cairo_fill(cr);
}
// Reaches from the flame tip at cy - 0.52 s to the foot of the holder at cy + 0.5 s, so it fills
// the same height as the book icon.
void stitchCandle(cairo_t* cr, double cx, double cy, double s) {
  cairo_rectangle(cr, cx - s * 0.12, cy - s * 0.2, s * 0.24, s * 0.62);
  fillOutline(cr, pal::paper, darker(pal::cream, 0.45), 1);
  cairo_rectangle(cr, cx - s * 0.28, cy + s * 0.42, s * 0.56, s * 0.08);
  fillOutline(cr, pal::brass, darker(pal::brass, 0.5), 0.8);
  cairo_move_to(cr, cx, cy - s * 0.52);
  cairo_curve_to(cr, cx + s * 0.15, cy - s * 0.36, cx + s * 0.12, cy - s * 0.24, cx, cy - s * 0.24);
  cairo_curve_to(cr, cx - s * 0.12, cy - s * 0.24, cx - s * 0.15, cy - s * 0.36, cx, cy - s * 0.52);
  set(cr, rgb(0xF0962E));
  cairo_fill(cr);
}

void sampler(cairo_t* cr, double x, double y, double w, double h) {
  // The painter captures nothing and places everything by the iw and ih it is handed, so the
  // stitching follows the frame's size.
  framedPicture(cr, x, y, w, h, pal::walnut, [](cairo_t* c, double iw, double ih) {
    verticalGradient(c, 0, 0, iw, ih, rgb(0xF1E7CF), rgb(0xE2D4B4));
    // Linen weave.
    for (double gx = 0; gx < iw; gx += 2) {
      cairo_rectangle(c, gx, 0, 0.5, ih);
    }
    cairo_set_source_rgba(c, 0.5, 0.4, 0.3, 0.08);
    cairo_fill(c);
    // A stitched border.
    const double dash[] = {2, 1.5};
    cairo_set_dash(c, dash, 2, 0);
    cairo_rectangle(c, 3, 3, iw - 6, ih - 6);
    set(c, pal::burgundy);
    cairo_set_line_width(c, 1.2);
    cairo_stroke(c);
    // The dash pattern is context state; without this reset the icon outlines and arrows below
    // would be dashed too.
    cairo_set_dash(c, nullptr, 0, 0);
    // Four pictures in a row with arrows, and their order stitched under them.
    const double s = ih * 0.42;
    // Each picture sits in the middle of a quarter of the width: with iw at 88, the centres fall
    // at 11, 33, 55 and 77.
    const double step = iw / 4;
    for (int i = 0; i < 4; ++i) {
      const double cx = step * (i + 0.5), cy = ih * 0.4;
      // The case order is the order of the code's digits. Swapping two cases changes the answer
      // the picture gives, for example vase before book would read 1443.
      switch (i) {
        case 0:
          stitchBook(c, cx, cy, s);
          break;
        case 1:
          // Vases and apples are placed by their base, not their centre, so cy is moved down to
          // line them up with the centred icons.
          vase(c, cx, cy + s * 0.5, s * 0.95, kVase);
          break;
        case 2:
          stitchCandle(c, cx, cy, s);
          break;
        case 3:
          apple(c, cx, cy + s * 0.4, s * 0.32);
          break;
      }
      centredText(c, std::to_string(i + 1), cx, ih * 0.83, ih * 0.2, pal::burgundy,
                  Font::SerifBold);
      // Arrows stand on the borders between quarters, so four pictures need only three.
      if (i < 3) {
        const double ax = step * (i + 1);
        cairo_move_to(c, ax - 1.5, ih * 0.81 - 2.5);
        cairo_line_to(c, ax + 1.5, ih * 0.81);
        cairo_line_to(c, ax - 1.5, ih * 0.81 + 2.5);
        set(c, darker(pal::moss, 0.2));
        cairo_set_line_width(c, 1.3);
        cairo_stroke(c);
      }
    }
  });
}

void view(cairo_t* cr, bool open) {
  roomShell(cr, pal::teal, WallPattern::Stripes, FloorKind::Planks, pal::honey);
  // The door and the hole in the candle-light wash both use these numbers, which keeps the hole on
  // the doorway.
  const double dx = 112, dy = 100, dw = 80, dh = 170;
  {
    ScreenCoords sc(cr);
    rug(cr, 150, 305, 90, 18, pal::burgundy);
    sampler(cr, 6, 10, 100, 80);
    door(cr, dx, dy, dw, dh, DoorStyle::Arched, open, pal::walnut);
    lockIn(cr, kPad, lockFor(open));
    // The shelf: four books and a vase.
    shelf(cr, 200, 150, 118, pal::walnut);
    // Widths and heights pair up with kBooks by index. With gaps of 2.5 the books start at 212,
    // 225.5, 241 and 253.5 and end at 265.5, left of the vase centred on 288.
    const double bw[] = {11, 13, 10, 12}, bh[] = {40, 34, 44, 37};
    double bx = 212;
    for (int i = 0; i < 4; ++i) {
      book(cr, bx, 147, bw[i], bh[i], kBooks[i]);
      bx += bw[i] + 2.5;
    }
    vase(cr, 288, 147, 40, kVase);
    // The side table: four candles and three apples.
    table(cr, 198, 236, 122, 56, pal::oak);
    // These loop counts are clues: four candles and three apples give the last two digits.
    for (int i = 0; i < 4; ++i) candle(cr, 212 + i * 15, 232, 26, true);
    // Centres are 16 apart and each apple is about 13 wide, so they stay separate and easy to
    // count.
    for (int i = 0; i < 3; ++i) apple(cr, 276 + i * 16, 232, 6.5);
    // A potted fern under the lock.
    plant(cr, 44, 300, 70);
  }
  {
    // Candle light: the room dims towards the edges, warm round the candles.
    ScreenCoords sc(cr);
    std::vector<Opening> holes;
    // With the door shut the list stays empty and the wash covers the whole picture. The final
    // true gives the hole a round top to match DoorStyle::Arched.
    if (open) holes.push_back(doorOpening(dx, dy, dw, dh, true));
    wash(cr, rgb(0xC89A70), 0.45, CAIRO_OPERATOR_MULTIPLY, holes);
    // Drawn after the wash so the shade does not dull it, and centred over the row of candles,
    // whose middle is at x 234.5.
    lightGlow(cr, 235, 210, 110, pal::candle, 0.35);
  }
  roomFinish(cr);
}

// Both pictures come from the same view, so the objects to count are identical before and after
// the door opens; only the door, the lock and the wash differ.
static art::Registrar registrar([] {
  art::picture(mainViewPath(2), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, false); });
  art::picture(exitViewPath(2), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, true); });
});

}  // namespace
