#pragma once
// Shared pieces of the dial rooms 31, 32, 33, 34, 41 and 42: one dial face painted once and
// cut into the four ring pictures the dial overlay turns, a small copy of the dial for the
// room view, and the needle and inlaid digits these faces share.
//
// THE RINGS
// The overlay centres the four ring pictures (300, 225, 150 and 75 units square) on one
// point; ring k+1 covers the middle of ring k, so the part of ring k that shows is the band
// between its own radius and the next one's (150 / 112.5 / 75 / 37.5). A face is painted
// once, centred on (0, 0) with radius 150, upright as it reads when solved. Ring k is that
// face cut to its disc and drawn turned by `drawnAt[k]` degrees (clockwise positive, as the
// overlay turns). The overlay adds its own rotation on top, so ring k is in line when the
// overlay has it at -drawnAt[k] (mod 360).
#include <cairo.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "rooms/table/asset_contract.h"
#include "rooms/table/room_table.h"
#include "tools/artgen/kit.h"
#include "tools/artgen/rooms/room_files.h"

namespace art::rings {

using paint::kPi;
using paint::rad;

// Image radius of each ring picture, outermost first.
constexpr std::array<double, 4> kRingRadius = {150, 112.5, 75, 37.5};

struct Dial {
  std::string dir;                     // "assets/doors/door31/"
  std::array<std::string, 4> file;     // ring pictures 1..4 (1 = outermost, 300 units)
  std::array<double, 4> drawnAt;       // rotation the face is drawn with in each ring picture
  std::function<void(cairo_t*)> face;  // the whole upright face, centre (0,0), radius 150
  kit::Colour groove = kit::pal::ink;  // colour of the seam drawn round each ring's edge
};

// The files of dial room `number` as its row in the dial rooms' table names them.
std::string roomDir(int number);  // "assets/doors/door31/"
std::array<std::string, 4> ringFiles(int number);
using room_files::exitViewPath;
using room_files::mainViewPath;
// The rings' angles when the room opens.
std::array<double, 4> startAngles(int number);
// The turn each ring's picture is drawn with: minus the angle at which it reads in line.
std::array<double, 4> drawnAt(int number);

// Paints ring k (0-based) centred on (0,0) in face units, as the overlay shows it at
// rotation `overlayAngle`.
void paintRing(cairo_t* cr, const Dial& d, int k, double overlayAngle);
// The whole dial as the overlay shows it with the rings at `angles`, centred on (cx, cy)
// and scaled to radius r (black discs under the rings, like the overlay).
void paintDial(cairo_t* cr, const Dial& d, const std::array<double, 4>& angles, double cx,
               double cy, double r);
// Declares the four ring pictures of `d`.
void declareRings(const Dial& d);

// Text made of tall glyphs: each character centred on its own slot, `advance` apart, the
// glyphs `height` units tall (stretched from the font's digit height). Adds the glyphs to
// the current path; the caller fills or strokes.
void tallTextPath(cairo_t* cr, const std::string& text, double cx, double cy, double height,
                  double advance, double widthScale, kit::Font font);

// Digits as an inlay: shadow, outline and fill, then a light edge at the upper left.
void inlayDigits(cairo_t* cr, const std::string& text, double cx, double cy, double height,
                 double advance, double widthScale, kit::Font font, kit::Colour fill,
                 kit::Colour outline, double outlineW);

// A bezel's sixty minute ticks, each from `minorFrom` (every fifth from `majorFrom`) out to
// `to`, stroked in the current colour.
void minuteTicks(cairo_t* cr, double majorFrom, double minorFrom, double to);

// The dial's needle: an arrow along the vertical axis from `bottom` up to its tip at `tip`,
// fletched at the bottom; `size` 1 is the full-size dial's needle.
void needle(cairo_t* cr, kit::Colour c, double bottom, double tip, double size = 1);

}  // namespace art::rings
