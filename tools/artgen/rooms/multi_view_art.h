#pragma once
// Drawing helpers of the rooms with several views (rooms 3, 36, 37 and 45). Files and places
// come from the rooms' rows in the room table, so a changed rectangle or file name moves the
// picture with it. The helpers draw in the units of the current transform; the rooms call
// them inside kit::ScreenCoords, so the numbers they pass are screen units.
#include <cairo.h>

#include <functional>
#include <string>

#include "rooms/table/asset_contract.h"
#include "rooms/table/room_table.h"
#include "tools/artgen/kit.h"
#include "tools/artgen/rooms/room_files.h"

namespace art::multiview {

using kit::Colour;
using Hit = game::HitRect;

constexpr double kPi = 3.14159265358979323846;

const game::RoomEntry& row(int room);
// assets/doors/door<N>/<file>
using room_files::exitFrom;
using room_files::exitViewPath;
using room_files::roomPath;
using room_files::viewPath;
// The file of view `index` (main view 0), of the exit picture, of pickup item `index`.
std::string itemPath(int room, int index);
// The rectangle of the first rule on `view` that leads to view `target`, or that runs
// `action`.
Hit leadsTo(int room, int view, int target);
Hit runs(int room, int view, game::Action action);

// A rectangle shrunk by `by` on every side.
Hit inset(Hit r, double by);

// ------------------------------------------------------------------ props
// A wall console with a small dark screen and an OK lamp: what opens a puzzle panel.
// The screen shows `frames` empty frames (0: none), rounded when `rounded`; `glyph`, if set,
// is shown glowing in the middle of the screen instead. `inFrame`, if set, draws into frame
// `i` (x, y, side): what the panel holds once the room is solved. The lamp is red until the
// panel is solved; green (`lamp` Open) on the exit picture, where it declares itself a solved
// area.
using FrameFill = std::function<void(int i, double x, double y, double side)>;
void panelConsole(cairo_t* cr, Hit r, int frames, bool rounded, const std::string& glyph = "",
                  const FrameFill& inFrame = {}, kit::Lock lamp = kit::Lock::Locked);
// A crescent moon inside a circle of radius r round (cx, cy), lit on its right.
void crescent(cairo_t* cr, double cx, double cy, double r, Colour c);
// A five-pointed star of outer radius r.
void star(cairo_t* cr, double cx, double cy, double r, Colour c);

}  // namespace art::multiview
