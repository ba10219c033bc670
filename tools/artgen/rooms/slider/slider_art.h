#pragma once
// Shared pieces of the slider rooms 7, 10 and 19: one picture painted once in screen units
// and cut into the four 75 x 300 strips the slider overlay shows, and the small puzzle chest
// in the room view that opens them.
//
// THE STRIPS
// At rest the strips stand side by side, centred at x 48, 123, 197 and 272 and y 170, so
// together they cover x 10.5..309.5 and y 20..320. The picture (`scene`) is painted once in
// those screen units, as it reads when solved. Strip k is the slice of the picture under its
// column, taken from a window shifted down by `lineUp[k]`: the strip lines up when the player
// moves it by lineUp[k] (to y 170 + lineUp[k]); at rest it shows its slice that far out of
// line. The overlay shows the strips through the panel's window (y 20..320) and lets each
// slide 300 units either way, so a strip's file holds 300 units more of the scene above and
// below its window (kStripBleed): wherever it is slid, the panel shows picture, never a gap.
// The scene is therefore painted from y -300 - |lineUp| down to 620 + |lineUp|.
#include <cairo.h>

#include <array>
#include <functional>
#include <string>

#include "rooms/table/asset_contract.h"
#include "rooms/table/room_table.h"
#include "tools/artgen/kit.h"
#include "tools/artgen/rooms/room_files.h"

namespace art::slider {

using paint::kPi;
constexpr double kStripW = 75, kStripH = 300, kStripTop = 20;
constexpr double kStripBleed = 300;
constexpr std::array<double, 4> kStripX = {48, 123, 197, 272};  // centres

struct Strips {
  std::string dir;                      // "assets/doors/door7/"
  std::array<std::string, 4> file;      // strips 1..4
  std::array<double, 4> lineUp;         // how far each strip must move (y, down positive)
  std::function<void(cairo_t*)> scene;  // the whole solved picture, in screen units
  // Whether any strip slides: strips that never move are drawn as the panes of one framed
  // picture, not as slats, and the chest shows no sliding arrows.
  bool slides = true;
};

// The files of slider room `number`, as its row in the rooms' table names them.
std::string roomDir(int number);  // "assets/doors/door7/"
std::array<std::string, 4> stripFiles(int number);
using room_files::exitViewPath;
using room_files::mainViewPath;

// A soft white cloud of four puffs, s wide per puff, at the given opacity.
void cloud(cairo_t* cr, double cx, double cy, double s, double alpha);

// Declares the four strip pictures.
void declareStrips(const Strips& s);
// The four strips as the overlay shows them with strip k moved by moved[k] from rest, in
// screen units (black where no strip is).
void paintStrips(cairo_t* cr, const Strips& s, const std::array<double, 4>& moved);
// The puzzle chest of the room view: a low wooden chest whose front holds the four strips
// in miniature, as they stand at rest. (x, y, w, h) is the chest in screen units; its front
// panel lies inside it.
void puzzleChest(cairo_t* cr, const Strips& s, double x, double y, double w, double h,
                 kit::Colour wood);
// A digit (or text) centred on (cx, cy), `height` tall glyphs, filled with an outline.
void paintedText(cairo_t* cr, const std::string& text, double cx, double cy, double height,
                 kit::Colour fill, kit::Colour outline, double outlineW = 3.0,
                 kit::Font font = kit::Font::SansBold);

// Stencilled digits made of seven bars (top, upper right, lower right, bottom, lower left,
// upper left, middle), the way sail and balloon numbers are painted. Cut down the middle,
// their halves are shared by several digits (the left half of a 5 is the left half of a 9),
// so a half alone does not tell the digit. `half` -1 paints only the part left of cx, +1
// only the part right of it, 0 the whole digit.
void stencilDigit(cairo_t* cr, char digit, double cx, double cy, double w, double h,
                  kit::Colour fill, kit::Colour outline, int half = 0);

}  // namespace art::slider
