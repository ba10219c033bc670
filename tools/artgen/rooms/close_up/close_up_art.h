#pragma once
// The close-up rooms 9, 23, 29 and 30. Each room is painted once, as a scene in picture units
// (its painter places things in screen units through kit::ScreenCoords). The main view and
// the exit picture are that scene with the door shut and open; each close-up is the same
// scene seen through a square window around the spot that opens it, magnified onto the
// 300 x 300 close-up. So a close-up always shows exactly what its spot shows, only bigger,
// and the clue is drawn once, small in the room and readable in the close-up.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "rooms/table/asset_contract.h"
#include "rooms/table/room_table.h"
#include "tools/artgen/kit.h"
#include "tools/artgen/rooms/room_files.h"

namespace art::closeup {

using Hit = game::HitRect;

// Picture paths of close-up room `number`, as its row in the rooms' table names them.
using room_files::exitViewPath;
using room_files::viewPath;
// The main-view rectangle that opens close-up `view`, and the one that brings the code pad.
Hit spotOf(int number, int view);
Hit padOf(int number);

// Paints the whole room in picture units (kRoomW x kRoomH), the door shut or open; without
// the house vignette, which the main view and the exit picture add themselves.
using Scene = std::function<void(cairo_t*, bool open)>;

// The square of the main view (screen units) that a close-up magnifies.
struct Window {
  double cx, cy, side;
};

// Declares the main view, the exit picture and the close-ups of room `number`; close-up k
// (view k) shows windows[k - 1].
void declareRoom(int number, Scene scene, const std::vector<Window>& windows);

// Text centred on (cx, cy) with its ink a little sunk into the surface: a darker cut with a
// lit lower edge, as engraved in stone or brass.
void engraved(cairo_t* cr, const std::string& text, double cx, double cy, double size,
              kit::Colour surface, kit::Font font = kit::Font::SerifBold);

}  // namespace art::closeup
