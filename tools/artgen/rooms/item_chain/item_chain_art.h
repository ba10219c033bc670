#pragma once
// Drawing helpers shared by the item-chain rooms (39, 43, 47). File names and spots come
// from the rooms' rows, so a renamed file or a moved rectangle changes the pictures too. The
// painters call these inside kit::ScreenCoords, so every number is a screen unit.
#include <cairo.h>

#include <cstdint>
#include <string>

#include "rooms/table/room_table.h"
#include "tools/artgen/kit.h"
#include "tools/artgen/rooms/code_pad/code_pad_art.h"
#include "tools/artgen/rooms/room_files.h"

namespace art::itemchain {

using game::HitRect;
using kit::Colour;

// Paths of room `room` as its row names them.
using room_files::exitFrom;
using room_files::exitViewPath;
using room_files::roomPath;
using room_files::viewPath;
std::string itemPath(int room, const std::string& itemName);

// The rectangle of the first rule on `view` that needs `item` selected; with no item, of the
// first rule on `view` that is not the code pad's.
HitRect spot(int room, int view, const std::string& item = "");
// The rectangle that slides the code pad in (the same on every view that has one).
HitRect padSpot(int room);

// The wall code lock, drawn as every code-pad room draws it.
using codepad::lockIn;

// A close view is its wide view seen nearer: the same room scaled by `k` about screen point
// (cx, cy), so what the close view shows stands, smaller, in the wide one.
struct Zoom {
  double cx, cy, k;
  // Before painting a close view (picture units, before the room's shell): zooms in.
  void apply(cairo_t* cr) const;
  // Inside the wide view's screen units: what follows is placed in close-view units, so a
  // prop sized for the close view's tap rectangle is drawn smaller where it stands.
  void fromClose(cairo_t* cr) const;
  // A close view's rectangle in the wide view's units.
  HitRect toWide(HitRect r) const;
};

// An ellipse path (its own sub-path).
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

// The leather backdrop every briefcase item of these rooms sits on (40 x 40).
void itemBackdrop(cairo_t* cr);

// A machine screw seen from the side, head on the left before turning by `angleDeg`;
// (cx, cy) is its middle.
void screw(cairo_t* cr, double cx, double cy, double length, double angleDeg);
// A screw head seen face on, its slot turned by `slotDeg`.
void screwHead(cairo_t* cr, double cx, double cy, double r, double slotDeg = 35);
// An empty screw hole, face on.
void screwHole(cairo_t* cr, double cx, double cy, double r);

// A wall of riveted steel plates over (x, y, w, h), plates `plateW` x `plateH`.
void steelPlates(cairo_t* cr, double x, double y, double w, double h, Colour base, double plateW,
                 double plateH, uint64_t seed);

}  // namespace art::itemchain
