#pragma once
// Every picture and sound the game loads is declared here by the file that draws it.
// A painter draws in content units: the cairo context is already scaled, so the same code
// yields the 1x file and the "@2x" file.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "rooms/table/colour_cue.h"

namespace art {

using Painter = std::function<void(cairo_t* cr)>;

struct PictureSpec {
  std::string path;  // relative to the output root, e.g. "assets/doors/door1/1_Door.jpg"
  double width, height;
  Painter paint;
};

// Declares a picture. The extension decides the format: ".png" keeps transparency, ".jpg"
// is written opaque.
void picture(const std::string& path, double width, double height, Painter paint);

// A rectangle in the painter's units (the current transform applies).
struct Area {
  double x, y, w, h;
};
// Called while painting an exit picture: `door` is all that the open door may change
// against the closed room (its frame), `view` a part of the doorway where the outside shows.
// kit::door does this for every open door it draws; a painter that draws its own doorway
// declares it here. The generator writes the areas beside the picture, in
// door_areas/<picture path>.txt, for the test that compares each exit picture with its
// room.
void declareDoorArea(cairo_t* cr, Area door, Area view);
// Called while painting an exit picture: `area` is a part of the room outside the door that
// solving changed (an item taken, a fire put out, a lock's light turned green), where the
// exit picture may differ from the view its row draws it from. Written beside the door areas.
void declareSolvedArea(cairo_t* cr, Area area);

// Called while painting a picture where the player must tell colours apart: `sample` is a
// patch of one colour of the set `set` (one word: "lamps", say), and `cueArea` the square
// where the second sign it carries is drawn (game::ColourCue::None: it carries none). Each
// set's colours must stay apart for every kind of colour blindness, or carry signs that
// differ. Written beside the picture, in colour_sets/<picture path>.txt, for the test that
// checks it.
void declareColour(cairo_t* cr, const std::string& set, Area sample,
                   game::ColourCue cue = game::ColourCue::None, Area cueArea = {});
// The same for a colour whose patch is itself shaped as its sign (room 3's blue triangle):
// `shapeArea` is the box the shape fills.
void declareShapedColour(cairo_t* cr, const std::string& set, Area sample, game::ColourCue cue,
                         Area shapeArea);

// Declares a sound file written by a generator that gets the full output path.
void sound(const std::string& path, std::function<bool(const std::string& fullPath)> write);

// A file-scope `static art::Registrar r([] { art::picture(...); ... });` declares a group of
// pictures; the generator runs every registrar before writing.
struct Registrar {
  explicit Registrar(std::function<void()> declare);
};

}  // namespace art
