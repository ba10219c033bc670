#pragma once
// Shared pieces of the sorting rooms: four 50 x 50 item tiles fall onto a shelf and the
// player drags each into the bin where it belongs. Every bin is painted inside its drop zone
// (taken from the room's row), with a sign that shows what goes in it, so the side of every
// item follows from the pictures.
//
// Everything that takes screen units (bins, the shelf) is meant to be called inside
// kit::ScreenCoords in a room view painter: (0, 0) is the screen's top-left corner and the
// room picture's bottom edge lies at screen y 358.
//
// A room file uses it like this:
//
//     static art::Registrar registrar([] {
//       art::sorting::declareRoom(8, [](cairo_t* cr, bool open) { ... },
//                                 {item1, item2, item3, item4});   // 50 x 50 units each
//     });
//
// A room that is not (yet) in the rooms' table declares nothing.
#include <cairo.h>

#include <array>
#include <functional>
#include <string>

#include "rooms/table/asset_contract.h"
#include "rooms/table/room_table.h"
#include "tools/artgen/kit.h"
#include "tools/artgen/rooms/room_files.h"

namespace art::sorting {

using kit::Colour;
using Zone = game::HitRect;  // screen units, open intervals as the row writes them

using art::paint::kPi;
constexpr double kItemSize = 50;  // an item tile, content units

// ------------------------------------------------------------------ files, from the row
using room_files::exitViewPath;
using room_files::mainViewPath;
using room_files::roomPath;
// Item 1 to 4, in the row's order.
std::string itemPath(int number, int item);
// The drop zone of `bin` in room `number` (Middle only in three-bin rooms).
Zone zoneOf(int number, game::Bin bin);
// The items' rest height (their centres' y once the fall ends).
double restYOf(int number);

// ------------------------------------------------------------------ declaring
// The main view and the exit picture (384 x 402): view(cr, false) and view(cr, true). The
// painter draws in picture units; use kit::ScreenCoords for screen units.
void declareViews(int number, std::function<void(cairo_t*, bool open)> view);
// Item `item` (1 to 4): a 50 x 50 tile with a soft card ground `ground` and a thin frame;
// paint(cr) draws the object in the tile's 0..50 box, over the ground and under the frame.
// Draw it big and with clear outlines: the tile is all the player sees of it.
void declareItem(int number, int item, std::function<void(cairo_t*)> paint,
                 Colour ground = {0.97, 0.93, 0.84});
// The room's views and its four item tiles, item 1 first, all on the same ground.
void declareRoom(int number, std::function<void(cairo_t*, bool open)> view,
                 const std::array<std::function<void(cairo_t*)>, 4>& items,
                 Colour ground = {0.97, 0.93, 0.84});

// ------------------------------------------------------------------ room pieces
enum class BinStyle {
  Crate,    // slatted wooden crate, open at the top
  Basket,   // woven basket with a rim
  Tub,      // metal tub with riveted bands and handles
  Cabinet,  // open-fronted cupboard with a shelf inside
  Trough,   // long low feeding trough on legs
  Chest,    // insulated chest with its lid propped open
};
// What a bin's sign shows, drawn in a (0, 0, w, h) box on a cream board.
using SignPainter = std::function<void(cairo_t*, double w, double h)>;

// A bin painted inside `zone`, well clear of its edges (so a drop on the bin is a drop in
// the zone), standing on the zone's lower part, with its sign fixed to its front upper part.
// `body` is the main colour of the bin.
void binIn(cairo_t* cr, Zone zone, BinStyle style, Colour body, const SignPainter& sign);
// The same bin, drawn in the rectangle (x, y, w, h) (screen units): for a bin that must
// stand smaller than its zone. Keep it inside the zone.
void binAt(cairo_t* cr, double x, double y, double w, double h, BinStyle style, Colour body,
           const SignPainter& sign);
// The shelf the items come to rest on: its top lies at the tiles' bottom edge
// (restY + 25), from x1 to x2 (the tiles sit at x 60, 120, 180, 240).
void restShelf(cairo_t* cr, double restY, double x1 = 22, double x2 = 278,
               Colour wood = kit::pal::walnut);
// A down-pointing hatch in the ceiling above the shelf, where the items come from.
void ceilingHatch(cairo_t* cr, double cx, double w, Colour wood = kit::pal::walnut);

// ------------------------------------------------------------------ small helpers
using art::paint::circle;  // a whole circle as its own sub-path
void strokeWith(cairo_t* cr, Colour c, double width);
// A fat outlined arrow from (x1, y1) to (x2, y2), for signs.
void arrow(cairo_t* cr, double x1, double y1, double x2, double y2, double width, Colour c);

}  // namespace art::sorting
