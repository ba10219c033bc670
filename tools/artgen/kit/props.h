#pragma once
// Furniture and props: pictures, shelves, books, tables, lamps, windows, clocks, locks...
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/kit/colour.h"

namespace art::kit {

// ---------------------------------------------------------------- furniture and props
// A picture frame. `inner` paints the picture inside a (0,0,w,h) box of the opening;
// without it a small landscape is painted.
void framedPicture(cairo_t* cr, double x, double y, double w, double h, Colour frame = pal::gold,
                   const std::function<void(cairo_t*, double w, double h)>& inner = nullptr);
// A wall shelf: plank top at y, with brackets under it.
void shelf(cairo_t* cr, double x, double y, double w, Colour wood = pal::walnut);
// A row of books standing on a line at baseY from x over width w; seed picks colours/heights.
void books(cairo_t* cr, double x, double baseY, double w, uint64_t seed, double maxH = 34);
// A table: top surface at y, legs down to y+h.
void table(cairo_t* cr, double x, double y, double w, double h, Colour wood = pal::oak);
// A potted plant standing on baseY.
void plant(cairo_t* cr, double cx, double baseY, double size = 60);
// A table lamp standing on baseY, `h` tall; lit lamps glow.
void lamp(cairo_t* cr, double cx, double baseY, double h = 70, bool on = true);
// A hanging ceiling lamp whose shade bottom is at y.
void hangingLamp(cairo_t* cr, double cx, double y, double w = 60, bool on = true);
// A window with panes, sill and curtains; night shows a moonlit sky.
void window(cairo_t* cr, double x, double y, double w, double h, bool night = false,
            Colour curtain = pal::burgundy);
// A round wall clock. hour 0..23 and minute 0..59 set the hands; with numerals the face
// carries 1 to 12, for clocks the player must read.
void clock(cairo_t* cr, double cx, double cy, double r, int hour, int minute,
           Colour rim = pal::brass, bool numerals = false);
// A paper note pinned to a surface, with handwritten-like lines. angle in degrees.
void note(cairo_t* cr, double x, double y, double w, double h,
          const std::vector<std::string>& lines, double angleDeg = -2.0,
          Colour paperColour = pal::paper);
// A code lock's light: red while the door is locked, green on the exit picture, where it
// declares its light as a solved area (art::declareSolvedArea).
enum class Lock { Locked, Open };
inline Lock lockFor(bool doorOpen) {
  return doorOpen ? Lock::Open : Lock::Locked;
}
// A wall-mounted code lock: the thing a player taps to bring up the code pad.
void keypadBox(cairo_t* cr, double x, double y, double w, double h, Lock lock = Lock::Locked);
// A keyhole centred at (cx,cy), size = its height.
void keyhole(cairo_t* cr, double cx, double cy, double size);
// A padlock; body centred at (cx,cy), size = body width.
void padlock(cairo_t* cr, double cx, double cy, double size, Colour metal = pal::brass);
// An old key lying at an angle (degrees); length along its shaft.
void key(cairo_t* cr, double cx, double cy, double length, double angleDeg,
         Colour metal = pal::brass);
// A wooden box / drawer front / crate: generic container.
void box(cairo_t* cr, double x, double y, double w, double h, Colour wood = pal::oak,
         bool lid = true);
// A rug on the floor, an ellipse-ish rounded oval.
void rug(cairo_t* cr, double cx, double cy, double rx, double ry, Colour colour = pal::burgundy);
// A chest of drawers / cabinet standing on baseY: `drawers` rows of drawers with knobs.
void cabinet(cairo_t* cr, double x, double baseY, double w, double h, int drawers = 3,
             Colour wood = pal::walnut);
// A steel safe with a combination dial and a handle; open shows the dark inside and the door
// swung to the left.
void safe(cairo_t* cr, double x, double y, double w, double h, bool open = false);
// A chalkboard in a wooden frame with chalk lines of text.
void chalkboard(cairo_t* cr, double x, double y, double w, double h,
                const std::vector<std::string>& lines);
// A candle in a brass holder standing on baseY; lit candles glow.
void candle(cairo_t* cr, double cx, double baseY, double h = 30, bool lit = true);
// A wall sconce with a lit candle: an oval back plate centred at (cx, cy), a curved arm and
// the candle on its dish, `size` the plate's height scale. The arm reaches right, or left
// when `mirrored`.
void sconce(cairo_t* cr, double cx, double cy, double size, Colour metal = pal::brass,
            bool mirrored = false);
// A wooden barrel standing on baseY, w wide and h tall, with two iron hoops.
void barrel(cairo_t* cr, double cx, double baseY, double w, double h, Colour wood = pal::oak);
// A small brass plate with engraved text (digits on a plaque, a door number...).
void plaque(cairo_t* cr, double x, double y, double w, double h, const std::string& text,
            Colour metal = pal::brass);
// A desk globe on its stand, standing on baseY: r is the ball's radius, the brass meridian
// round it.
void globe(cairo_t* cr, double cx, double baseY, double r);

}  // namespace art::kit
