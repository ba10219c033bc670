#pragma once
// Drawing helpers shared by the code-pad rooms' painters. Everything here draws in the
// units of the current transform; the rooms call them inside kit::ScreenCoords, so the
// numbers they pass are screen units (320 x 480, room bottom edge at y 358).
#include <cairo.h>

#include <string>
#include <vector>

#include "rooms/table/asset_contract.h"
#include "rooms/table/room_table.h"
#include "tools/artgen/kit.h"
#include "tools/artgen/rooms/room_files.h"

namespace art::codepad {

using kit::Colour;

using paint::kPi;
using paint::rad;

// A screen rectangle as the room table writes it: open intervals x1..x2, y1..y2.
using Hit = game::HitRect;

// Picture paths of code-pad room `number`, as its row in the rooms' table names them.
using room_files::exitViewPath;
using room_files::mainViewPath;
using room_files::roomPath;
// The lock's rectangle of room `number`, from the same row.
Hit padOf(int number);

// The wall code lock drawn centred inside the pad's tap rectangle, well clear of its edges.
void lockIn(cairo_t* cr, Hit pad, kit::Lock lock = kit::Lock::Locked, double maxW = 44);

// The inside of a doorway (kit::door's opening, round-topped for arched doors).
struct Opening {
  double x, y, w, h;
  bool arched;
  double archCentre;  // y of the arch's centre, for an arched opening
};
// The opening of a kit::door drawn at (x, y, w, h).
Opening doorOpening(double x, double y, double w, double h, bool arched = false);

// A light wash over the whole room picture except `holes` (an open doorway, so the daylight
// beyond keeps its own colour). Use CAIRO_OPERATOR_MULTIPLY for shade or moonlight.
void wash(cairo_t* cr, Colour c, double alpha, cairo_operator_t op,
          const std::vector<Opening>& holes = {});

// Strokes the current path in colour c, w wide.
void strokeWith(cairo_t* cr, Colour c, double w);

// ------------------------------------------------------------------ props
// A vase standing on baseY; `h` tall.
void vase(cairo_t* cr, double cx, double baseY, double h, Colour c);

}  // namespace art::codepad
