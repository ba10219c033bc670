// Room 43: a riveted steel workshop. A screw lies in a tray on the workbench. Beside the code
// lock a magnifier on a jointed arm hangs loose: its joint has lost its screw. Fixed, the arm
// holds the lens over a tiny brass plate, and through the lens the plate reads 8, next to a
// little engraved keypad. Code: 8.
#include <cmath>

#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/item_chain/item_chain_art.h"

namespace {

using namespace art::kit;
using namespace art::itemchain;
using art::paint::circle;
using art::paint::kPi;
using art::paint::rad;

constexpr int kRoom = 43;
const Colour kSteel = rgb(0x6E7A82);
const Colour kFloor = rgb(0x4E4B48);
const Colour kLens = rgb(0xB8D8E8);

// A pipe run along the wall from (x0, y) to (x1, y), with a flange.
void pipe(cairo_t* cr, double x0, double x1, double y, double r) {
  cairo_rectangle(cr, x0, y - r, x1 - x0, 2 * r);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y - r, 0, y + r);
  addStop(g, 0, lighter(pal::copper, 0.3));
  addStop(g, 0.5, pal::copper);
  addStop(g, 1, darker(pal::copper, 0.45));
  art::paint::fillWith(cr, g, true);
  set(cr, darker(pal::copper, 0.6));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// A pipe running down the wall at x from y0 to y1, with its clamps.
void verticalPipe(cairo_t* cr, double x, double y0, double y1, double r) {
  cairo_rectangle(cr, x - r, y0, 2 * r, y1 - y0);
  cairo_pattern_t* g = cairo_pattern_create_linear(x - r, 0, x + r, 0);
  addStop(g, 0, lighter(pal::copper, 0.3));
  addStop(g, 0.5, pal::copper);
  addStop(g, 1, darker(pal::copper, 0.45));
  art::paint::fillWith(cr, g, true);
  set(cr, darker(pal::copper, 0.6));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  for (double t : {0.3, 0.8}) {
    cairo_rectangle(cr, x - r - 4, y0 + (y1 - y0) * t, 2 * r + 8, 6);
    fillOutline(cr, pal::iron, darker(pal::iron, 0.5), 1);
  }
}

// A caged bulb on the wall.
void cageLamp(cairo_t* cr, double cx, double cy) {
  lightGlow(cr, cx, cy, 80, pal::candle, 0.4);
  roundedRect(cr, cx - 8, cy - 14, 16, 6, 2);
  fillOutline(cr, pal::iron, darker(pal::iron, 0.5), 1.2);
  ellipse(cr, cx, cy, 7, 9);
  radialFill(cr, cx - 2, cy - 2, 9, pal::paper, pal::candle);
  for (double dx : {-6.0, 0.0, 6.0}) {
    cairo_move_to(cr, cx + dx, cy - 9);
    cairo_curve_to(cr, cx + dx * 1.5, cy, cx + dx * 1.5, cy + 6, cx + dx, cy + 10);
  }
  set(cr, pal::iron);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// The brass lens in its ring, centred on (cx, cy); glare hides what lies behind it.
void lens(cairo_t* cr, double cx, double cy, double r) {
  circle(cr, cx, cy, r);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
  addStop(g, 0, withAlpha(pal::white, 0.95));
  addStop(g, 0.5, withAlpha(lighter(kLens, 0.3), 0.9));
  addStop(g, 1, withAlpha(kLens, 0.85));
  art::paint::fillWith(cr, g);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r * 0.7, rad(200), rad(260));
  set(cr, withAlpha(pal::white, 0.9));
  cairo_set_line_width(cr, r * 0.12);
  cairo_stroke(cr);
  circle(cr, cx, cy, r);
  set(cr, darker(pal::brass, 0.6));
  cairo_set_line_width(cr, r * 0.26 + 1.5);
  cairo_stroke(cr);
  circle(cr, cx, cy, r);
  set(cr, pal::brass);
  cairo_set_line_width(cr, r * 0.2);
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, rad(190), rad(280));
  set(cr, withAlpha(lighter(pal::gold, 0.5), 0.9));
  cairo_set_line_width(cr, r * 0.06);
  cairo_stroke(cr);
}

// A straight steel arm from a to b.
void arm(cairo_t* cr, double ax, double ay, double bx, double by) {
  cairo_move_to(cr, ax, ay);
  cairo_line_to(cr, bx, by);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set(cr, darker(pal::iron, 0.4));
  cairo_set_line_width(cr, 6.5);
  cairo_stroke_preserve(cr);
  set(cr, lighter(pal::steel, 0.25));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// The small brass plate; its engraving is far too fine to read by eye.
void tinyPlate(cairo_t* cr, double x, double y, double w, double h) {
  softShadow(cr, x, y, w, h, 2, 3, 0.4, 1, 2);
  panel(cr, x, y, w, h, 2, pal::brass, 1.2);
  for (double u : {0.12, 0.88})
    sphere(cr, x + w * u, y + h * 0.5, 1.3, pal::gold, darker(pal::brass, 0.5));
  Rng rng(seedOf("room43-fine"));
  for (int i = 0; i < 7; ++i) {
    cairo_move_to(cr, x + w * 0.3 + rng.range(0, w * 0.38), y + h * 0.3 + rng.range(0, h * 0.4));
    cairo_rel_line_to(cr, rng.range(-1.5, 1.5), rng.range(-1.2, 1.2));
  }
  set(cr, withAlpha(darker(pal::brass, 0.55), 0.7));
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
}

// The magnifier inside `r`: the wall bracket, the plate, and the arm with its lens, either
// hanging loose from the empty joint or fixed with the lens over the plate.
void magnifier(cairo_t* cr, HitRect r, bool fixed) {
  const double bx = r.x1 + 14, by = r.y1 + 30;  // wall bracket
  const double jx = bx + 32, jy = by;           // the joint
  const double px = r.x1 + 58, py = r.y1 + 32, pw = 40, ph = 26;
  tinyPlate(cr, px, py, pw, ph);
  roundedRect(cr, bx - 7, by - 10, 12, 20, 2);
  fillOutline(cr, pal::iron, darker(pal::iron, 0.5), 1.2);
  screwHead(cr, bx - 1, by - 5, 1.8);
  screwHead(cr, bx - 1, by + 5, 1.8);
  arm(cr, bx, by, jx, jy);
  if (fixed) {
    const double lx = px + pw / 2, ly = py + ph / 2;
    arm(cr, jx, jy, lx - 20, ly - 2);
    circle(cr, jx, jy, 7);
    fillOutline(cr, lighter(pal::steel, 0.15), darker(pal::iron, 0.4), 1.2);
    screwHead(cr, jx, jy, 4.2, 40);
    // The lens casts a bright spot on the plate.
    lightGlow(cr, lx, ly, 32, pal::white, 0.4);
    lens(cr, lx, ly, 22);
  } else {
    // The arm has slipped down at the joint; the hole where its screw belongs is empty.
    const double lx = jx - 12, ly = r.y2 - 26;
    arm(cr, jx, jy + 5, lx + 3, ly - 19);
    circle(cr, jx, jy, 7);
    fillOutline(cr, lighter(pal::steel, 0.15), darker(pal::iron, 0.4), 1.2);
    screwHole(cr, jx, jy, 3.4);
    lens(cr, lx, ly, 19);
  }
}

// A steel workbench against the wall, top at y.
void workbench(cairo_t* cr, double x0, double x1, double y) {
  groundShadow(cr, (x0 + x1) / 2, y + 54, (x1 - x0) * 0.55, 5, 0.45);
  for (double lx : {x0 + 6, x1 - 12}) {
    cairo_rectangle(cr, lx, y + 6, 6, 48);
    fillOutline(cr, pal::iron, darker(pal::iron, 0.5), 1.2);
  }
  cairo_rectangle(cr, x0 + 6, y + 36, x1 - x0 - 12, 4);
  fillOutline(cr, pal::iron, darker(pal::iron, 0.5), 1);
  cairo_rectangle(cr, x0, y, x1 - x0, 8);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + 8);
  addStop(g, 0, lighter(pal::steel, 0.35));
  addStop(g, 1, darker(pal::steel, 0.3));
  art::paint::fillWith(cr, g, true);
  set(cr, darker(pal::iron, 0.5));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

// A shallow parts tray standing on baseY, with the screw in it or empty.
void screwTray(cairo_t* cr, double cx, double baseY, bool withScrew) {
  cairo_move_to(cr, cx - 22, baseY - 8);
  cairo_line_to(cr, cx + 22, baseY - 8);
  cairo_line_to(cr, cx + 19, baseY);
  cairo_line_to(cr, cx - 19, baseY);
  cairo_close_path(cr);
  fillOutline(cr, pal::rust, darker(pal::rust, 0.55), 1.2);
  ellipse(cr, cx, baseY - 8, 22, 3);
  fillOutline(cr, darker(pal::rust, 0.35), darker(pal::rust, 0.6), 1);
  lightGlow(cr, cx, baseY - 10, 16, pal::white, 0.3);
  if (withScrew) screw(cr, cx + 1, baseY - 11, 26, -12);
}

void steelWall(cairo_t* cr, double floorY, double plateW, double plateH) {
  steelPlates(cr, -32, -44, 384, floorY + 44, kSteel, plateW, plateH, seedOf("room43-wall"));
  cairo_rectangle(cr, -32, floorY - 8, 384, 8);
  fillOutline(cr, darker(kSteel, 0.45), darker(kSteel, 0.7), 1);
  // Yellow and black warning stripes along the floor edge.
  Saved s(cr);
  cairo_rectangle(cr, -32, floorY, 384, 5);
  cairo_clip(cr);
  set(cr, pal::mustard);
  cairo_paint(cr);
  for (double sx = -40; sx < 360; sx += 12) {
    cairo_move_to(cr, sx, floorY + 5);
    cairo_line_to(cr, sx + 6, floorY + 5);
    cairo_line_to(cr, sx + 11, floorY);
    cairo_line_to(cr, sx + 5, floorY);
    cairo_close_path(cr);
  }
  set(cr, rgb(0x222222));
  cairo_fill(cr);
}

// The close views are the wide view seen nearer, about the lock, which so keeps its tap
// rectangle in every view.
constexpr Zoom kNear{100, 145, 1.4};

// How the player has left the room.
struct State {
  bool screwTaken = false, fixed = false, open = false;
};

// The whole room: the lock wall with the magnifier beside the lock, the door, the bench.
void room(cairo_t* cr, const State& s) {
  roomShell(cr, kSteel, WallPattern::Plain, FloorKind::Tiles, kFloor);
  ScreenCoords sc(cr);
  steelWall(cr, 270, 64, 56);
  pipe(cr, -32, 352, 14, 5);
  cageLamp(cr, 205, 72);
  door(cr, 170, 95, 70, 175, DoorStyle::Iron, s.open, pal::steel);
  // Small enough that the close views, nearer, still hold it inside the same rectangle.
  lockIn(cr, padSpot(kRoom), lockFor(s.open), 30);
  // The pipe that runs down beside the lock.
  verticalPipe(cr, 133, -44, 262, 4);
  // The magnifier and its plate, drawn at the size the close views' lens spot wants.
  const HitRect lensSpot = spot(kRoom, 1, "screw");
  {
    Saved near(cr);
    kNear.fromClose(cr);
    magnifier(cr, lensSpot, s.fixed);
  }
  // The workbench with the parts tray: the screw is in plain sight.
  const HitRect bench = spot(kRoom, 0);
  workbench(cr, bench.x1 + 40, bench.x2 + 4, bench.y1 + 22);
  screwTray(cr, bench.x1 + 72, bench.y1 + 22, !s.screwTaken);
  if (s.open) {
    // Solved: the screw is in the magnifier's joint and the lens hangs over the plate.
    const HitRect m = kNear.toWide(lensSpot);
    art::declareSolvedArea(cr, {m.x1, m.y1, m.x2 - m.x1, m.y2 - m.y1});
    art::declareSolvedArea(cr, {bench.x1 + 44, bench.y1, 56, 24});
  }
}

void mainView(cairo_t* cr, bool open) {
  room(cr, {false, false, open});
  roomFinish(cr);
}

// The wall by the lock, nearer: the lock, the door's frame and the magnifier.
void lockWall(cairo_t* cr, bool fixed) {
  {
    Saved s(cr);
    kNear.apply(cr);
    room(cr, {true, fixed, false});
  }
  roomFinish(cr);
}

// Through the lens: the brass plate filling the view, engraved with a keypad and an 8.
void zoomIn(cairo_t* cr) {
  {
    ScreenCoords sc(cr);
    cairo_rectangle(cr, -32, -44, 384, 402);
    set(cr, rgb(0x1A1C1E));
    cairo_fill(cr);
    const double cx = 160, cy = 172, r = 146;
    {
      Saved s(cr);
      circle(cr, cx, cy, r);
      cairo_clip(cr);
      cairo_rectangle(cr, -32, -44, 384, 402);
      cairo_pattern_t* g = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
      addStop(g, 0, lighter(pal::brass, 0.35));
      addStop(g, 0.6, pal::brass);
      addStop(g, 1, darker(pal::brass, 0.3));
      art::paint::fillWith(cr, g);
      Rng rng(seedOf("room43-brushed"));
      for (int i = 0; i < 90; ++i) {
        const double sy = rng.range(cy - r, cy + r);
        cairo_move_to(cr, cx - r, sy);
        cairo_line_to(cr, cx + r, sy + rng.range(-2, 2));
      }
      set(cr, withAlpha(pal::white, 0.06));
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      // The plate's rivets, big under the glass.
      for (double sx : {cx - 120, cx + 120})
        sphere(cr, sx, cy, 11, lighter(pal::gold, 0.4), darker(pal::brass, 0.5));
      // An engraved keypad: this number belongs to the lock.
      const double kx = cx - 30, ky = 40, kw = 60, kh = 44;
      roundedRect(cr, kx, ky, kw, kh, 5);
      set(cr, darker(pal::brass, 0.55));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
          roundedRect(cr, kx + 9 + col * 15, ky + 10 + row * 15, 11, 10, 2);
          set(cr, darker(pal::brass, 0.55));
          cairo_fill(cr);
        }
      // The engraved 8: a lit lower edge and a dark cut.
      useFont(cr, Font::SerifBold, 160);
      const double tw = textWidth(cr, "8");
      cairo_move_to(cr, cx - tw / 2 + 2, 272 + 2);
      cairo_text_path(cr, "8");
      set(cr, withAlpha(lighter(pal::gold, 0.6), 0.8));
      cairo_fill(cr);
      cairo_move_to(cr, cx - tw / 2, 272);
      cairo_text_path(cr, "8");
      set(cr, darker(pal::brass, 0.6));
      cairo_fill(cr);
      // The curve of the glass.
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy, r * 0.86, rad(200), rad(250));
      set(cr, withAlpha(pal::white, 0.35));
      cairo_set_line_width(cr, 10);
      cairo_stroke(cr);
      vignette(cr, cx - r, cy - r, 2 * r, 2 * r, 0.5);
    }
    circle(cr, cx, cy, r);
    set(cr, darker(pal::brass, 0.65));
    cairo_set_line_width(cr, 20);
    cairo_stroke(cr);
    circle(cr, cx, cy, r);
    set(cr, pal::brass);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r + 3, rad(190), rad(290));
    set(cr, withAlpha(lighter(pal::gold, 0.5), 0.8));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  roomFinish(cr);
}

void screwItem(cairo_t* cr) {
  itemBackdrop(cr);
  screw(cr, 20, 20, 32, -35);
}

static art::Registrar registrar([] {
  art::picture(viewPath(kRoom, 0), kRoomW, kRoomH, [](cairo_t* cr) { mainView(cr, false); });
  art::picture(viewPath(kRoom, 1), kRoomW, kRoomH, [](cairo_t* cr) { lockWall(cr, false); });
  art::picture(viewPath(kRoom, 2), kRoomW, kRoomH, [](cairo_t* cr) { lockWall(cr, true); });
  art::picture(viewPath(kRoom, 3), kRoomW, kRoomH, zoomIn);
  art::picture(exitViewPath(kRoom), kRoomW, kRoomH, [](cairo_t* cr) {
    room(cr, {true, true, true});
    roomFinish(cr);
  });
  art::picture(itemPath(kRoom, "screw"), 40, 40, screwItem);
});

}  // namespace
