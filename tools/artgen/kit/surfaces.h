#pragma once
// Walls, floors, skirting, wood grain and the standard room shell and finish.
#include <cairo.h>

#include <cstdint>

#include "tools/artgen/kit/colour.h"
#include "tools/artgen/kit/coords.h"

namespace art::kit {

// ---------------------------------------------------------------- surfaces
enum class WallPattern { Plain, Stripes, DamaskDots, Bricks, WoodPanels, Tiles };
enum class FloorKind { Planks, Tiles, Carpet };

// A wall area with its pattern; textures are subtle so clues on top stay readable.
void wall(cairo_t* cr, double x, double y, double w, double h, Colour colour,
          WallPattern pattern = WallPattern::Plain);
// A floor band seen from slightly above: lines run towards a vanishing point over its centre.
void floor(cairo_t* cr, double x, double y, double w, double h, FloorKind kind,
           Colour colour = pal::oak);
// A skirting board along the bottom of a wall (y is its top edge).
void skirting(cairo_t* cr, double x, double y, double w, double h = 12,
              Colour colour = pal::walnut);
// Wall + skirting + floor + vignette for a standard room view (kRoomW x kRoomH).
// floorTop is the picture y where the wall meets the floor (default: screen y 270).
void roomShell(cairo_t* cr, Colour wallColour, WallPattern pattern, FloorKind floorKind,
               Colour floorColour, double floorTop = roomY(270));
// Finishing pass every room should end with: the house vignette over the whole picture.
void roomFinish(cairo_t* cr);
// Subtle wood grain inside (x,y,w,h), drawn over a fill.
void woodGrain(cairo_t* cr, double x, double y, double w, double h, Colour base, uint64_t seed,
               bool vertical = true);

}  // namespace art::kit
