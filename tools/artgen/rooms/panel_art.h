#pragma once
// Drawing helpers of the panel rooms (12, 14, 21, 24, 50) and the two pictures every puzzle
// panel shares: its screen and its OK button. Files and rectangles come from the rooms' rows
// in the room table, so a changed rectangle or file name moves the picture with it. The
// helpers draw in the units of the current transform; the rooms call them inside
// kit::ScreenCoords, so the numbers they pass are screen units.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "rooms/table/room_table.h"
#include "tools/artgen/kit.h"
#include "tools/artgen/rooms/room_files.h"

namespace art::panel {

using kit::Colour;
using Hit = game::HitRect;

// assets/doors/door<N>/<file> of the room's main view and exit picture.
using room_files::exitViewPath;
using room_files::mainViewPath;
// The rectangle that opens the room's panel.
Hit opener(int room);

// The wall screen that opens a panel: a small dark monitor in a steel bezel with a green lamp,
// drawn well inside `r`. `glow` tints its screen; `inside` (may be empty) draws on the screen,
// given the screen's box.
void wallScreen(
    cairo_t* cr, Hit r, Colour glow,
    const std::function<void(cairo_t*, double x, double y, double w, double h)>& inside = nullptr);

// The dark glass of a panel screen with its bezel, filling (0, 0, w, h).
void screenGlass(cairo_t* cr, double w, double h);

// Chalk writing centred on (cx, cy).
void chalk(cairo_t* cr, const std::string& text, double cx, double cy, double size);

}  // namespace art::panel
