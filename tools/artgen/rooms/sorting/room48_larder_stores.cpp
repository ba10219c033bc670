// Room 48: a whitewashed larder with three stores: a small straw basket signed FRUIT (Left), a
// tall bread cupboard signed BREAD (Middle) and a wide vegetable crate signed VEG (Right), each
// sign showing two things of its kind and each store holding some of them. The items are an
// apple and a banana (Left), a carrot (Right) and a loaf (Middle). The door stands in the
// right-hand corner, clear of the shelf the items land on.
#include <cmath>

#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/sorting/sorting_art.h"

namespace {

using namespace art::kit;
using namespace art::sorting;

// The registration, the zones and the shelf height are all looked up by this one number, so they
// stay in step if it changes.
constexpr int kRoom = 48;

// Outline width grows with the drawing but stops shrinking at 0.9, so small pictures keep a
// visible edge. A 44-unit banana gets 1.54, while a 20-unit onion would get 0.7 and is raised to
// 0.9.
double lineFor(double s) {
  return std::max(0.9, s * 0.035);
}

// ------------------------------------------------------------------ food
// Each draws centred on (cx, cy), about s across.

void leafAt(cairo_t* cr, double x, double y, double len, double angleDeg) {
  // The leaf is drawn along the local x axis from the origin, so moving first and turning second
  // pins its stalk end at (x, y). Cairo's y runs downwards, so a negative angle lifts the tip: the
  // apple's -30 points up and to the right.
  Saved sv(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angleDeg * kPi / 180);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.3, -len * 0.35, len * 0.8, -len * 0.3, len, 0);
  cairo_curve_to(cr, len * 0.7, len * 0.25, len * 0.3, len * 0.25, 0, 0);
  cairo_close_path(cr);
  fillOutline(cr, pal::leaf, darker(pal::leaf, 0.6), std::max(0.7, len * 0.06));
}

void apple(cairo_t* cr, double cx, double cy, double s) {
  // The stalk rises 1.3r, about 0.55s, above the centre while the body ends about 0.39s below it,
  // so the picture is top-heavy. That is why the apple item is centred at y 27: with s 40 it spans
  // roughly 5 to 43.
  const double r = s * 0.42;
  cairo_move_to(cr, cx, cy - r * 0.7);
  cairo_curve_to(cr, cx + r * 0.5, cy - r * 1.1, cx + r * 1.15, cy - r * 0.8, cx + r * 1.05,
                 cy + r * 0.05);
  cairo_curve_to(cr, cx + r * 0.95, cy + r * 0.8, cx + r * 0.45, cy + r * 1.05, cx, cy + r * 0.9);
  cairo_curve_to(cr, cx - r * 0.45, cy + r * 1.05, cx - r * 0.95, cy + r * 0.8, cx - r * 1.05,
                 cy + r * 0.05);
  cairo_curve_to(cr, cx - r * 1.15, cy - r * 0.8, cx - r * 0.5, cy - r * 1.1, cx, cy - r * 0.7);
  cairo_close_path(cr);
  cairo_pattern_t* g =
      cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.3, r * 0.1, cx, cy, r * 1.2);
  addStop(g, 0, rgb(0xF06A5A));
  addStop(g, 1, rgb(0xA8201C));
  // The outline stroked next adds no path of its own, so this fill has to leave the current path
  // in place.
  art::paint::fillWith(cr, g, true);
  strokeWith(cr, pal::ink, lineFor(s));
  cairo_move_to(cr, cx, cy - r * 0.65);
  cairo_curve_to(cr, cx, cy - r * 0.95, cx + r * 0.1, cy - r * 1.15, cx + r * 0.22, cy - r * 1.3);
  strokeWith(cr, pal::walnut, std::max(1.0, s * 0.05));
  leafAt(cr, cx + r * 0.08, cy - r * 0.95, r * 0.75, -30);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx - r * 0.45, cy - r * 0.3, r * 0.16, 0, 2 * kPi);
  set(cr, withAlpha(pal::white, 0.55));
  cairo_fill(cr);
}

void pear(cairo_t* cr, double cx, double cy, double s) {
  const double r = s * 0.32;
  // Centre of the belly. The belly's foot is at by + r, 0.48s below cy, and the stalk's tip 0.5s
  // above it, so the whole pear is about s tall.
  const double by = cy + s * 0.16;
  cairo_move_to(cr, cx, cy - s * 0.38);
  cairo_curve_to(cr, cx + r * 0.5, cy - s * 0.38, cx + r * 0.45, cy - s * 0.1, cx + r * 0.75,
                 by - r * 0.5);
  cairo_curve_to(cr, cx + r * 1.2, by, cx + r * 0.9, by + r, cx, by + r);
  cairo_curve_to(cr, cx - r * 0.9, by + r, cx - r * 1.2, by, cx - r * 0.75, by - r * 0.5);
  cairo_curve_to(cr, cx - r * 0.45, cy - s * 0.1, cx - r * 0.5, cy - s * 0.38, cx, cy - s * 0.38);
  cairo_close_path(cr);
  fillOutline(cr, rgb(0xB9C94A), pal::ink, lineFor(s));
  cairo_move_to(cr, cx, cy - s * 0.37);
  cairo_line_to(cr, cx + s * 0.04, cy - s * 0.5);
  strokeWith(cr, pal::walnut, std::max(1.0, s * 0.05));
}

void grapes(cairo_t* cr, double cx, double cy, double s) {
  const double r = s * 0.11;
  // Berries per row, top to bottom. The loop below runs to a fixed 4, so its bound must change
  // along with this list.
  const int rows[] = {4, 3, 2, 1};
  double y = cy - s * 0.22;
  for (int row = 0; row < 4; ++row) {
    for (int i = 0; i < rows[row]; ++i) {
      // Centres each row on cx: four berries sit at -1.5, -0.5, 0.5 and 1.5 steps. A step of 1.7r
      // is less than a berry's width of 2r, so neighbours overlap; with s 20 the step is 3.74
      // against a width of 4.4.
      const double x = cx + (i - (rows[row] - 1) / 2.0) * r * 1.7;
      sphere(cr, x, y, r, rgb(0xA67BC8), rgb(0x4A2466));
      // Without a new sub-path, cairo_arc would draw a line from any current point to the start of
      // the circle.
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, r, 0, 2 * kPi);
      strokeWith(cr, withAlpha(pal::ink, 0.8), std::max(0.6, s * 0.02));
    }
    y += r * 1.55;
  }
  leafAt(cr, cx, cy - s * 0.34, s * 0.3, -20);
}

void banana(cairo_t* cr, double cx, double cy, double s) {
  Saved sv(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -0.35);
  // Half the length, so the fruit runs from -w to w and is s long before the tilt.
  const double w = s * 0.5;
  cairo_move_to(cr, -w, -s * 0.05);
  cairo_curve_to(cr, -w * 0.5, s * 0.36, w * 0.55, s * 0.34, w, -s * 0.12);
  cairo_curve_to(cr, w * 0.45, s * 0.02, -w * 0.45, s * 0.04, -w, -s * 0.05);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -s * 0.05, 0, s * 0.3);
  addStop(g, 0, rgb(0xF7DB5A));
  addStop(g, 1, rgb(0xD9A922));
  art::paint::fillWith(cr, g, true);
  strokeWith(cr, pal::ink, lineFor(s));
  // A ridge along the middle and the dark tips.
  cairo_move_to(cr, -w * 0.8, s * 0.02);
  cairo_curve_to(cr, -w * 0.3, s * 0.24, w * 0.4, s * 0.22, w * 0.85, -s * 0.08);
  strokeWith(cr, withAlpha(rgb(0xB08420), 0.7), std::max(0.6, s * 0.025));
  for (double tx : {-w, w}) {
    cairo_new_sub_path(cr);
    // The two ends of the outline lie at different heights, so each tip takes the y of its own
    // end; move these with the curve's end points.
    cairo_arc(cr, tx, tx < 0 ? -s * 0.05 : -s * 0.12, s * 0.045, 0, 2 * kPi);
    set(cr, rgb(0x4A3320));
    cairo_fill(cr);
  }
}

void carrot(cairo_t* cr, double cx, double cy, double s) {
  Saved sv(cr);
  cairo_translate(cr, cx, cy);
  // About 43 degrees anticlockwise: the tip points up to the right and the greens down to the
  // left. The greens reach 0.67s from the centre along this axis, which at s 46 is 31 units, or
  // only about 23 across and 21 down once tilted.
  cairo_rotate(cr, -0.75);
  const double len = s * 0.78, w = s * 0.22;
  // Greens at the top (left end).
  for (double a : {-0.5, 0.0, 0.45}) {
    // Each leaf needs its own saved state, or the shift and turn of one would add to those of the
    // next.
    Saved l(cr);
    cairo_translate(cr, -len / 2, 0);
    // Half a turn makes the leaf grow away from the root, and a fans the three apart. They are
    // drawn before the root, which then covers their bases.
    cairo_rotate(cr, kPi + a);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, s * 0.1, -s * 0.06, s * 0.2, -s * 0.05, s * 0.28, 0);
    cairo_curve_to(cr, s * 0.2, s * 0.05, s * 0.1, s * 0.06, 0, 0);
    cairo_close_path(cr);
    fillOutline(cr, pal::leaf, darker(pal::leaf, 0.6), lineFor(s) * 0.8);
  }
  cairo_move_to(cr, -len / 2, -w / 2);
  cairo_curve_to(cr, 0, -w * 0.45, len * 0.3, -w * 0.15, len / 2, 0);
  cairo_curve_to(cr, len * 0.3, w * 0.15, 0, w * 0.45, -len / 2, w / 2);
  cairo_curve_to(cr, -len / 2 - w * 0.25, w * 0.3, -len / 2 - w * 0.25, -w * 0.3, -len / 2, -w / 2);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -w / 2, 0, w / 2);
  addStop(g, 0, rgb(0xF7A046));
  addStop(g, 1, rgb(0xD0601A));
  art::paint::fillWith(cr, g, true);
  strokeWith(cr, pal::ink, lineFor(s));
  for (double t : {-0.25, 0.0, 0.2}) {
    cairo_move_to(cr, len * t, -w * 0.3);
    cairo_line_to(cr, len * t + w * 0.1, -w * 0.05);
  }
  strokeWith(cr, withAlpha(rgb(0x8A3A10), 0.7), std::max(0.6, s * 0.025));
}

void cabbage(cairo_t* cr, double cx, double cy, double s) {
  const double r = s * 0.42;
  sphere(cr, cx, cy, r, rgb(0xB8DA8A), rgb(0x4E8A3A));
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  strokeWith(cr, pal::ink, lineFor(s));
  // Leaf veins and the curled outer leaves.
  for (double a : {-2.3, -1.6, -0.9}) {
    // All veins start from one point below the centre and end on the rim at angle a, in radians.
    // With y downwards, -1.6 is almost straight up and the other two lean to either side.
    cairo_move_to(cr, cx, cy + r * 0.5);
    cairo_curve_to(cr, cx + std::cos(a) * r * 0.3, cy + std::sin(a) * r * 0.3,
                   cx + std::cos(a) * r * 0.7, cy + std::sin(a) * r * 0.8, cx + std::cos(a) * r,
                   cy + std::sin(a) * r);
  }
  strokeWith(cr, withAlpha(rgb(0xEAF5D6), 0.9), std::max(0.7, s * 0.03));
  cairo_move_to(cr, cx - r, cy);
  cairo_curve_to(cr, cx - r * 0.6, cy + r * 0.5, cx - r * 0.2, cy + r * 0.2, cx, cy + r);
  cairo_move_to(cr, cx + r, cy);
  cairo_curve_to(cr, cx + r * 0.6, cy + r * 0.5, cx + r * 0.2, cy + r * 0.2, cx, cy + r);
  strokeWith(cr, withAlpha(darker(pal::leaf, 0.5), 0.8), std::max(0.7, s * 0.03));
}

void onion(cairo_t* cr, double cx, double cy, double s) {
  const double r = s * 0.34;
  const double by = cy + s * 0.08;
  cairo_move_to(cr, cx, by - r * 1.45);
  cairo_curve_to(cr, cx + r * 0.3, by - r * 0.9, cx + r * 1.1, by - r * 0.6, cx + r, by + r * 0.1);
  cairo_curve_to(cr, cx + r * 0.9, by + r * 0.9, cx - r * 0.9, by + r * 0.9, cx - r, by + r * 0.1);
  cairo_curve_to(cr, cx - r * 1.1, by - r * 0.6, cx - r * 0.3, by - r * 0.9, cx, by - r * 1.45);
  cairo_close_path(cr);
  fillOutline(cr, rgb(0xC98A4A), pal::ink, lineFor(s));
  // The skin lines meet at the foot of the outline. The bottom curve starts and ends at 0.1r with
  // both control points at 0.9r, so its middle lies at (0.1 + 2.7 + 2.7 + 0.1) / 8 = 0.7r, where
  // these lines end. Change the two together.
  for (double k : {-0.45, 0.0, 0.45}) {
    cairo_move_to(cr, cx, by - r * 1.3);
    cairo_curve_to(cr, cx + k * r * 1.6, by - r * 0.5, cx + k * r * 1.6, by + r * 0.3, cx,
                   by + r * 0.7);
  }
  strokeWith(cr, withAlpha(rgb(0x7A4A20), 0.6), std::max(0.6, s * 0.025));
}

// A crusty bloomer loaf with slashes across its top.
void loaf(cairo_t* cr, double cx, double cy, double s) {
  // w is half the width, but h is only a unit of height: the crust rises 1.1h above cy and sinks
  // about 0.83h below it.
  const double w = s * 0.5, h = s * 0.3;
  cairo_move_to(cr, cx - w, cy + h * 0.6);
  cairo_curve_to(cr, cx - w * 1.1, cy - h * 0.4, cx - w * 0.6, cy - h * 1.1, cx, cy - h * 1.1);
  cairo_curve_to(cr, cx + w * 0.6, cy - h * 1.1, cx + w * 1.1, cy - h * 0.4, cx + w, cy + h * 0.6);
  cairo_curve_to(cr, cx + w * 0.6, cy + h * 0.9, cx - w * 0.6, cy + h * 0.9, cx - w, cy + h * 0.6);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - h * 1.1, 0, cy + h * 0.9);
  addStop(g, 0, rgb(0xE0A85A));
  addStop(g, 1, rgb(0x9A5A24));
  art::paint::fillWith(cr, g, true);
  strokeWith(cr, pal::ink, lineFor(s));
  for (double k : {-0.55, -0.1, 0.35}) {
    cairo_move_to(cr, cx + k * w, cy - h * 0.75);
    cairo_curve_to(cr, cx + (k + 0.1) * w, cy - h * 0.85, cx + (k + 0.25) * w, cy - h * 0.6,
                   cx + (k + 0.3) * w, cy - h * 0.3);
  }
  strokeWith(cr, rgb(0xF6DDA6), std::max(1.0, s * 0.05));
}

// A round cob loaf with a cross cut.
void cob(cairo_t* cr, double cx, double cy, double s) {
  const double r = s * 0.4;
  // The squash applies only while the arc is added. The path survives the restore, so the later
  // stroke has an even width instead of being flattened too.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, 0.8);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
  addStop(g, 0, rgb(0xDDA255));
  addStop(g, 1, rgb(0x8E5020));
  art::paint::fillWith(cr, g, true);
  strokeWith(cr, pal::ink, lineFor(s));
  cairo_move_to(cr, cx - r * 0.45, cy - r * 0.35);
  cairo_line_to(cr, cx + r * 0.45, cy + r * 0.1);
  cairo_move_to(cr, cx + r * 0.45, cy - r * 0.35);
  cairo_line_to(cr, cx - r * 0.45, cy + r * 0.1);
  strokeWith(cr, rgb(0xF6DDA6), std::max(1.0, s * 0.05));
}

// ------------------------------------------------------------------ signs

SignPainter signOf(const std::string& word, Colour ink,
                   const std::function<void(cairo_t*, double cx, double cy, double s)>& icons) {
  // Captured by copy because the painter outlives this call, and ink is a parameter that is gone
  // once it returns.
  return [word, ink, icons](cairo_t* cr, double w, double h) {
    // Keeps the bottom 12 units for the word and fits the pictures above it. A 60 by 40 sign gives
    // size min(30, 24) = 24 centred at y 17, so they span 5 to 29 with the word at 33. A sign must
    // be more than 16 high, or the size drops to zero or below.
    icons(cr, w / 2, (h - 12) / 2 + 3, std::min(w * 0.5, h - 16));
    centredText(cr, word, w / 2, h - 7, 9.5, ink, Font::SansBold);
  };
}

// ------------------------------------------------------------------ the room

constexpr double kFloorTop = 182;
// The height is derived so that the door's foot stays on the floor line: 182 - 40 = 142.
constexpr double kDoorX = 264, kDoorY = 40, kDoorW = 54, kDoorH = kFloorTop - kDoorY;

// The stores, each well inside its zone (screen units).
struct Box {
  double x, y, w, h;
};
// Takes mx off both sides but separate margins off top and bottom. An 80 by 120 zone with 7, 18
// and 7 gives a box of 66 by 95. Nothing is clamped, so margins larger than the zone give a
// negative size.
Box inside(Zone z, double mx, double top, double bottom) {
  return Box{z.x1 + mx, z.y1 + top, z.x2 - z.x1 - 2 * mx, z.y2 - z.y1 - top - bottom};
}

void view(cairo_t* cr, bool open) {
  // Drawn before the screen coordinates are set up, so the floor line goes through roomY here,
  // while the door below uses kFloorTop directly.
  roomShell(cr, rgb(0xE9E1D0), WallPattern::Bricks, FloorKind::Tiles, pal::stone, roomY(kFloorTop));
  {
    ScreenCoords sc(cr);
    // The window's curtains end above the cards on the shelf; the lamp hangs between the
    // curtain rod and the hatch, each wholly on screen.
    ceilingHatch(cr, 200, 124);
    window(cr, 30, 18, 56, 50, false, pal::moss);
    hangingLamp(cr, 127, 52, 40, true);
    door(cr, kDoorX, kDoorY, kDoorW, kDoorH, DoorStyle::Plank, open, pal::oak);
    restShelf(cr, restYOf(kRoom), 22, 258, pal::walnut);

    // The top margins also leave room for the heaps over the rims. The pear reaches about 6 + 11 =
    // 17 above the basket, within its 18, and a cabbage about 6 + 10 = 16 above the crate, within
    // its 36.
    const Box fruit = inside(zoneOf(kRoom, game::Bin::Left), 7, 18, 7);
    const Box bread = inside(zoneOf(kRoom, game::Bin::Middle), 8, 14, 7);
    const Box veg = inside(zoneOf(kRoom, game::Bin::Right), 10, 36, 7);
    // Some of each kind over the rims, drawn first so the stores' fronts stand before them.
    grapes(cr, fruit.x + fruit.w * 0.3, fruit.y - 5, 20);
    pear(cr, fruit.x + fruit.w * 0.68, fruit.y - 6, 22);
    cabbage(cr, veg.x + veg.w * 0.25, veg.y - 6, 24);
    onion(cr, veg.x + veg.w * 0.52, veg.y - 5, 20);
    cabbage(cr, veg.x + veg.w * 0.77, veg.y - 5, 22);
    binAt(cr, fruit.x, fruit.y, fruit.w, fruit.h, BinStyle::Basket, rgb(0xC9A05A),
          signOf("FRUIT", pal::burgundy, [](cairo_t* c, double cx, double cy, double s) {
            pear(c, cx - s * 0.3, cy, s * 0.9);
            grapes(c, cx + s * 0.32, cy, s * 0.9);
          }));
    // A cob is 0.8 of its nominal size across, so the factor 1.25 makes the picture s wide.
    binAt(cr, bread.x, bread.y, bread.w, bread.h, BinStyle::Cabinet, pal::walnut,
          signOf("BREAD", darker(pal::rust, 0.2),
                 [](cairo_t* c, double cx, double cy, double s) { cob(c, cx, cy, s * 1.25); }));
    // Loaves in the cupboard's lower compartment, under its sign.
    const double breadFloor = bread.y + bread.h - std::max(5.0, bread.w * 0.07);
    // Drawn after the cupboard, which would otherwise paint over them. At these sizes the loaf's
    // underside is about 7.4 below its centre and the cob's about 7.7, so a lift of 9 rests both
    // just above the compartment's floor.
    loaf(cr, bread.x + bread.w * 0.36, breadFloor - 9, 30);
    cob(cr, bread.x + bread.w * 0.7, breadFloor - 9, 24);
    binAt(cr, veg.x, veg.y, veg.w, veg.h, BinStyle::Crate, pal::oak,
          signOf("VEG", darker(pal::moss, 0.2), [](cairo_t* c, double cx, double cy, double s) {
            cabbage(c, cx - s * 0.32, cy, s * 0.85);
            onion(c, cx + s * 0.34, cy, s * 0.85);
          }));
  }
  roomFinish(cr);
}

// Constructed during static initialisation, which is how the room gets declared; no code here
// calls view by name.
static art::Registrar registrar([] {
  declareRoom(
      kRoom, view,
      {[](cairo_t* cr) { apple(cr, 25, 27, 40); }, [](cairo_t* cr) { banana(cr, 25, 23, 44); },
       [](cairo_t* cr) { carrot(cr, 25, 25, 46); }, [](cairo_t* cr) { loaf(cr, 25, 28, 42); }});
});

}  // namespace
