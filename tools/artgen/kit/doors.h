#pragma once
// Doors in their frames: closed, open onto daylight, or standing ajar.
#include <cairo.h>

#include "tools/artgen/kit/colour.h"

namespace art::kit {

// ---------------------------------------------------------------- doors
enum class DoorStyle {
  Panelled,  // four-panel wooden house door
  Plank,     // cottage door of vertical boards with iron straps
  Arched,    // round-topped wooden door
  Iron,      // riveted metal vault door
  Glass,     // wooden frame with a glass upper half
};
// A door in its frame. (x,y,w,h) is the outer frame. Closed: a solid leaf with a handle and a
// keyhole. Open: the leaf swung away from the viewer, edge-on against the left jamb, bright
// daylight through the rest of the doorway. An open door draws nothing outside its frame and
// declares the frame as the picture's door area (art::declareDoorArea).
void door(cairo_t* cr, double x, double y, double w, double h, DoorStyle style, bool open,
          Colour wood = pal::oak);
// A door standing ajar: the leaf swung slightly away from the viewer, warm light (or `light`)
// leaking through the gap. amount 0..1 is how far it has opened.
void doorAjar(cairo_t* cr, double x, double y, double w, double h, DoorStyle style, double amount,
              Colour wood = pal::oak, Colour light = pal::candle);

}  // namespace art::kit
