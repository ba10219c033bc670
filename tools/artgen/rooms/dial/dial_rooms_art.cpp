// The seven rooms' rows: walls, doors, what stands about, and each dial's face. The angles
// are those of the room table (start) and the ones the faces are drawn for (in line). Rooms
// 4, 15 and 28, whose outer ring is fixed and whose digits would leave straight-edged corners
// on it, have a plain outer ring: all bezel.
//
//   room 4  "30"   ring 2 turns, in line at 120; rings 1, 3, 4 fixed upright
//   room 6  "9"    rings 1 and 2 turn, in line at -100 and 140; rings 3, 4 fixed upright
//   room 15 "20"   rings 2, 3, 4 turn, in line at 110, -130, 150; ring 1 fixed upright
//   room 17 "4938" rings 2, 3 turn (ring 3 starts at -45), in line at -120, 80; rings 1, 4
//                  fixed at -135, drawn so that they read upright there
//   room 22 "3"    every ring turns from 45, -45, 135, -90; in line at 0
//   room 27 "985"  ring 2 turns, in line at -130; rings 1, 3, 4 fixed upright
//   room 28 "56"   rings 2, 3 turn, in line at 100, -115; rings 1, 4 fixed at -125 and 55
#include <vector>

#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/dial/dial_art.h"

namespace {

using namespace art::kit;
using art::dialroom::Face;
using art::dialroom::Room;
using art::rings::kPi;

// A round wooden plaque on the wall behind the dial.
void wallPlaque(cairo_t* cr, double cx, double cy, double r) {
  softShadow(cr, cx - r - 9, cy - r - 9, 2 * r + 18, 2 * r + 18, r + 9, 6, 0.4);
  cairo_arc(cr, cx, cy, r + 9, 0, 2 * kPi);
  fillOutline(cr, pal::walnut, darker(pal::walnut, 0.5), 2);
}

// A short pedestal under the dial, standing on the floor line.
void pedestal(cairo_t* cr, double cx, double cy, double r) {
  const double top = cy + r * 0.6, base = std::max(cy + r + 22, 268.0);
  groundShadow(cr, cx, base, r + 6, 5, 0.45);
  cairo_rectangle(cr, cx - 7, top, 14, base - top - 6);
  fillOutline(cr, darker(pal::oak, 0.1), 2);
  roundedRect(cr, cx - r * 0.7, base - 8, r * 1.4, 8, 2);
  fillOutline(cr, pal::walnut, 2);
}

const std::vector<Room>& rooms() {
  static const std::vector<Room> rows = {
      {4,
       Face{pal::brass, darker(pal::brass, 0.15), pal::leaf, pal::cream, pal::ink, Font::SerifBold,
            210, 104, 0.62, 0, 0, true},
       pal::teal, WallPattern::DamaskDots, FloorKind::Planks, pal::oak, DoorStyle::Panelled,
       pal::oak,
       [](cairo_t* cr) {
         hangingLamp(cr, 250, 60, 44, true);
         window(cr, 18, 176, 60, 76, false, pal::burgundy);
         plant(cr, 300, 290, 46);
       },
       wallPlaque},
      {6,
       Face{mix(pal::sky, pal::navy, 0.35), pal::gold, pal::moss, pal::paper, pal::navy,
            Font::SansBold, 270, 100, 0.78},
       pal::sage, WallPattern::Stripes, FloorKind::Carpet, pal::burgundy, DoorStyle::Glass,
       pal::walnut,
       [](cairo_t* cr) {
         shelf(cr, 228, 110, 80, pal::walnut);
         books(cr, 232, 110, 70, seedOf("room6-books"), 30);
         lamp(cr, 270, 262, 60, true);
         table(cr, 236, 262, 70, 40, pal::oak);
       },
       wallPlaque},
      {15,
       Face{pal::honey, pal::walnut, pal::moss, pal::cream, pal::walnut, Font::SansBold, 200, 108,
            0.7, 0, 0, true},
       pal::moss, WallPattern::WoodPanels, FloorKind::Planks, darker(pal::oak, 0.1),
       DoorStyle::Plank, pal::oak,
       [](cairo_t* cr) {
         clock(cr, 262, 120, 28, 4, 40);
         cabinet(cr, 226, 270, 80, 70, 2, pal::walnut);
         candle(cr, 250, 200, 24, true);
       },
       pedestal},
      {17,
       Face{pal::copper, darker(pal::copper, 0.25), pal::gold, pal::cream, pal::ink, Font::SansBold,
            160, 68, 0.5},
       pal::plum, WallPattern::DamaskDots, FloorKind::Tiles, pal::stone, DoorStyle::Arched,
       pal::mahogany,
       [](cairo_t* cr) {
         window(cr, 18, 110, 66, 84, true, pal::navy);
         framedPicture(cr, 232, 36, 52, 40, pal::gold);
         rug(cr, 70, 312, 56, 12, pal::teal);
       },
       wallPlaque},
      {22,
       Face{pal::stone, darker(pal::stone, 0.25), pal::sage, pal::parchment, pal::ink,
            Font::SerifBold, 250, 100, 0.85},
       pal::stone, WallPattern::Bricks, FloorKind::Tiles, darker(pal::stone, 0.2), DoorStyle::Iron,
       pal::iron,
       [](cairo_t* cr) {
         lightGlow(cr, 250, 150, 70, pal::candle, 0.35);
         candle(cr, 236, 180, 26, true);
         candle(cr, 262, 180, 20, true);
         shelf(cr, 224, 180, 60, pal::walnut);
         box(cr, 236, 236, 60, 34, pal::oak, true);
       },
       pedestal},
      {27,
       Face{pal::mahogany, pal::gold, pal::leaf, pal::cream, darker(pal::mahogany, 0.6),
            Font::SerifBold, 270, 86, 0.42},
       pal::burgundy, WallPattern::DamaskDots, FloorKind::Carpet, pal::navy, DoorStyle::Panelled,
       pal::walnut,
       [](cairo_t* cr) {
         framedPicture(cr, 22, 90, 64, 50, pal::gold);
         cabinet(cr, 16, 270, 74, 84, 3, pal::mahogany);
         lamp(cr, 50, 186, 34, true);
       },
       wallPlaque},
      {28,
       Face{pal::steel, pal::slate, pal::teal, pal::paper, pal::navy, Font::SansBold, 200, 110,
            0.72, 0, 0, true},
       pal::navy, WallPattern::Tiles, FloorKind::Planks, pal::honey, DoorStyle::Glass, pal::oak,
       [](cairo_t* cr) {
         shelf(cr, 14, 120, 80, pal::walnut);
         books(cr, 18, 120, 72, seedOf("room28-books"), 32);
         plant(cr, 50, 290, 56);
         hangingLamp(cr, 160, 40, 40, true);
       },
       pedestal},
  };
  return rows;
}

static art::Registrar registrar([] {
  for (const Room& room : rooms()) art::dialroom::declareRoom(room);
});

}  // namespace
