#pragma once
// Colours a player must tell apart, and the second sign each carries (game::ColourCue): the
// painter draws a colour's patch, then calls cuedColour, which draws the sign over it and
// declares both (art::declareColour) for the test that checks the set.
#include <cairo.h>

#include <string>

#include "rooms/table/colour_cue.h"
#include "tools/artgen/kit/colour.h"
#include "tools/artgen/registry.h"

namespace art::kit {

// The sign's path alone, `size` wide, centred on (cx, cy).
void cuePath(cairo_t* cr, game::ColourCue cue, double cx, double cy, double size);
// Declares `sample` as a colour of the set `setName` carrying `cue`, and draws the sign in `ink`.
void cuedColour(cairo_t* cr, const std::string& setName, Area sample, game::ColourCue cue,
                double cx, double cy, double size, Colour ink);

}  // namespace art::kit
