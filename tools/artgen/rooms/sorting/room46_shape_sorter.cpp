// Room 46: a playroom with a giant shape sorter. Three wooden toy boxes stand on the rug, each
// with one big hole cut in its front: a circle (Left), a square (Middle) and a triangle
// (Right). The items are painted wooden blocks: two triangles (Right), a square (Middle) and a
// round disc (Left). The boxes are all the same wood, so only the shape tells where a block
// goes. The door stands in the right-hand corner, clear of the shelf the blocks land on.
#include <cmath>

#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/sorting/sorting_art.h"

namespace {

using namespace art::kit;
using namespace art::sorting;

constexpr int kRoom = 46;

enum class Shape { Circle, Square, Triangle };

// The outline of `shape` centred on (cx, cy), `s` across (a triangle points up), turned by
// `turn` degrees. Path only.
void shapePath(cairo_t* cr, Shape shape, double cx, double cy, double s, double turn = 0) {
  Saved sv(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, turn * kPi / 180);
  switch (shape) {
    case Shape::Circle:
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0, s / 2, 0, 2 * kPi);
      break;
    case Shape::Square:
      cairo_rectangle(cr, -s / 2, -s / 2, s, s);
      break;
    case Shape::Triangle: {
      // Equilateral, its centroid on the centre.
      const double h = s * std::sqrt(3.0) / 2;
      cairo_move_to(cr, 0, -h * 2 / 3);
      cairo_line_to(cr, s / 2, h / 3);
      cairo_line_to(cr, -s / 2, h / 3);
      cairo_close_path(cr);
      break;
    }
  }
}

// A painted wooden block of `shape`: a darker side shows its thickness, the face has a soft
// sheen and a faint grain.
void block(cairo_t* cr, Shape shape, double cx, double cy, double s, Colour paint,
           double turn = 0) {
  const double depth = s * 0.1;
  shapePath(cr, shape, cx + depth, cy + depth, s, turn);
  fillOutline(cr, darker(paint, 0.35), pal::ink, 1.6);
  // The side faces between face and back.
  for (int i = 1; i < 4; ++i) {
    shapePath(cr, shape, cx + depth * i / 4, cy + depth * i / 4, s, turn);
    set(cr, darker(paint, 0.3));
    cairo_fill(cr);
  }
  shapePath(cr, shape, cx, cy, s, turn);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - s / 2, cy - s / 2, cx + s / 2, cy + s / 2);
  addStop(g, 0, lighter(paint, 0.3));
  addStop(g, 1, darker(paint, 0.08));
  art::paint::fillWith(cr, g, true);
  {
    Saved sv(cr);
    cairo_clip_preserve(cr);
    for (int i = -3; i <= 3; ++i) {
      cairo_move_to(cr, cx - s, cy + i * s * 0.13);
      cairo_curve_to(cr, cx - s * 0.3, cy + i * s * 0.13 - s * 0.04, cx + s * 0.3,
                     cy + i * s * 0.13 + s * 0.04, cx + s, cy + i * s * 0.13);
    }
    strokeWith(cr, withAlpha(darker(paint, 0.4), 0.18), 0.8);
  }
  strokeWith(cr, pal::ink, 1.8);
}

// A toy box of honey-coloured wood with a hole of `shape` cut through its front, `holeS`
// across. (x, y, w, h) in screen units; the lid stands open behind the box.
void toyBox(cairo_t* cr, double x, double y, double w, double h, Shape shape, double holeS) {
  const Colour wood = pal::honey;
  const double lidH = 16, rimH = 8;
  groundShadow(cr, x + w / 2, y + h - 1, w * 0.6, 6, 0.45);
  // The lid, tilted back.
  cairo_move_to(cr, x + 3, y + lidH);
  cairo_line_to(cr, x + 9, y);
  cairo_line_to(cr, x + w - 9, y);
  cairo_line_to(cr, x + w - 3, y + lidH);
  cairo_close_path(cr);
  fillOutline(cr, darker(wood, 0.12), darker(wood, 0.6), 1.6);
  // The dark inside over the front rim.
  roundedRect(cr, x + 3, y + lidH - 2, w - 6, rimH, 2);
  set(cr, darker(wood, 0.75));
  cairo_fill(cr);
  // The front.
  const double fy = y + lidH + rimH - 4;
  roundedRect(cr, x, fy, w, y + h - fy, 3);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
  addStop(g, 0, darker(wood, 0.12));
  addStop(g, 0.4, lighter(wood, 0.15));
  addStop(g, 1, darker(wood, 0.2));
  art::paint::fillWith(cr, g, true);
  strokeWith(cr, darker(wood, 0.6), 2);
  woodGrain(cr, x + 2, fy + 2, w - 4, y + h - fy - 4, wood, seedOf("toybox") + uint64_t(x), false);
  // Corner posts and a top rail.
  for (double px : {x, x + w - 6}) {
    cairo_rectangle(cr, px, fy, 6, y + h - fy);
    fillOutline(cr, darker(wood, 0.2), darker(wood, 0.6), 1.3);
  }
  cairo_rectangle(cr, x, fy, w, 5);
  fillOutline(cr, lighter(wood, 0.1), darker(wood, 0.6), 1.3);
  // The hole: dark, with the cut edge lit along its lower side and a bevel round it.
  const double hcx = x + w / 2, hcy = fy + (y + h - fy) / 2 + 2;
  shapePath(cr, shape, hcx, hcy, holeS + 6);
  set(cr, darker(wood, 0.3));
  cairo_fill(cr);
  shapePath(cr, shape, hcx, hcy, holeS);
  cairo_pattern_t* in = cairo_pattern_create_linear(0, hcy - holeS / 2, 0, hcy + holeS / 2);
  addStop(in, 0, rgb(0x0E0906));
  addStop(in, 1, rgb(0x2A1C12));
  art::paint::fillWith(cr, in, true);
  strokeWith(cr, lighter(wood, 0.35), 1.5);
}

// ------------------------------------------------------------------ the room

constexpr double kFloorTop = 190;
constexpr double kDoorX = 264, kDoorY = 45, kDoorW = 54, kDoorH = kFloorTop - kDoorY;

void view(cairo_t* cr, bool open) {
  roomShell(cr, rgb(0xE6D3B0), WallPattern::Stripes, FloorKind::Planks, pal::honey,
            roomY(kFloorTop));
  {
    ScreenCoords sc(cr);
    rug(cr, 150, 290, 150, 34, pal::teal);
    ceilingHatch(cr, 142, 240);
    framedPicture(cr, 30, 18, 62, 50, pal::gold);
    clock(cr, 150, 44, 19, 10, 10, pal::brass, false);
    door(cr, kDoorX, kDoorY, kDoorW, kDoorH, DoorStyle::Glass, open, pal::mahogany);
    restShelf(cr, restYOf(kRoom), 22, 258, pal::walnut);

    // Each box well inside its zone; the middle one stands further back, on the higher part of
    // its zone, as its zone reaches higher up.
    const Zone l = zoneOf(kRoom, game::Bin::Left);
    const Zone m = zoneOf(kRoom, game::Bin::Middle);
    const Zone r = zoneOf(kRoom, game::Bin::Right);
    toyBox(cr, m.x1 + 14, m.y2 - 118, m.x2 - m.x1 - 28, 108, Shape::Square, 40);
    toyBox(cr, l.x1 + 10, l.y2 - 116, l.x2 - l.x1 - 20, 106, Shape::Circle, 46);
    toyBox(cr, r.x1 + 10, r.y2 - 116, r.x2 - r.x1 - 20, 106, Shape::Triangle, 52);
  }
  roomFinish(cr);
}

const Colour kRed = rgb(0xD2423A), kBlue = rgb(0x3D6FC4), kYellow = rgb(0xE8B92E),
             kGreen = rgb(0x4E9D45);

static art::Registrar registrar([] {
  declareRoom(kRoom, view,
              {[](cairo_t* cr) { block(cr, Shape::Triangle, 23.5, 27, 40, kRed); },
               [](cairo_t* cr) { block(cr, Shape::Square, 23.5, 23.5, 32, kBlue); },
               [](cairo_t* cr) { block(cr, Shape::Triangle, 23.5, 25, 38, kYellow, 180); },
               [](cairo_t* cr) { block(cr, Shape::Circle, 23.5, 23.5, 36, kGreen); }});
});

}  // namespace
