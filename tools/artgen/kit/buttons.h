#pragma once
// Buttons for the menus and the HUD.
#include <cairo.h>

#include <string>

#include "tools/artgen/kit/colour.h"

namespace art::kit {

// ---------------------------------------------------------------- buttons (menus and HUD)
// A round button: soft shadow, brass rim, `face` dome with gloss. Draw the glyph on top.
void roundButton(cairo_t* cr, double cx, double cy, double r, Colour face, Colour rim = pal::brass);
// A pill (fully rounded) button with centred text.
void pillButton(cairo_t* cr, double x, double y, double w, double h, Colour face,
                const std::string& text, double textSize, Colour textColour = pal::cream,
                Colour rim = pal::brass);

}  // namespace art::kit
