// Room 3: a brick workshop. The open toolbox on the floor holds a claw hammer; a niche in the
// right wall is boarded up. With the hammer the boards come off (the third view) and the niche
// shows three shapes in a row: a blue triangle, a green circle, a red square. The console on
// the left wall has three empty square frames: the same shapes, left to right, open the door.
#include <cmath>

#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/multi_view_art.h"

namespace {

using namespace art::kit;
using namespace art::multiview;

constexpr int kRoom = 3;
const Colour kWall = rgb(0x8A5A44);
constexpr double kFloorTop = 232;
// The door stands between the toolbox and the niche; its open leaf swings to the left and
// stops short of the toolbox.
constexpr double kDoorX = 152, kDoorY = 62, kDoorW = 74, kDoorH = kFloorTop - kDoorY;

// The colours of the panel's own shapes.
const Colour kRed = rgb(0xE62E29), kGreen = rgb(0x33C74D), kBlue = rgb(0x386BF2);
const Colour kToolbox = rgb(0xB8352B);

// A claw hammer: head centred at (hx, hy), the handle running `length` along `angle`.
void hammer(cairo_t* cr, double hx, double hy, double length, double angleDeg) {
  Saved s(cr);
  cairo_translate(cr, hx, hy);
  cairo_rotate(cr, angleDeg * kPi / 180);
  const double u = length / 40;  // the shapes below are drawn for a 40-long hammer
  cairo_scale(cr, u, u);
  // Handle.
  roundedRect(cr, -2.4, 2, 4.8, 38, 2.2);
  cairo_pattern_t* g = cairo_pattern_create_linear(-2.4, 0, 2.4, 0);
  addStop(g, 0, lighter(pal::honey, 0.2));
  addStop(g, 1, darker(pal::honey, 0.25));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set(cr, darker(pal::honey, 0.65));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  roundedRect(cr, -2.8, 26, 5.6, 13, 2.4);
  fillOutline(cr, rgb(0x2B2B2E), rgb(0x111111), 0.8);
  // Head: the striking face on the left, the split claw curling to the right.
  cairo_move_to(cr, -13, -4);
  cairo_line_to(cr, 4, -4);
  cairo_curve_to(cr, 9, -4, 13, -7, 15, -11);
  cairo_line_to(cr, 16.5, -8);
  cairo_curve_to(cr, 14, -2, 10, 3, 4, 3.5);
  cairo_line_to(cr, -13, 3.5);
  cairo_close_path(cr);
  cairo_pattern_t* m = cairo_pattern_create_linear(0, -4, 0, 3.5);
  addStop(m, 0, lighter(pal::steel, 0.35));
  addStop(m, 1, darker(pal::steel, 0.3));
  cairo_set_source(cr, m);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(m);
  set(cr, pal::iron);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  roundedRect(cr, -15, -5.5, 4, 10.5, 1);
  fillOutline(cr, lighter(pal::steel, 0.1), pal::iron, 1);
}

// The open toolbox standing on the floor, with the hammer in it or not.
void toolbox(cairo_t* cr, bool withHammer) {
  const double x = 58, y = 204, w = 60, h = 32;
  groundShadow(cr, x + w / 2, y + h, w * 0.6, 5, 0.5);
  // The lid, swung back.
  cairo_move_to(cr, x + 2, y);
  cairo_line_to(cr, x + w - 2, y);
  cairo_line_to(cr, x + w - 6, y - 14);
  cairo_line_to(cr, x + 6, y - 14);
  cairo_close_path(cr);
  fillOutline(cr, darker(kToolbox, 0.2), darker(kToolbox, 0.6), 1.4);
  // The dark inside.
  cairo_rectangle(cr, x + 3, y - 2, w - 6, 8);
  set(cr, rgb(0x24140F));
  cairo_fill(cr);
  if (withHammer) hammer(cr, x + 18, y - 12, 40, -55);
  // The box's front, with its latch and handle brackets.
  roundedRect(cr, x, y + 3, w, h - 3, 3);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  addStop(g, 0, lighter(kToolbox, 0.15));
  addStop(g, 1, darker(kToolbox, 0.2));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set(cr, darker(kToolbox, 0.6));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_rectangle(cr, x, y + 12, w, 3);
  set(cr, withAlpha(darker(kToolbox, 0.5), 0.6));
  cairo_fill(cr);
  roundedRect(cr, x + w / 2 - 5, y + 6, 10, 8, 1.5);
  fillOutline(cr, pal::steel, pal::iron, 1);
}

// Shape `i` of the answer, left to right (a blue triangle, a green circle, a red square),
// `side` across, centred at (cx, cy).
void shape(cairo_t* cr, int i, double cx, double cy, double side) {
  const double lw = std::max(0.8, side * 0.07);
  if (i == 0) {
    cairo_move_to(cr, cx, cy - side / 2);
    cairo_line_to(cr, cx + side / 2, cy + side / 2);
    cairo_line_to(cr, cx - side / 2, cy + side / 2);
    cairo_close_path(cr);
    fillOutline(cr, kBlue, darker(kBlue, 0.55), lw);
  } else if (i == 1) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, side / 2, 0, 2 * kPi);
    fillOutline(cr, kGreen, darker(kGreen, 0.55), lw);
  } else {
    cairo_rectangle(cr, cx - side / 2, cy - side / 2, side, side);
    fillOutline(cr, kRed, darker(kRed, 0.55), lw);
  }
}

// The niche in the right wall: boarded up, or open with its three shapes.
void niche(cairo_t* cr, bool boarded) {
  const Hit r = inset(leadsTo(kRoom, 1, 2), 6);
  const double x = r.x1, y = r.y1, w = r.x2 - r.x1, h = r.y2 - r.y1;
  // Stone surround and the dark recess.
  roundedRect(cr, x - 3, y - 3, w + 6, h + 6, 3);
  fillOutline(cr, pal::stone, darker(pal::stone, 0.55), 1.6);
  cairo_rectangle(cr, x + 3, y + 3, w - 6, h - 6);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  addStop(g, 0, rgb(0x160D09));
  addStop(g, 1, rgb(0x3A251A));
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  if (!boarded) {
    // The three shapes on a little shelf, left to right.
    const double side = 20, base = y + h * 0.62, cx = x + w / 2;
    cairo_rectangle(cr, x + 3, base + 2, w - 6, 4);
    fillOutline(cr, pal::oak, darker(pal::oak, 0.6), 1);
    lightGlow(cr, cx, base - 10, w * 0.55, pal::candle, 0.3);
    const double step = 24;
    // Each colour is its own shape, as on the console's answer: no colour vision needed.
    const game::ColourCue signs[3] = {game::ColourCue::Triangle, game::ColourCue::Circle,
                                      game::ColourCue::Square};
    for (int i = 0; i < 3; ++i) {
      const double sx = cx + (i - 1) * step, sy = base - side / 2;
      shape(cr, i, sx, sy, side);
      art::declareShapedColour(cr, "niche", {sx - 2, sy + side * 0.2, 4, 3}, signs[i],
                               {sx - side / 2, sy - side / 2, side, side});
    }
    return;
  }
  // Three planks nailed across, a little askew.
  const double angles[] = {-4, 3, -2};
  for (int i = 0; i < 3; ++i) {
    Saved s(cr);
    cairo_translate(cr, x + w / 2, y + h * (0.2 + 0.3 * i));
    cairo_rotate(cr, angles[i] * kPi / 180);
    const double pw = w + 6, ph = 17;
    softShadow(cr, -pw / 2, -ph / 2, pw, ph, 1, 4, 0.45, 1, 3);
    cairo_rectangle(cr, -pw / 2, -ph / 2, pw, ph);
    fillOutline(cr, pal::honey, darker(pal::honey, 0.6), 1.4);
    woodGrain(cr, -pw / 2, -ph / 2, pw, ph, pal::honey, seedOf("room3-plank") + i, false);
    for (double nx : {-pw / 2 + 5, pw / 2 - 5}) sphere(cr, nx, 0, 1.8, pal::steel, pal::iron);
  }
}

// The boards pulled off, lying on the floor under the niche.
void looseBoards(cairo_t* cr) {
  for (int i = 0; i < 3; ++i) {
    const double y = 238 + i * 5, x = 222 + i * 6;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 90, y - 4 + i * 3);
    cairo_line_to(cr, x + 92, y + 5 + i * 3);
    cairo_line_to(cr, x + 2, y + 9);
    cairo_close_path(cr);
    fillOutline(cr, darker(pal::honey, 0.05 * i), darker(pal::honey, 0.6), 1.3);
  }
}

// view 0: the main view (hammer in the toolbox), 1: the hammer taken, 2: the boards off.
void view(cairo_t* cr, int which, bool open) {
  roomShell(cr, kWall, WallPattern::Bricks, FloorKind::Planks, pal::oak, roomY(kFloorTop));
  {
    ScreenCoords sc(cr);
    rug(cr, 190, 292, 86, 16, pal::mustard);
    hangingLamp(cr, 189, 28, 40, true);
    lightGlow(cr, 189, 50, 150, pal::candle, 0.18);
    door(cr, kDoorX, kDoorY, kDoorW, kDoorH, DoorStyle::Plank, open, pal::oak);
    const Hit console = inset(runs(kRoom, 0, game::Action::OpenPanel), 6);
    if (open) {
      // Solved, its frames hold the niche's shapes and its lamp turns green.
      panelConsole(
          cr, console, 3, false, "",
          [cr](int i, double fx, double fy, double side) {
            shape(cr, i, fx + side / 2, fy + side / 2, side * 0.7);
          },
          Lock::Open);
      art::declareSolvedArea(
          cr, {console.x1, console.y1, console.x2 - console.x1, console.y2 - console.y1});
    } else {
      panelConsole(cr, console, 3, false);
    }
    toolbox(cr, which == 0);
    niche(cr, which != 2);
    barrel(cr, 286, 238, 44, 58, pal::oak);
    if (which == 2) looseBoards(cr);
  }
  roomFinish(cr);
}

void hammerItem(cairo_t* cr) {
  const Colour leather = rgb(0x6B3F26);
  verticalGradient(cr, 0, 0, 40, 40, darker(leather, 0.5), darker(leather, 0.3));
  hammer(cr, 17, 11, 24, -38);
}

static art::Registrar registrar([] {
  for (int v = 0; v < 3; ++v)
    art::picture(viewPath(kRoom, v), kRoomW, kRoomH, [v](cairo_t* cr) { view(cr, v, false); });
  // The door opens on the room as the player left it: boards off, hammer used, the console's
  // frames showing the shapes.
  art::picture(exitViewPath(kRoom), kRoomW, kRoomH,
               [](cairo_t* cr) { view(cr, exitFrom(kRoom), true); });
  art::picture(itemPath(kRoom, 0), 40, 40, hammerItem);
});

}  // namespace
