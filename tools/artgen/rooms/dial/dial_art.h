#pragma once
// The dial rooms 4, 6, 15, 17, 22, 27 and 28: one painter for a room with a door, a wall
// code lock and a small dial, and one painter for the dial face the four rings are cut from.
// Each room is a row of data (dial_rooms_art.cpp); the ring cutting is art::rings's.
//
// A face is painted upright, as it reads in line: the answer in large inlaid digits across
// the middle, a vine spiralling out from the centre and an arrow to the top, both crossing
// every ring border, so a ring out of line breaks them and scatters pieces of the digits.
#include <array>
#include <functional>
#include <string>

#include "rooms/table/asset_contract.h"
#include "rooms/table/room_table.h"
#include "tools/artgen/kit.h"
#include "tools/artgen/rooms/dial/dial_rings.h"

namespace art::dialroom {

struct Face {
  kit::Colour base;    // the face
  kit::Colour bezel;   // the outer band
  kit::Colour vine;    // the spiral and its leaves
  kit::Colour digits;  // the inlaid answer
  kit::Colour edge;    // outline of the digits
  kit::Font font = kit::Font::SansBold;
  double digitH = 170, advance = 100, widthScale = 0.7;
  // When set, the digits stand upright one by one along a circle of this radius, `arcStep`
  // degrees apart and centred on the top, each cut in two by the ring border it straddles
  // (a digit's lower half alone does not tell which it is); a small compass rose then
  // marks the middle of the face.
  double arcRadius = 0, arcStep = 0;
  // When set, the bezel covers the whole fixed outer ring and is drawn over the digits, so
  // the outer ring reads as a round frame and holds no straight-edged piece of the answer
  // (only for a room whose outer ring does not turn).
  bool plainOuterRing = false;
};

// How one dial room is drawn; what the game also knows of it (files, rectangles, angles,
// answer) comes from its row in the dial rooms' table.
struct Room {
  int number;
  Face face;
  kit::Colour wall;
  kit::WallPattern pattern;
  kit::FloorKind floor;
  kit::Colour floorColour;
  kit::DoorStyle door;
  kit::Colour doorWood;
  // What else stands in the room, drawn in screen units before the door, lock and dial.
  std::function<void(cairo_t*)> props;
  // The stand the small dial sits on (screen units; centre and radius of the dial).
  std::function<void(cairo_t*, double cx, double cy, double r)> mount;

  const game::RoomEntry& row() const { return room_files::rowOf(number); }
};

// Paints the whole face of `room`, upright, centred on (0, 0), radius 150.
void paintFace(cairo_t* cr, const Room& room);
// The cut of the face into rings: ring k drawn turned by minus the angle at which it reads in
// line (the row's dial.inLine).
rings::Dial dialOf(const Room& room);
// Declares the main view, the exit picture and the four rings of `room`.
void declareRoom(const Room& room);

}  // namespace art::dialroom
