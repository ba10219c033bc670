#pragma once
// Drawing helpers shared by the code-pad rooms' painters. Everything here draws in the
// units of the current transform; the rooms call them inside kit::ScreenCoords, so the
// numbers they pass are screen units (320 x 480, room bottom edge at y 358).
#include <cairo.h>

#include <string>
#include <vector>

#include "rooms/asset_contract.h"
#include "rooms/table/room_table.h"
#include "tools/artgen/kit.h"

namespace art::codepad {

using kit::Colour;

constexpr double kPi = 3.14159265358979323846;
inline double rad(double degrees) {
  return degrees * kPi / 180.0;
}

// A screen rectangle as the room table writes it: open intervals x1..x2, y1..y2.
using Hit = game::HitRect;

// Picture paths of code-pad room `number`, as its row in the rooms' table names them.
std::string roomPath(int number, const std::string& file);
std::string mainViewPath(int number);
std::string exitViewPath(int number);
// The lock's rectangle of room `number`, from the same row.
Hit padOf(int number);

// The wall code lock drawn centred inside the pad's tap rectangle, well clear of its edges.
void lockIn(cairo_t* cr, Hit pad, double maxW = 44);

// The inside of a doorway (kit::door's opening, round-topped for arched doors).
struct Opening {
  double x, y, w, h;
  bool arched;
  double archCentre;  // y of the arch's centre, for an arched opening
};
// The opening of a kit::door drawn at (x, y, w, h).
Opening doorOpening(double x, double y, double w, double h, bool arched = false);

// A light wash over the whole room picture except `holes` (an open doorway, so the daylight
// beyond keeps its own colour). Use CAIRO_OPERATOR_MULTIPLY for shade or moonlight.
void wash(cairo_t* cr, Colour c, double alpha, cairo_operator_t op,
          const std::vector<Opening>& holes = {});

// ------------------------------------------------------------------ props
// Room 1's shirt: the sleeve in the wardrobe, the folded shirt and the briefcase item.
inline const Colour kShirtColour = {0.70, 0.80, 0.91};
// A folded shirt seen from above: collar, placket and folded-back sleeves. (cx,cy) its
// centre, w its width.
void foldedShirt(cairo_t* cr, double cx, double cy, double w, Colour cloth);
// A tall two-door wardrobe standing on baseY. ajar: the right door stands a little open
// with a sleeve showing.
void wardrobe(cairo_t* cr, double x, double baseY, double w, double h, bool ajar,
              Colour wood = kit::pal::mahogany);
// A gilt wall mirror. fog 0..1 mists the glass; a wiped band (bandY..bandY+bandH within the
// glass, in absolute units) is cleared and shows `writing` big in the middle of it.
void mirror(cairo_t* cr, double x, double y, double w, double h, double fog, double bandY = 0,
            double bandH = 0, const std::string& writing = "");
// A marble-topped washstand with a basin and a steaming jug; top at y.
void washstand(cairo_t* cr, double x, double y, double w, double h);
// One book standing on baseY.
void book(cairo_t* cr, double x, double baseY, double w, double h, Colour c);
// A vase standing on baseY; `h` tall.
void vase(cairo_t* cr, double cx, double baseY, double h, Colour c);
// An apple sitting on baseY.
void apple(cairo_t* cr, double cx, double baseY, double r);
// A bunch of `n` flowers fanned out of a vase mouth at (cx, mouthY); heads spread over
// `spread` wide and rise `height` above the mouth.
// headR is each flower head's radius (0: sized from the spread).
void flowers(cairo_t* cr, double cx, double mouthY, int n, double spread, double height,
             Colour petal, double headR = 0);
// A small standing card (tent card) with one or two lines of text; base at baseY.
void tentCard(cairo_t* cr, double cx, double baseY, double w, double h,
              const std::vector<std::string>& lines);
// A wall sconce with a lit candle; bracket centred at (cx, cy).
void sconce(cairo_t* cr, double cx, double cy, double size);
// A grandfather clock standing on baseY, its face centre `faceR` big at the hood.
// Returns the face centre y.
double grandfatherClock(cairo_t* cr, double cx, double baseY, double w, double h, int hour,
                        int minute, bool pendulumStill);
// Text in a typewriter face (monospace), baseline at (x, y).
void typed(cairo_t* cr, const std::string& text, double x, double y, double size,
           Colour ink = kit::pal::ink);
// Text centred on (cx, cy) in the chalk hand, dusty pale.
void chalk(cairo_t* cr, const std::string& text, double cx, double cy, double size, uint64_t seed);

}  // namespace art::codepad
