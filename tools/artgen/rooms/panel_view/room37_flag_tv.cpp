// Room 37: a sitting room with an old television on a wall shelf. Its close-up shows a news
// broadcast: a red-blue-red flag with the golden emblem on its left stripe, under it the
// ticker "LIVE FROM ULAANBAATAR". The console right of the door shows a globe and asks for a
// country: Mongolia.
#include <cmath>
#include <tuple>

#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/multi_view_art.h"

namespace {

using namespace art::kit;
using namespace art::multiview;

constexpr int kRoom = 37;
const Colour kWall = rgb(0x7D6A4F);
const Colour kFlagRed = rgb(0xC4272F), kFlagBlue = rgb(0x015197), kFlagGold = rgb(0xF9CF02);

// The door stands between the television and the console; its open leaf swings left and
// stops short of the television.
constexpr double kDoorX = 106, kDoorY = 96, kDoorW = 70, kDoorH = 174;

void circlePath(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

// The emblem of the flag's left stripe, `h` tall, centred on cx with its top at y: a flame,
// the sun and the moon, then a column of triangles, bars and the two fishes between two
// upright bars.
void emblem(cairo_t* cr, double cx, double y, double h) {
  const double u = h / 100;
  Saved s(cr);
  cairo_translate(cr, cx, y);
  cairo_scale(cr, u, u);
  set(cr, kFlagGold);
  // Flame: three tongues.
  for (const auto& [dx, top, w] : {std::tuple{0.0, 0.0, 6.0}, {-7.0, 6.0, 4.5}, {7.0, 6.0, 4.5}}) {
    cairo_move_to(cr, dx, top);
    cairo_curve_to(cr, dx + w, top + 6, dx + w, 14, dx, 16);
    cairo_curve_to(cr, dx - w, 14, dx - w, top + 6, dx, top);
    cairo_fill(cr);
  }
  // Sun.
  circlePath(cr, 0, 24, 6.5);
  cairo_fill(cr);
  // Moon: a bowl under the sun.
  cairo_arc(cr, 0, 30, 10, 0, kPi);
  cairo_arc_negative(cr, 0, 30.5, 7, kPi, 0);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Upper triangle, bar, the two fishes, bar, lower triangle.
  cairo_move_to(cr, -10, 44);
  cairo_line_to(cr, 10, 44);
  cairo_line_to(cr, 0, 53);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, -10, 55, 20, 4);
  cairo_fill(cr);
  circlePath(cr, 0, 69, 8.5);
  cairo_fill(cr);
  cairo_rectangle(cr, -10, 79, 20, 4);
  cairo_fill(cr);
  cairo_move_to(cr, -10, 85);
  cairo_line_to(cr, 10, 85);
  cairo_line_to(cr, 0, 94);
  cairo_close_path(cr);
  cairo_fill(cr);
  // The two upright bars at the sides.
  cairo_rectangle(cr, -17, 44, 4.5, 50);
  cairo_rectangle(cr, 12.5, 44, 4.5, 50);
  cairo_fill(cr);
  // The fishes: a curved line through the disc, in the stripe's red.
  cairo_move_to(cr, 0, 60.5);
  cairo_curve_to(cr, 7, 64, -7, 74, 0, 77.5);
  set(cr, kFlagRed);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  circlePath(cr, -3, 66, 1.6);
  circlePath(cr, 3, 72, 1.6);
  cairo_fill(cr);
}

// The flag, w wide and w/2 tall, with its top-left corner at (x, y).
void flag(cairo_t* cr, double x, double y, double w) {
  const double h = w / 2, t = w / 3;
  cairo_rectangle(cr, x, y, t, h);
  set(cr, kFlagRed);
  cairo_fill(cr);
  cairo_rectangle(cr, x + t, y, t, h);
  set(cr, kFlagBlue);
  cairo_fill(cr);
  cairo_rectangle(cr, x + 2 * t, y, t, h);
  set(cr, kFlagRed);
  cairo_fill(cr);
  emblem(cr, x + t / 2, y + h * 0.1, h * 0.8);
}

// What the television shows, inside a screen box (x, y, w, h); `detail` adds the ticker.
void broadcast(cairo_t* cr, double x, double y, double w, double h, bool detail) {
  Saved s(cr);
  roundedRect(cr, x, y, w, h, h * 0.08);
  cairo_clip_preserve(cr);
  verticalGradient(cr, x, y, w, h, rgb(0x8FB8D8), rgb(0xD8E6EE));
  cairo_new_path(cr);
  // Steppe hills under the sky.
  cairo_move_to(cr, x, y + h * 0.72);
  cairo_curve_to(cr, x + w * 0.3, y + h * 0.62, x + w * 0.6, y + h * 0.78, x + w, y + h * 0.66);
  cairo_line_to(cr, x + w, y + h);
  cairo_line_to(cr, x, y + h);
  cairo_close_path(cr);
  set(cr, rgb(0x7FA35A));
  cairo_fill(cr);
  // The flag on its pole, waving over the hills.
  const double fw = w * 0.56, fx = x + w * 0.24, fy = y + h * 0.1;
  cairo_rectangle(cr, fx - w * 0.025, fy - h * 0.03, w * 0.02, h * 0.8);
  set(cr, pal::steel);
  cairo_fill(cr);
  flag(cr, fx, fy, fw);
  if (detail) {
    // The news ticker along the bottom.
    const double th = h * 0.16, ty = y + h - th;
    cairo_rectangle(cr, x, ty, w, th);
    set(cr, rgb(0x1C2233));
    cairo_fill(cr);
    cairo_rectangle(cr, x, ty, w * 0.2, th);
    set(cr, rgb(0xC4272F));
    cairo_fill(cr);
    centredText(cr, "LIVE", x + w * 0.1, ty + th / 2, th * 0.55, pal::white, Font::SansBold);
    useFont(cr, Font::SansBold, th * 0.5);
    const std::string t = "FROM ULAANBAATAR";
    const double tw = textWidth(cr, t);
    centredText(cr, t, x + w * 0.2 + (w * 0.8) / 2, ty + th / 2,
                std::min(th * 0.5, th * 0.5 * (w * 0.74) / tw), pal::white, Font::SansBold);
  }
  // Glass sheen.
  cairo_reset_clip(cr);
  gloss(cr, x, y, w, h, h * 0.08, 0.2);
}

// An old wooden television: cabinet (x, y, w, h), screen on the left, knobs on the right.
void television(cairo_t* cr, double x, double y, double w, double h, bool detail) {
  softShadow(cr, x, y, w, h, h * 0.08, std::max(4.0, w * 0.05), 0.45, 2, 4);
  roundedRect(cr, x, y, w, h, h * 0.08);
  fillOutline(cr, pal::walnut, darker(pal::walnut, 0.6), std::max(1.5, w * 0.008));
  woodGrain(cr, x, y, w, h, pal::walnut, seedOf("room37-tv"), false);
  const double m = h * 0.09;
  const double sw = w * 0.74, sh = h - 2 * m;
  roundedRect(cr, x + m - 2, y + m - 2, sw + 4, sh + 4, sh * 0.09);
  set(cr, rgb(0x1A1410));
  cairo_fill(cr);
  broadcast(cr, x + m, y + m, sw, sh, detail);
  // Knobs and a speaker grille.
  const double kx = x + m + sw + (w - m - sw) / 2;
  for (double v : {0.22, 0.45})
    sphere(cr, kx, y + h * v, w * 0.045, pal::brass, darker(pal::brass, 0.4));
  for (int i = 0; i < 5; ++i) {
    cairo_move_to(cr, kx - w * 0.05, y + h * (0.62 + i * 0.06));
    cairo_line_to(cr, kx + w * 0.05, y + h * (0.62 + i * 0.06));
  }
  set(cr, withAlpha(pal::black, 0.5));
  cairo_set_line_width(cr, std::max(1.0, h * 0.015));
  cairo_stroke(cr);
}

// A small globe drawn on the console's screen: the console asks for a country.
void globe(cairo_t* cr, double cx, double cy, double r) {
  circlePath(cr, cx, cy, r);
  set(cr, rgb(0x9CF2C8));
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 0.45, 1);
  circlePath(cr, 0, 0, r);
  cairo_restore(cr);
  cairo_move_to(cr, cx - r, cy);
  cairo_line_to(cr, cx + r, cy);
  cairo_move_to(cr, cx, cy - r);
  cairo_line_to(cr, cx, cy + r);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (double dy : {-0.5, 0.5}) {
    const double half = r * std::sqrt(1 - dy * dy);
    cairo_move_to(cr, cx - half, cy + dy * r);
    cairo_line_to(cr, cx + half, cy + dy * r);
  }
  cairo_stroke(cr);
}

void mainView(cairo_t* cr, bool open) {
  roomShell(cr, kWall, WallPattern::DamaskDots, FloorKind::Carpet, pal::burgundy);
  {
    ScreenCoords sc(cr);
    door(cr, kDoorX, kDoorY, kDoorW, kDoorH, DoorStyle::Panelled, open, pal::honey);
    // The television on its wall shelf, left of the door, clear of the open leaf.
    const Hit tv = leadsTo(kRoom, 0, 1);
    shelf(cr, tv.x1 + 4, tv.y1 + 90, 66, pal::walnut);
    television(cr, tv.x1 + 6, tv.y1 + 38, 64, 50, false);
    // The console that opens the panel, showing a globe.
    const Hit c = inset(runs(kRoom, 0, game::Action::OpenPanel), 6);
    panelConsole(cr, c, 0, false, "", {}, lockFor(open));
    globe(cr, (c.x1 + c.x2) / 2, c.y1 + 7 + (c.y2 - c.y1) * 0.31, (c.y2 - c.y1) * 0.22);
    // A side table with a lamp and a plant, under the console and beside it.
    table(cr, 196, 226, 64, 44, pal::walnut);
    lamp(cr, 228, 222, 44, true);
    plant(cr, 296, 272, 62);
    hangingLamp(cr, 141, 36, 40, true);
    lightGlow(cr, 141, 56, 150, pal::candle, 0.16);
  }
  roomFinish(cr);
}

// The close-up: the television filling the picture (300 x 300, drawn in its own units).
void tvCloseUp(cairo_t* cr) {
  verticalGradient(cr, 0, 0, 300, 300, darker(kWall, 0.15), darker(kWall, 0.35));
  wall(cr, 0, 0, 300, 300, darker(kWall, 0.1), WallPattern::DamaskDots);
  cairo_rectangle(cr, 0, 262, 300, 38);
  fillOutline(cr, pal::walnut, darker(pal::walnut, 0.6), 2);
  television(cr, 14, 34, 272, 214, true);
  vignette(cr, 0, 0, 300, 300, 0.4);
}

static art::Registrar registrar([] {
  art::picture(viewPath(kRoom, 0), kRoomW, kRoomH, [](cairo_t* cr) { mainView(cr, false); });
  art::picture(viewPath(kRoom, 1), 300, 300, tvCloseUp);
  art::picture(exitViewPath(kRoom), kRoomW, kRoomH, [](cairo_t* cr) { mainView(cr, true); });
});

}  // namespace
