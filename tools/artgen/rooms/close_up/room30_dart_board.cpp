// Room 30: a games room. The dart board on the left wall has four scoring rings, each marked
// with its score: 20 in the bull, then 10, 5 and 2 outwards. Five darts stand in it: one in
// the bull, one in the 10, one in the 5 and two in the 2, 39 in all, the code. The code lock
// hangs right of the door.
#include <cmath>

#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/close_up/close_up_art.h"
#include "tools/artgen/rooms/code_pad/code_pad_art.h"

namespace {

using namespace art::kit;
using namespace art::closeup;

constexpr double kPi = 3.14159265358979323846;
constexpr double kDoorX = 130, kDoorY = 88, kDoorW = 80, kDoorH = 182;

// The board, centred at (kBoardX, kBoardY) in screen units: ring k runs from kRing[k] to
// kRing[k + 1] and scores kScore[k].
constexpr double kBoardX = 50, kBoardY = 100;
constexpr double kRing[] = {0, 9, 19, 29, 38};
constexpr int kScore[] = {20, 10, 5, 2};
constexpr double kRim = 43.5;

// Where each dart's point went in: its angle (degrees, clockwise from the right) and
// distance from the centre, a little outside its ring's inner wire, and the way its body
// leans (degrees, the same sense). Each dart sticks out of the board with its flights
// pointing outwards, away from the centre and a little along the ring, so the point is the
// end nearest the bull and the whole dart, point to flights, lies inside the ring that
// scores. None lies over the scores printed at the top and the bottom of the board.
struct Dart {
  double angle, r, lean, length;
};
constexpr Dart kDarts[] = {
    {120, 3, 172, 5},       // the bull, 20
    {340, 12, 300, 7.5},    // 10
    {215, 21.5, 175, 7.5},  // 5
    {160, 31, 200, 7.5},    // 2
    {20, 31, 80, 7},        // 2
};

void circlePath(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

void board(cairo_t* cr) {
  const double cx = kBoardX, cy = kBoardY;
  // Cork surround and the black rim.
  groundShadow(cr, cx + 2, cy + 4, kRim + 4, kRim + 4, 0.45);
  circlePath(cr, cx, cy, kRim + 3);
  fillOutline(cr, rgb(0xB98A57), rgb(0x6B4A2C), 1);
  circlePath(cr, cx, cy, kRim);
  fillOutline(cr, rgb(0x1E1A18), rgb(0x0E0B0A), 0.8);
  const Colour rings[] = {rgb(0xC8352E), rgb(0xEFE4C8), rgb(0x2F7A46), rgb(0xEFE4C8)};
  for (int k = 3; k >= 0; --k) {
    circlePath(cr, cx, cy, kRing[k + 1]);
    set(cr, rings[k]);
    cairo_fill_preserve(cr);
    set(cr, rgb(0x9A9A9E));  // the wire between the rings
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
  }
  // Each ring's score, at the top of the ring.
  const Colour labels[] = {pal::white, pal::ink, pal::white, pal::ink};
  const double sizes[] = {6, 6.6, 6.8, 6.8};
  for (int k = 0; k < 4; ++k) {
    const double r = (kRing[k] + kRing[k + 1]) / 2;
    centredText(cr, std::to_string(kScore[k]), cx, k == 0 ? cy - 2.6 : cy - r, sizes[k], labels[k],
                Font::SansBold);
  }
  // The same scores again at the bottom, so a dart never hides the only one.
  for (int k = 1; k < 4; ++k) {
    const double r = (kRing[k] + kRing[k + 1]) / 2;
    centredText(cr, std::to_string(kScore[k]), cx, cy + r, sizes[k], labels[k], Font::SansBold);
  }
}

// A dart whose point is in the board at (px, py), its body leaning along `leanDeg`, `len`
// long as seen from the front.
void dart(cairo_t* cr, double px, double py, double leanDeg, double len) {
  const double a = leanDeg * kPi / 180, ux = std::cos(a), uy = std::sin(a);
  const double nx = -uy, ny = ux;
  auto at = [&](double t, double side, double& x, double& y) {
    x = px + ux * len * t + nx * side;
    y = py + uy * len * t + ny * side;
  };
  double x0, y0, x1, y1;
  // The dart's shadow on the board: it starts at the point, where the dart goes in, and
  // falls further from the dart towards the flights, which stand out from the board.
  at(1.0, 0, x1, y1);
  cairo_move_to(cr, px, py);
  cairo_line_to(cr, x1 + 1.4, y1 + 2.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  // The hole the point pressed into the board, ringed by a dent, then the steel point.
  circlePath(cr, px, py, 1.3);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_fill(cr);
  circlePath(cr, px, py, 0.75);
  set(cr, pal::black);
  cairo_fill(cr);
  at(0, 0, x0, y0);
  at(0.25, 0, x1, y1);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  set(cr, lighter(pal::steel, 0.3));
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  // Brass barrel.
  at(0.25, 0, x0, y0);
  at(0.55, 0, x1, y1);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set(cr, darker(pal::brass, 0.45));
  cairo_set_line_width(cr, 2.1);
  cairo_stroke_preserve(cr);
  set(cr, lighter(pal::brass, 0.2));
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  // Shaft.
  at(0.55, 0, x0, y0);
  at(0.8, 0, x1, y1);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  // Flights: a kite either side of the shaft's end.
  double fx, fy;
  at(0.68, 0, x0, y0);
  cairo_move_to(cr, x0, y0);
  at(0.84, 1.8, fx, fy);
  cairo_line_to(cr, fx, fy);
  at(1.0, 1.5, fx, fy);
  cairo_line_to(cr, fx, fy);
  at(1.0, -1.5, fx, fy);
  cairo_line_to(cr, fx, fy);
  at(0.84, -1.8, fx, fy);
  cairo_line_to(cr, fx, fy);
  cairo_close_path(cr);
  fillOutline(cr, rgb(0xE0A22A), darker(rgb(0xE0A22A), 0.55), 0.45);
}

void scene(cairo_t* cr, bool open) {
  roomShell(cr, pal::navy, WallPattern::WoodPanels, FloorKind::Planks, pal::walnut);
  {
    ScreenCoords sc(cr);
    rug(cr, 170, 306, 90, 16, pal::rust);
    door(cr, kDoorX, kDoorY, kDoorW, kDoorH, DoorStyle::Panelled, open, pal::walnut);
    // The dart board, inside the rectangle that opens its close-up.
    board(cr);
    for (const Dart& d : kDarts) {
      const double a = d.angle * kPi / 180;
      dart(cr, kBoardX + d.r * std::cos(a), kBoardY + d.r * std::sin(a), d.lean, d.length);
    }
    // The code lock, inside its tap rectangle right of the door.
    art::codepad::lockIn(cr, padOf(30), lockFor(open));
    // A side table with a candle, and a stool below the board.
    table(cr, 238, 220, 66, 52, pal::mahogany);
    candle(cr, 258, 216, 22, true);
    table(cr, 28, 236, 44, 36, pal::oak);
  }
  {
    ScreenCoords sc(cr);
    lightGlow(cr, kBoardX, kBoardY, 70, pal::candle, 0.22);
    lightGlow(cr, 258, 196, 60, pal::candle, 0.3);
  }
}

static art::Registrar registrar([] { declareRoom(30, scene, {{kBoardX, kBoardY, 108}}); });

}  // namespace
