// Room 47: a small office. A tray on the desk holds a screw and a power cable; the screen on
// the wall is dark. Up close, the console beside the screen has lost one screw of its hatch,
// which hangs askew. Screwed shut, its power socket waits for the cable; plugged in, the
// screen lights up and the game writes the code on it in green.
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

constexpr int kRoom = 47;
const Colour kWall = rgb(0x3F5A6E);  // slate blue
const Colour kCarpet = rgb(0x5A5660);
const Colour kCase = rgb(0x8C949A);   // the console's grey steel
const Colour kCable = rgb(0xE4E2DA);  // a white power cable

// Where the screen hangs: round the point where the code lights up.
double screenX() {
  return art::room_files::rowOf(kRoom).answerText.x;
}
double screenY() {
  return art::room_files::rowOf(kRoom).answerText.y;
}

// The wall screen, dark or powered (the digits themselves come from the game).
void monitor(cairo_t* cr, bool on) {
  const double cx = screenX(), cy = screenY(), w = 76, h = 50;
  const double x = cx - w / 2, y = cy - h / 2;
  // Wall bracket.
  cairo_rectangle(cr, cx - 6, y - 8, 12, 10);
  fillOutline(cr, pal::iron, darker(pal::iron, 0.5), 1);
  softShadow(cr, x, y, w, h, 4, 7, 0.5, 2, 4);
  roundedRect(cr, x, y, w, h, 4);
  fillOutline(cr, rgb(0x1E2024), rgb(0x0C0D0F), 1.6);
  const double sx = x + 5, sy = y + 5, sw = w - 10, sh = h - 12;
  roundedRect(cr, sx, sy, sw, sh, 2);
  if (on) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, sy + sh / 2, 4, cx, sy + sh / 2, sw * 0.7);
    addStop(g, 0, rgb(0x0E3A1A));
    addStop(g, 1, rgb(0x04140A));
    art::paint::fillWith(cr, g);
    Saved s(cr);
    roundedRect(cr, sx, sy, sw, sh, 2);
    cairo_clip(cr);
    for (double ly = sy + 1; ly < sy + sh; ly += 2.5) {
      cairo_move_to(cr, sx, ly);
      cairo_line_to(cr, sx + sw, ly);
    }
    set(cr, withAlpha(rgb(0x2AFF5A), 0.06));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  } else {
    cairo_pattern_t* g = cairo_pattern_create_linear(sx, sy, sx + sw, sy + sh);
    addStop(g, 0, rgb(0x2A3038));
    addStop(g, 1, rgb(0x101216));
    art::paint::fillWith(cr, g);
    // A faint reflection on the dead glass.
    cairo_move_to(cr, sx + 6, sy + sh);
    cairo_line_to(cr, sx + 20, sy);
    cairo_line_to(cr, sx + 30, sy);
    cairo_line_to(cr, sx + 16, sy + sh);
    cairo_close_path(cr);
    set(cr, withAlpha(pal::white, 0.06));
    cairo_fill(cr);
  }
  // Power light: red on standby, green when powered.
  sphere(cr, x + w - 8, y + h - 3.5, 1.6, on ? rgb(0xA0FFA0) : rgb(0xFF8080),
         on ? rgb(0x10A030) : rgb(0x801010));
}

// A cable stroke: a dark edge and the light sleeve.
void cableStroke(cairo_t* cr, double width) {
  set(cr, darker(kCable, 0.65));
  cairo_set_line_width(cr, width + 1.6);
  cairo_stroke_preserve(cr);
  set(cr, kCable);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// The coiled power cable with its plug.
void coiledCable(cairo_t* cr, double cx, double cy, double r) {
  for (int i = 0; i < 3; ++i) {
    ellipse(cr, cx + i * 1.6, cy - i * 1.4, r - i * 1.3, r * 0.55 - i * 0.6);
    cableStroke(cr, 2.2);
  }
  // The loose end and its plug.
  cairo_move_to(cr, cx + r - 1, cy);
  cairo_curve_to(cr, cx + r + 6, cy + 2, cx + r + 8, cy - 4, cx + r + 12, cy - 6);
  cableStroke(cr, 2.2);
  roundedRect(cr, cx + r + 10, cy - 11, 10, 8, 2);
  fillOutline(cr, kCable, darker(kCable, 0.6), 1);
  for (double py : {-9.0, -5.5}) {
    cairo_rectangle(cr, cx + r + 20, cy + py, 4, 1.4);
    set(cr, pal::gold);
    cairo_fill(cr);
  }
}

// The desk against the wall, top at y, from x0 to x1.
void desk(cairo_t* cr, double x0, double x1, double y, double legBottom) {
  groundShadow(cr, (x0 + x1) / 2, legBottom, (x1 - x0) * 0.55, 5, 0.4);
  for (double lx : {x0 + 6, x1 - 14}) {
    cairo_rectangle(cr, lx, y + 8, 8, legBottom - y - 8);
    fillOutline(cr, pal::walnut, darker(pal::walnut, 0.5), 1.2);
  }
  cairo_rectangle(cr, x0, y, x1 - x0, 8);
  fillOutline(cr, pal::oak, darker(pal::oak, 0.55), 1.4);
  woodGrain(cr, x0, y, x1 - x0, 8, pal::oak, seedOf("room47-desk"), false);
}

// A shallow tray on the desk, and in it (when full) the screw and the cable.
void tray(cairo_t* cr, double cx, double baseY, bool full) {
  cairo_move_to(cr, cx - 36, baseY - 10);
  cairo_line_to(cr, cx + 36, baseY - 10);
  cairo_line_to(cr, cx + 32, baseY);
  cairo_line_to(cr, cx - 32, baseY);
  cairo_close_path(cr);
  fillOutline(cr, pal::burgundy, darker(pal::burgundy, 0.55), 1.2);
  ellipse(cr, cx, baseY - 10, 36, 4);
  fillOutline(cr, darker(pal::burgundy, 0.35), darker(pal::burgundy, 0.6), 1);
  if (!full) return;
  lightGlow(cr, cx, baseY - 14, 36, pal::candle, 0.3);
  coiledCable(cr, cx - 16, baseY - 15, 13);
  screw(cr, cx + 22, baseY - 14, 24, -15);
}

// The console inside `r`: a steel box with a hatch carrying the power socket. Loose, the
// hatch hangs askew from its left screw and the box's right screw hole stands empty; fixed,
// both screws hold it; plugged, the cable sits in the socket and the light is green.
enum class Console { Loose, Fixed, Plugged };
struct ConsoleBox {
  double x, y, w, h;      // the box
  double hx, hy, hs;      // the hatch: top-left corner and size
  double pivotX, pivotY;  // its left screw
  double holeX, holeY;    // its right screw
  double socketX, socketY;
};
ConsoleBox consoleBox(HitRect r) {
  ConsoleBox b;
  b.x = r.x1 + 12;
  b.y = r.y1 + 8;
  b.w = b.h = 66;
  b.hs = 48;
  b.hx = b.x + (b.w - b.hs) / 2;
  b.hy = b.y + 9;
  b.pivotX = b.hx + 6;
  b.pivotY = b.hy + 6;
  b.holeX = b.hx + b.hs - 6;
  b.holeY = b.hy + 6;
  b.socketX = b.hx + b.hs / 2;
  b.socketY = b.hy + b.hs * 0.6;
  return b;
}

void console(cairo_t* cr, HitRect r, Console state) {
  const ConsoleBox b = consoleBox(r);
  softShadow(cr, b.x, b.y, b.w, b.h, 3, 7, 0.5, 2, 4);
  roundedRect(cr, b.x, b.y, b.w, b.h, 3);
  cairo_pattern_t* g = cairo_pattern_create_linear(b.x, b.y, b.x + b.w, b.y + b.h);
  addStop(g, 0, lighter(kCase, 0.2));
  addStop(g, 1, darker(kCase, 0.25));
  art::paint::fillWith(cr, g, true);
  set(cr, darker(kCase, 0.6));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  for (double u : {0.0, 1.0})
    for (double v : {0.0, 1.0})
      screwHead(cr, b.x + 4 + u * (b.w - 8), b.y + 4 + v * (b.h - 8), 1.8);
  const bool loose = state == Console::Loose;
  if (loose) {
    // The opening behind the hatch: wires and a circuit board.
    roundedRect(cr, b.hx, b.hy, b.hs, b.hs, 2);
    set(cr, rgb(0x16181C));
    cairo_fill(cr);
    roundedRect(cr, b.hx + 20, b.hy + 6, 24, 20, 2);
    fillOutline(cr, rgb(0x2E7A3A), rgb(0x12401C), 1);
    for (int i = 0; i < 3; ++i) {
      cairo_rectangle(cr, b.hx + 24 + i * 6, b.hy + 12, 3, 3);
      set(cr, rgb(0x1A1A1A));
      cairo_fill(cr);
    }
    const Colour wires[] = {rgb(0xD03030), rgb(0x3060D0), rgb(0xE0C030)};
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, b.hx + 26 + i * 6, b.hy + 26);
      cairo_curve_to(cr, b.hx + 30 + i * 5, b.hy + 38, b.hx + 14 + i * 6, b.hy + 34,
                     b.hx + 18 + i * 7, b.hy + b.hs);
      set(cr, wires[i]);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
    // The empty hole where the hatch's second screw belongs, with a glint round it.
    lightGlow(cr, b.holeX, b.holeY, 9, pal::white, 0.5);
    screwHole(cr, b.holeX, b.holeY, 2.4);
  }
  // The hatch, turned about its left screw when loose.
  Saved s(cr);
  cairo_translate(cr, b.pivotX, b.pivotY);
  if (loose) cairo_rotate(cr, rad(28));
  const double x0 = b.hx - b.pivotX, y0 = b.hy - b.pivotY, hs = b.hs;
  softShadow(cr, x0, y0, hs, hs, 3, 4, loose ? 0.55 : 0.3, loose ? 3 : 1, loose ? 5 : 2);
  roundedRect(cr, x0, y0, hs, hs, 3);
  g = cairo_pattern_create_linear(x0, y0, x0 + hs, y0 + hs);
  addStop(g, 0, lighter(kCase, 0.35));
  addStop(g, 1, darker(kCase, 0.1));
  art::paint::fillWith(cr, g, true);
  set(cr, darker(kCase, 0.6));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  screwHead(cr, 0, 0, 2.8, 30);
  const double rx = b.holeX - b.pivotX, ry = b.holeY - b.pivotY;
  if (loose)
    screwHole(cr, rx, ry, 2.2);
  else
    screwHead(cr, rx, ry, 2.8, 80);
  // The socket and its label.
  const double scx = b.socketX - b.pivotX, scy = b.socketY - b.pivotY;
  centredText(cr, "POWER", scx, y0 + 13, 7, darker(kCase, 0.7), Font::SansBold);
  circle(cr, scx, scy, 10);
  fillOutline(cr, rgb(0x2A2C30), rgb(0x0E0F11), 1.4);
  circle(cr, scx, scy, 6.5);
  set(cr, rgb(0x0A0A0C));
  cairo_fill(cr);
  for (double py : {-2.0, 2.0}) {
    cairo_rectangle(cr, scx - 3, scy + py - 0.7, 6, 1.4);
    set(cr, rgb(0x55585E));
    cairo_fill(cr);
  }
  const bool plugged = state == Console::Plugged;
  sphere(cr, x0 + hs - 7, y0 + hs - 7, 2.2, plugged ? rgb(0xA0FFA0) : rgb(0x6A6E72),
         plugged ? rgb(0x10A030) : rgb(0x2A2C30));
  if (plugged) {
    roundedRect(cr, scx - 6, scy - 6, 12, 12, 3);
    fillOutline(cr, kCable, darker(kCable, 0.6), 1.2);
  }
}

// The cable from the console's socket down and over to the bottom of the screen.
void cableToScreen(cairo_t* cr, HitRect r) {
  const ConsoleBox b = consoleBox(r);
  cairo_move_to(cr, b.socketX, b.socketY + 6);
  cairo_curve_to(cr, b.socketX, b.socketY + 60, screenX() - 10, screenY() + 70, screenX() - 4,
                 screenY() + 25);
  cableStroke(cr, 2.6);
}

// The whole office, as one picture for every view: the lock on the left, the door, the
// console beside the screen over the desk. The views after the main view show the same room
// as the player changes it (the code's text, written by the game over the screen, stays put).
// The door stands clear of the console, between it and the lock.
void room(cairo_t* cr, Console state, bool trayFull, bool open) {
  roomShell(cr, kWall, WallPattern::Stripes, FloorKind::Carpet, kCarpet);
  {
    ScreenCoords sc(cr);
    hangingLamp(cr, 160, 30, 40, true);
    lightGlow(cr, 160, 56, 160, pal::candle, 0.2);
    lockIn(cr, padSpot(kRoom), lockFor(open), 40);
    door(cr, 68, 92, 58, 178, DoorStyle::Panelled, open, pal::oak);
    const HitRect c = spot(kRoom, 1, "screw");
    // The desk under the screen, the tray with the screw and the cable on it.
    const HitRect d = spot(kRoom, 0);
    desk(cr, d.x1 + 8, d.x2 + 6, d.y1 + 52, d.y2 + 24);
    tray(cr, d.x1 + 66, d.y1 + 52, trayFull);
    monitor(cr, state == Console::Plugged);
    console(cr, c, state);
    if (state == Console::Plugged) {
      cableToScreen(cr, c);
      lightGlow(cr, screenX(), screenY(), 60, rgb(0x40FF70), 0.25);
    }
    plant(cr, 36, 300, 52);
    if (open) {
      // The code the game wrote over the screen, as the player last saw it.
      const game::AnswerText& t = art::room_files::rowOf(kRoom).answerText;
      centredText(cr, t.text, t.x, t.y, t.size, rgb(0x40FF50), Font::Sans);
      art::declareSolvedArea(cr, {t.x - 34, t.y - 20, 68, 40});
    }
  }
  roomFinish(cr);
}

// The console as view `v` shows it.
Console stateOf(int v) {
  return v <= 1 ? Console::Loose : v == 2 ? Console::Fixed : Console::Plugged;
}

void screwItem(cairo_t* cr) {
  itemBackdrop(cr);
  screw(cr, 20, 20, 32, -35);
}

void cableItem(cairo_t* cr) {
  itemBackdrop(cr);
  coiledCable(cr, 16, 24, 11);
}

static art::Registrar registrar([] {
  art::picture(viewPath(kRoom, 0), kRoomW, kRoomH,
               [](cairo_t* cr) { room(cr, Console::Loose, true, false); });
  // The screw and the cable are in the bar from the second view on.
  for (int v = 1; v <= 3; ++v) {
    const Console state = stateOf(v);
    art::picture(viewPath(kRoom, v), kRoomW, kRoomH,
                 [state](cairo_t* cr) { room(cr, state, false, false); });
  }
  // The door opens on the last view: the console powered, the screen showing the code.
  art::picture(exitViewPath(kRoom), kRoomW, kRoomH,
               [](cairo_t* cr) { room(cr, stateOf(exitFrom(kRoom)), false, true); });
  art::picture(itemPath(kRoom, "screw"), 40, 40, screwItem);
  art::picture(itemPath(kRoom, "cable"), 40, 40, cableItem);
});

}  // namespace
