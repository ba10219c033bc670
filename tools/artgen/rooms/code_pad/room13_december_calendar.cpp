// Room 13: a winter sitting room on a snowy morning. The wall calendar on the left is open at
// "12 DECEMBER" with the 15th ringed in red; month then day gives the code 1215.
#include <cmath>
#include <string>

#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/code_pad/code_pad_art.h"

namespace {

using namespace art::kit;
using namespace art::codepad;

const Hit kPad = padOf(13);
const Colour kRed = rgb(0xC0282A);

void calendar(cairo_t* cr, double x, double y, double w, double h) {
  // Hanging from a nail on a loop of string.
  cairo_move_to(cr, x + w * 0.3, y + 4);
  cairo_line_to(cr, x + w / 2, y - 10);
  cairo_line_to(cr, x + w * 0.7, y + 4);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  sphere(cr, x + w / 2, y - 10, 2, pal::steel, pal::iron);
  softShadow(cr, x, y, w, h, 2, 6, 0.4, 2, 4);
  cairo_rectangle(cr, x, y, w, h);
  fillOutline(cr, pal::paper, darker(pal::paper, 0.5), 1.5);
  // Binding strip with rings.
  cairo_rectangle(cr, x, y, w, 7);
  fillOutline(cr, darker(kRed, 0.2), darker(kRed, 0.6), 1.2);
  for (int i = 0; i < 5; ++i) {
    sphere(cr, x + w * (0.14 + i * 0.18), y + 3.5, 1.8, pal::steel, pal::iron);
  }
  // The month: its number big, its name under it.
  label(cr, "12", x + w / 2, y + 32, 36, kRed, darker(kRed, 0.6), Font::SansBold, 1.2);
  centredText(cr, "DECEMBER", x + w / 2, y + 62, 12.5, pal::ink, Font::SansBold);
  cairo_move_to(cr, x + 6, y + 71);
  cairo_line_to(cr, x + w - 6, y + 71);
  set(cr, withAlpha(pal::ink, 0.4));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // The days, Sunday first; the 1st falls on a Monday.
  const char* weekdays = "SMTWTFS";
  const double cw = (w - 8) / 7, gx = x + 4, gy = y + 80;
  const double rowH = (h - 92) / 5.6;
  for (int c = 0; c < 7; ++c) {
    centredText(cr, std::string(1, weekdays[c]), gx + cw * (c + 0.5), gy, 7.5,
                c == 0 ? kRed : withAlpha(pal::ink, 0.7), Font::SansBold);
  }
  for (int day = 1; day <= 31; ++day) {
    const int idx = day, r = idx / 7, c = idx % 7;
    const double cx = gx + cw * (c + 0.5), cy = gy + rowH * (r + 1.1);
    centredText(cr, std::to_string(day), cx, cy, 8, c == 0 ? kRed : pal::ink, Font::SansBold);
    if (day == 15) {
      // A red pen ring round the 15th, gone round twice as a hand does.
      auto ring = [&](double ox, double oy, double r, double sy, double a0, double a1, double lw,
                      double alpha) {
        cairo_save(cr);
        cairo_translate(cr, cx + ox, cy + oy);
        cairo_scale(cr, 1.0, sy);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, r, rad(a0), rad(a1));
        cairo_restore(cr);
        set(cr, withAlpha(kRed, alpha));
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
      };
      // Kept inside the 15th's own cell, so the 14th and 16th beside it stay clear.
      ring(0.2, 0, cw * 0.47, 0.75, -60, 300, 1.4, 1.0);
      ring(-0.2, 0.3, cw * 0.5, 0.72, -40, 260, 0.9, 0.8);
    }
  }
}

void snowyWindow(cairo_t* cr, double x, double y, double w, double h) {
  window(cr, x, y, w, h, false, pal::burgundy);
  const double f = std::max(5.0, w * 0.07);
  const double ix = x + f, iy = y + f, iw = w - 2 * f, ih = h - 2 * f;
  Saved s(cr);
  cairo_rectangle(cr, ix, iy, iw, ih);
  cairo_clip(cr);
  // Cold white sky, snow on the hills and falling flakes.
  set(cr, withAlpha(rgb(0xE8EEF4), 0.55));
  cairo_paint(cr);
  cairo_move_to(cr, ix, iy + ih);
  cairo_line_to(cr, ix, iy + ih * 0.75);
  cairo_curve_to(cr, ix + iw * 0.3, iy + ih * 0.62, ix + iw * 0.6, iy + ih * 0.8, ix + iw,
                 iy + ih * 0.68);
  cairo_line_to(cr, ix + iw, iy + ih);
  cairo_close_path(cr);
  set(cr, rgb(0xF6F8FA));
  cairo_fill(cr);
  Rng rng(seedOf("snow13"));
  for (int i = 0; i < 40; ++i) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, ix + rng.uniform() * iw, iy + rng.uniform() * ih, rng.range(0.6, 1.5), 0,
              2 * kPi);
    set(cr, withAlpha(pal::white, 0.9));
    cairo_fill(cr);
  }
  // Glazing bars again over the flakes, and snow drifted on the bottom of the panes.
  set(cr, pal::cream);
  cairo_rectangle(cr, ix + iw / 2 - 2, iy, 4, ih);
  cairo_rectangle(cr, ix, iy + ih / 2 - 2, iw, 4);
  cairo_fill(cr);
  for (double py : {iy + ih / 2 - 2, iy + ih}) {
    cairo_move_to(cr, ix, py);
    cairo_curve_to(cr, ix + iw * 0.2, py - 5, ix + iw * 0.35, py - 2, ix + iw / 2, py - 4);
    cairo_curve_to(cr, ix + iw * 0.7, py - 6, ix + iw * 0.85, py - 2, ix + iw, py - 4);
    cairo_line_to(cr, ix + iw, py);
    cairo_close_path(cr);
    set(cr, pal::white);
    cairo_fill(cr);
  }
}

void firTree(cairo_t* cr, double cx, double baseY, double h) {
  groundShadow(cr, cx, baseY, h * 0.3, 4, 0.4);
  // Pot.
  cairo_move_to(cr, cx - h * 0.16, baseY - h * 0.2);
  cairo_line_to(cr, cx + h * 0.16, baseY - h * 0.2);
  cairo_line_to(cr, cx + h * 0.12, baseY);
  cairo_line_to(cr, cx - h * 0.12, baseY);
  cairo_close_path(cr);
  fillOutline(cr, pal::brick, darker(pal::brick, 0.6), 1.4);
  // Three tiers of branches.
  for (int t = 0; t < 3; ++t) {
    const double tb = baseY - h * (0.2 + t * 0.22), tw = h * (0.36 - t * 0.08);
    const double tt = tb - h * 0.34;
    cairo_move_to(cr, cx, tt);
    cairo_curve_to(cr, cx + tw * 0.3, tt + h * 0.15, cx + tw * 0.7, tb - h * 0.05, cx + tw, tb);
    cairo_line_to(cr, cx - tw, tb);
    cairo_curve_to(cr, cx - tw * 0.7, tb - h * 0.05, cx - tw * 0.3, tt + h * 0.15, cx, tt);
    cairo_close_path(cr);
    fillOutline(cr, pal::moss, darker(pal::moss, 0.6), 1.4);
  }
  // Baubles and a star.
  const Colour bc[] = {kRed, pal::gold, pal::sky, kRed, pal::gold};
  const double bxs[] = {-0.22, 0.18, -0.06, 0.12, -0.14};
  const double bys[] = {0.26, 0.3, 0.48, 0.6, 0.64};
  for (int i = 0; i < 5; ++i) {
    sphere(cr, cx + bxs[i] * h, baseY - bys[i] * h, h * 0.03, lighter(bc[i], 0.5),
           darker(bc[i], 0.3));
  }
  cairo_move_to(cr, cx, baseY - h * 1.0);
  for (int k = 1; k < 10; ++k) {
    const double a = rad(-90 + k * 36), rr = k % 2 ? h * 0.025 : h * 0.06;
    cairo_line_to(cr, cx + std::cos(a) * rr, baseY - h * 0.94 + std::sin(a) * rr);
  }
  cairo_close_path(cr);
  fillOutline(cr, pal::gold, darker(pal::brass, 0.5), 1);
}

void view(cairo_t* cr, bool open) {
  roomShell(cr, pal::slate, WallPattern::Stripes, FloorKind::Carpet, pal::burgundy);
  const double dx = 128, dy = 100, dw = 80, dh = 170;
  {
    ScreenCoords sc(cr);
    calendar(cr, 6, 22, 110, 202);
    door(cr, dx, dy, dw, dh, DoorStyle::Panelled, open, pal::oak);
    // A holly wreath on the door.
    if (!open) {
      for (int i = 0; i < 14; ++i) {
        const double a = rad(i * 360.0 / 14);
        sphere(cr, dx + dw / 2 + std::cos(a) * 13, dy + 42 + std::sin(a) * 13, 4.5,
               lighter(pal::moss, 0.3), darker(pal::moss, 0.3));
      }
      for (int i = 0; i < 3; ++i) {
        sphere(cr, dx + dw / 2 - 3 + i * 3, dy + 56, 2, lighter(kRed, 0.4), darker(kRed, 0.2));
      }
    }
    snowyWindow(cr, 236, 14, 66, 70);
    lockIn(cr, kPad, lockFor(open));
    firTree(cr, 270, 296, 116);
  }
  {
    // Cool winter daylight from the window.
    ScreenCoords sc(cr);
    std::vector<Opening> holes;
    if (open) holes.push_back(doorOpening(dx, dy, dw, dh));
    wash(cr, rgb(0xE4ECF6), 0.25, CAIRO_OPERATOR_MULTIPLY, holes);
    lightGlow(cr, 268, 50, 140, rgb(0xF2F6FF), 0.25);
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::picture(mainViewPath(13), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, false); });
  art::picture(exitViewPath(13), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, true); });
});

}  // namespace
