// Room 1: a bedroom lit by a hanging lamp. The wardrobe on the left stands ajar with a shirt
// sleeve showing; its close-up holds the folded shirt. The washstand mirror on the right is
// misted over; wiped with the shirt, its close-up shows a big 15 under the mist. Code: 15.
#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/code_pad/code_pad_art.h"

namespace {

using namespace art::kit;
using namespace art::codepad;

// The shirt: the sleeve in the wardrobe, the folded shirt and the briefcase item.
const Colour kShirt = {0.70, 0.80, 0.91};
using art::paint::circle;
using art::paint::fillWith;

// A folded shirt seen from above: collar, placket and folded-back sleeves. (cx,cy) its
// centre, w its width.
void foldedShirt(cairo_t* cr, double cx, double cy, double w, Colour cloth) {
  const double h = w * 0.78;
  const double x = cx - w / 2, y = cy - h / 2;
  softShadow(cr, x, y, w, h, w * 0.08, w * 0.08, 0.35, 1, 2);
  // Body.
  roundedRect(cr, x, y, w, h, w * 0.08);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  addStop(g, 0, lighter(cloth, 0.15));
  addStop(g, 1, darker(cloth, 0.12));
  fillWith(cr, g, true);
  strokeWith(cr, darker(cloth, 0.55), std::max(1.0, w * 0.025));
  // Folded-back sleeves: two diagonal bands meeting under the collar.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, cx + side * w * 0.5, y + h * 0.22);
    cairo_line_to(cr, cx + side * w * 0.06, y + h * 0.72);
    cairo_line_to(cr, cx + side * w * 0.06, y + h * 0.92);
    cairo_line_to(cr, cx + side * w * 0.5, y + h * 0.45);
    cairo_close_path(cr);
    set(cr, darker(cloth, 0.08));
    cairo_fill_preserve(cr);
    strokeWith(cr, withAlpha(darker(cloth, 0.5), 0.8), std::max(0.7, w * 0.015));
  }
  // Placket with buttons.
  cairo_rectangle(cr, cx - w * 0.05, y + h * 0.2, w * 0.1, h * 0.78);
  set(cr, lighter(cloth, 0.08));
  cairo_fill_preserve(cr);
  strokeWith(cr, withAlpha(darker(cloth, 0.45), 0.7), std::max(0.6, w * 0.012));
  for (double v : {0.34, 0.52, 0.7, 0.88}) {
    circle(cr, cx, y + h * v, std::max(0.7, w * 0.022));
    set(cr, darker(cloth, 0.4));
    cairo_fill(cr);
  }
  // Collar: two wings around a neck opening.
  cairo_move_to(cr, cx - w * 0.26, y + h * 0.02);
  cairo_curve_to(cr, cx - w * 0.1, y - h * 0.06, cx + w * 0.1, y - h * 0.06, cx + w * 0.26,
                 y + h * 0.02);
  cairo_line_to(cr, cx + w * 0.18, y + h * 0.28);
  cairo_line_to(cr, cx, y + h * 0.14);
  cairo_line_to(cr, cx - w * 0.18, y + h * 0.28);
  cairo_close_path(cr);
  set(cr, lighter(cloth, 0.3));
  cairo_fill_preserve(cr);
  strokeWith(cr, darker(cloth, 0.55), std::max(0.8, w * 0.02));
  // Neck opening shadow.
  cairo_move_to(cr, cx - w * 0.14, y + h * 0.02);
  cairo_curve_to(cr, cx - w * 0.05, y + h * 0.1, cx + w * 0.05, y + h * 0.1, cx + w * 0.14,
                 y + h * 0.02);
  cairo_curve_to(cr, cx + w * 0.05, y - h * 0.01, cx - w * 0.05, y - h * 0.01, cx - w * 0.14,
                 y + h * 0.02);
  set(cr, darker(cloth, 0.45));
  cairo_fill(cr);
}

// A tall two-door wardrobe standing on baseY. ajar: the right door stands a little open,
// with a sleeve showing while the shirt is still inside.
void wardrobe(cairo_t* cr, double x, double baseY, double w, double h, bool ajar,
              Colour wood = pal::mahogany, bool withShirt = true) {
  const double y = baseY - h;
  groundShadow(cr, x + w / 2, baseY, w * 0.6, 7, 0.45);
  softShadow(cr, x, y, w, h, 3, 8, 0.4, 3, 3);
  // Feet.
  for (double fx : {x + 4, x + w - 14}) {
    roundedRect(cr, fx, baseY - 8, 10, 8, 2);
    fillOutline(cr, darker(wood, 0.3), 1.2);
  }
  // Carcass.
  const double bodyTop = y + h * 0.07, bodyBot = baseY - 8;
  cairo_rectangle(cr, x + 2, bodyTop, w - 4, bodyBot - bodyTop);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
  addStop(g, 0, lighter(wood, 0.1));
  addStop(g, 0.5, wood);
  addStop(g, 1, darker(wood, 0.2));
  fillWith(cr, g, true);
  strokeWith(cr, darker(wood, 0.6), 2);
  woodGrain(cr, x + 2, bodyTop, w - 4, bodyBot - bodyTop, wood, seedOf("wardrobe"));
  // Cornice.
  cairo_move_to(cr, x - 4, y + h * 0.07);
  cairo_line_to(cr, x + w + 4, y + h * 0.07);
  cairo_line_to(cr, x + w + 1, y);
  cairo_line_to(cr, x - 1, y);
  cairo_close_path(cr);
  fillOutline(cr, lighter(wood, 0.12), darker(wood, 0.6), 1.6);
  cairo_rectangle(cr, x - 4, y + h * 0.07 - 3, w + 8, 3);
  set(cr, withAlpha(lighter(wood, 0.4), 0.5));
  cairo_fill(cr);
  // Drawer under the doors.
  const double drawerH = h * 0.12;
  const double doorsBot = bodyBot - drawerH - 4;
  roundedRect(cr, x + 7, doorsBot + 3, w - 14, drawerH - 2, 2);
  fillOutline(cr, wood, darker(wood, 0.6), 1.4);
  for (double kx : {x + w * 0.3, x + w * 0.7}) {
    sphere(cr, kx, doorsBot + 2 + drawerH / 2, 2.4, lighter(pal::brass, 0.4),
           darker(pal::brass, 0.3));
  }
  // Doors.
  const double dTop = bodyTop + 5, dH = doorsBot - dTop;
  const double dw = (w - 14) / 2;
  auto doorFace = [&](double dx, double dwid) {
    roundedRect(cr, dx, dTop, dwid, dH, 2);
    cairo_pattern_t* dg = cairo_pattern_create_linear(dx, 0, dx + dwid, 0);
    addStop(dg, 0, lighter(wood, 0.14));
    addStop(dg, 1, darker(wood, 0.08));
    fillWith(cr, dg, true);
    strokeWith(cr, darker(wood, 0.6), 1.5);
    // Two raised panels.
    const double px = dx + dwid * 0.16, pw = dwid * 0.68;
    for (int k = 0; k < 2; ++k) {
      const double py = dTop + dH * (k == 0 ? 0.07 : 0.56), ph = dH * (k == 0 ? 0.42 : 0.36);
      roundedRect(cr, px, py, pw, ph, 3);
      set(cr, withAlpha(darker(wood, 0.35), 0.5));
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
      roundedRect(cr, px + 1.5, py + 1.5, pw - 3, ph - 3, 2.5);
      set(cr, withAlpha(lighter(wood, 0.35), 0.35));
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
    }
  };
  doorFace(x + 6, dw);
  const double rx = x + 8 + dw;
  if (ajar) {
    // A dark gap and a shirt sleeve hanging out of it, cuff and button showing.
    cairo_rectangle(cr, rx, dTop, dw, dH);
    set(cr, rgb(0x1A100C));
    cairo_fill(cr);
  }
  const double sx = rx + dw * 0.25, sy = dTop + dH * 0.38;
  if (ajar && !withShirt) art::declareSolvedArea(cr, {sx - 9, sy - 2, 22, 58});
  if (ajar && withShirt) {
    const Colour sleeve = kShirt;
    cairo_move_to(cr, sx, sy);
    cairo_curve_to(cr, sx + 6, sy + 10, sx + 2, sy + 26, sx + 8, sy + 40);
    cairo_line_to(cr, sx - 3, sy + 44);
    cairo_curve_to(cr, sx - 7, sy + 30, sx - 4, sy + 14, sx - 6, sy + 2);
    cairo_close_path(cr);
    fillOutline(cr, sleeve, darker(sleeve, 0.5), 1.1);
    // Cuff.
    cairo_move_to(cr, sx + 8, sy + 40);
    cairo_line_to(cr, sx + 10, sy + 49);
    cairo_line_to(cr, sx - 1, sy + 53);
    cairo_line_to(cr, sx - 3, sy + 44);
    cairo_close_path(cr);
    fillOutline(cr, lighter(sleeve, 0.2), darker(sleeve, 0.5), 1.1);
    sphere(cr, sx + 5, sy + 47, 1.2, pal::white, darker(sleeve, 0.4));
  }
  if (ajar) {
    // The right door swung out a little: narrower, its edge nearer to us.
    const double sw = dw * 0.5;
    cairo_move_to(cr, rx + dw, dTop - 1);
    cairo_line_to(cr, rx + dw - sw, dTop - 5);
    cairo_line_to(cr, rx + dw - sw, dTop + dH + 5);
    cairo_line_to(cr, rx + dw, dTop + dH + 1);
    cairo_close_path(cr);
    cairo_pattern_t* dg = cairo_pattern_create_linear(rx + dw - sw, 0, rx + dw, 0);
    addStop(dg, 0, lighter(wood, 0.24));
    addStop(dg, 1, wood);
    fillWith(cr, dg, true);
    strokeWith(cr, darker(wood, 0.6), 1.5);
    for (int k = 0; k < 2; ++k) {
      const double v0 = k == 0 ? 0.07 : 0.56, v1 = k == 0 ? 0.49 : 0.92;
      const double ax = rx + dw - sw * 0.16, bx = rx + dw - sw * 0.84;
      auto yAt = [&](double xx, double v) {
        const double t = (rx + dw - xx) / sw;  // 0 at hinge, 1 at free edge
        const double top = dTop - 1 - 4 * t, bot = dTop + dH + 1 + 4 * t;
        return top + (bot - top) * v;
      };
      cairo_move_to(cr, ax, yAt(ax, v0));
      cairo_line_to(cr, bx, yAt(bx, v0));
      cairo_line_to(cr, bx, yAt(bx, v1));
      cairo_line_to(cr, ax, yAt(ax, v1));
      cairo_close_path(cr);
      strokeWith(cr, withAlpha(darker(wood, 0.35), 0.5), 1.4);
    }
    sphere(cr, rx + dw - sw + 5, dTop + dH * 0.5, 2.6, lighter(pal::brass, 0.4),
           darker(pal::brass, 0.3));
  } else {
    doorFace(rx, dw);
    sphere(cr, rx + 4, dTop + dH * 0.5, 2.6, lighter(pal::brass, 0.4), darker(pal::brass, 0.3));
  }
  sphere(cr, x + 6 + dw - 4, dTop + dH * 0.5, 2.6, lighter(pal::brass, 0.4),
         darker(pal::brass, 0.3));
  // Keyhole plate on the left door.
  keyhole(cr, x + 6 + dw - 4, dTop + dH * 0.5 + 9, 5);
}

// A gilt wall mirror. fog 0..1 mists the glass; a wiped band (bandY..bandY+bandH within the
// glass, in absolute units) is cleared and shows `writing` big in the middle of it.
void mirror(cairo_t* cr, double x, double y, double w, double h, double fog, double bandY = 0,
            double bandH = 0, const std::string& writing = "") {
  const double f = std::max(6.0, w * 0.09);
  softShadow(cr, x, y, w, h, w * 0.15, 8, 0.45, 3, 5);
  // Gilt frame with a rounded top.
  auto shape = [&](double inset) {
    const double r = (w - 2 * inset) * 0.5;
    cairo_move_to(cr, x + inset, y + h - inset);
    cairo_line_to(cr, x + inset, y + inset + r);
    cairo_arc(cr, x + w / 2, y + inset + r, r, kPi, 2 * kPi);
    cairo_line_to(cr, x + w - inset, y + h - inset);
    cairo_close_path(cr);
  };
  shape(0);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w, y + h);
  addStop(g, 0, lighter(pal::gold, 0.35));
  addStop(g, 0.45, pal::gold);
  addStop(g, 0.7, darker(pal::brass, 0.15));
  addStop(g, 1, darker(pal::brass, 0.35));
  fillWith(cr, g, true);
  strokeWith(cr, darker(pal::brass, 0.6), 2);
  shape(f * 0.45);
  strokeWith(cr, withAlpha(darker(pal::brass, 0.5), 0.7), 1);
  // Little beads on the frame.
  for (int i = 0; i < 9; ++i) {
    const double t = (i + 0.5) / 9;
    sphere(cr, x + f * 0.5, y + w * 0.5 + (h - w * 0.5 - f) * t, std::max(1.0, f * 0.16),
           lighter(pal::gold, 0.5), darker(pal::brass, 0.2));
    sphere(cr, x + w - f * 0.5, y + w * 0.5 + (h - w * 0.5 - f) * t, std::max(1.0, f * 0.16),
           lighter(pal::gold, 0.5), darker(pal::brass, 0.2));
  }
  Saved s(cr);
  shape(f);
  cairo_clip(cr);
  const double gx = x + f, gy = y + f, gw = w - 2 * f, gh = h - 2 * f;
  // The reflection: a dim copy of a room - wall, a far lamp's glow, floor.
  verticalGradient(cr, gx, gy, gw, gh * 0.75, rgb(0x5A6E74), rgb(0x3E4E52));
  verticalGradient(cr, gx, gy + gh * 0.75, gw, gh * 0.25, rgb(0x5B4636), rgb(0x3A2C22));
  lightGlow(cr, gx + gw * 0.3, gy + gh * 0.3, gw * 0.6, pal::candle, 0.25);
  // Silvered sheen.
  cairo_move_to(cr, gx + gw * 0.05, gy + gh);
  cairo_line_to(cr, gx + gw * 0.55, gy);
  cairo_line_to(cr, gx + gw * 0.75, gy);
  cairo_line_to(cr, gx + gw * 0.25, gy + gh);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
  cairo_fill(cr);
  // Writing on the glass (under the mist, so only the wiped band shows it).
  if (!writing.empty() && bandH > 0) {
    Saved t(cr);
    cairo_rectangle(cr, gx, bandY, gw, bandH);
    cairo_clip(cr);
    const double size = bandH * 0.82;
    label(cr, writing, gx + gw / 2, bandY + bandH * 0.52, size, rgb(0xF6F2EA),
          withAlpha(rgb(0x2A1E1A), 0.9), Font::SansBold, size * 0.05);
  }
  if (fog > 0) {
    // Mist: a pale veil with blotches and droplets, everywhere but the wiped band.
    Saved m(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, gx - 2, gy - 2, gw + 4, gh + 4);
    if (bandH > 0) {
      // A wiped band with ragged ends, like a cloth pulled across.
      cairo_move_to(cr, gx - 4, bandY + 3);
      cairo_curve_to(cr, gx + gw * 0.3, bandY - 2, gx + gw * 0.7, bandY + 2, gx + gw + 4,
                     bandY - 1);
      cairo_line_to(cr, gx + gw + 4, bandY + bandH + 1);
      cairo_curve_to(cr, gx + gw * 0.7, bandY + bandH + 3, gx + gw * 0.3, bandY + bandH - 2, gx - 4,
                     bandY + bandH + 2);
      cairo_close_path(cr);
    }
    cairo_clip(cr);
    cairo_pattern_t* mg = cairo_pattern_create_linear(0, gy, 0, gy + gh);
    addStop(mg, 0, withAlpha(rgb(0xE4E8E6), 0.93 * fog));
    addStop(mg, 1, withAlpha(rgb(0xCDD4D2), 0.88 * fog));
    cairo_rectangle(cr, gx - 2, gy - 2, gw + 4, gh + 4);
    fillWith(cr, mg);
    Rng rng(seedOf("mist") + uint64_t(w * 3 + h));
    for (int i = 0; i < int(gw * gh / 40); ++i) {
      const double px = gx + rng.uniform() * gw, py = gy + rng.uniform() * gh;
      circle(cr, px, py, rng.range(0.5, 1.8));
      const bool dark = rng.uniform() < 0.5;
      cairo_set_source_rgba(cr, dark ? 0.55 : 1, dark ? 0.62 : 1, dark ? 0.62 : 1,
                            rng.range(0.15, 0.45) * fog);
      cairo_fill(cr);
    }
    // Runs of water drops down the mist.
    for (int i = 0; i < 5; ++i) {
      const double px = gx + gw * (0.12 + i * 0.19) + rng.range(-3, 3);
      const double py = gy + gh * rng.range(0.3, 0.6);
      cairo_move_to(cr, px, py);
      cairo_line_to(cr, px + rng.range(-1, 1), py + gh * rng.range(0.1, 0.25));
      set(cr, withAlpha(rgb(0x7E8C8C), 0.45 * fog));
      cairo_set_line_width(cr, 1.1);
      cairo_stroke(cr);
    }
  }
  if (bandH > 0) {
    // Streaks the cloth left along the band.
    Rng rng(seedOf("wipe"));
    for (int i = 0; i < 6; ++i) {
      const double py = bandY + bandH * rng.range(0.05, 0.95);
      cairo_move_to(cr, gx, py);
      cairo_curve_to(cr, gx + gw * 0.3, py + rng.range(-2, 2), gx + gw * 0.7, py + rng.range(-2, 2),
                     gx + gw, py + rng.range(-2, 2));
      cairo_set_source_rgba(cr, 1, 1, 1, 0.08);
      cairo_set_line_width(cr, rng.range(1, 3));
      cairo_stroke(cr);
    }
  }
}

// A marble-topped washstand with a basin and a steaming jug; top at y.
void washstand(cairo_t* cr, double x, double y, double w, double h) {
  const Colour wood = pal::walnut;
  groundShadow(cr, x + w / 2, y + h, w * 0.55, 6, 0.4);
  // Legs and an undershelf.
  for (double lx : {x + 4, x + w - 10}) {
    cairo_rectangle(cr, lx, y + 6, 6, h - 6);
    fillOutline(cr, wood, darker(wood, 0.6), 1.3);
  }
  cairo_rectangle(cr, x + 4, y + h * 0.72, w - 8, 5);
  fillOutline(cr, lighter(wood, 0.1), darker(wood, 0.6), 1.2);
  cairo_rectangle(cr, x + 2, y + 6, w - 4, h * 0.22);
  fillOutline(cr, wood, darker(wood, 0.6), 1.4);
  woodGrain(cr, x + 2, y + 6, w - 4, h * 0.22, wood, seedOf("washstand"), false);
  // Marble top.
  roundedRect(cr, x - 3, y, w + 6, 7, 2);
  fillOutline(cr, rgb(0xEDEAE2), rgb(0x8C8880), 1.4);
  // Basin and jug on top.
  cairo_save(cr);
  cairo_translate(cr, x + w * 0.38, y - 1);
  cairo_scale(cr, w * 0.3, w * 0.1);
  cairo_arc(cr, 0, 0, 1, 0, kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
  fillOutline(cr, rgb(0xF2F0EA), rgb(0x7D8A96), 1.3);
  cairo_save(cr);
  cairo_translate(cr, x + w * 0.38, y - 1);
  cairo_scale(cr, w * 0.3, w * 0.035);
  circle(cr, 0, 0, 1);
  cairo_restore(cr);
  fillOutline(cr, rgb(0x9FB6C4), rgb(0x6F8494), 1);
  const double jx = x + w * 0.8, jb = y, jh = std::min(w * 0.3, 28.0);
  cairo_move_to(cr, jx - jh * 0.3, jb);
  cairo_curve_to(cr, jx - jh * 0.45, jb - jh * 0.5, jx - jh * 0.15, jb - jh * 0.7, jx - jh * 0.2,
                 jb - jh);
  cairo_line_to(cr, jx + jh * 0.28, jb - jh * 1.05);
  cairo_curve_to(cr, jx + jh * 0.15, jb - jh * 0.7, jx + jh * 0.45, jb - jh * 0.5, jx + jh * 0.3,
                 jb);
  cairo_close_path(cr);
  fillOutline(cr, rgb(0xF4F2EC), rgb(0x7D8A96), 1.3);
  cairo_rectangle(cr, jx - jh * 0.32, jb - jh * 0.45, jh * 0.64, jh * 0.08);
  set(cr, withAlpha(pal::navy, 0.6));
  cairo_fill(cr);
  // Steam curling up.
  for (int i = 0; i < 3; ++i) {
    const double sx = jx - jh * 0.05 + i * 3;
    cairo_move_to(cr, sx, jb - jh * 1.1);
    cairo_curve_to(cr, sx - 5, jb - jh * 1.5, sx + 5, jb - jh * 1.8, sx - 2, jb - jh * 2.3);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35 - i * 0.08);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  }
}

// The shirt, used to wipe the mirror, left draped over the washstand.
void drapedShirt(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x + 14, y - 4, x + 34, y - 3, x + 46, y + 1);
  cairo_curve_to(cr, x + 44, y + 16, x + 48, y + 30, x + 42, y + 44);
  cairo_curve_to(cr, x + 34, y + 40, x + 28, y + 46, x + 20, y + 42);
  cairo_curve_to(cr, x + 12, y + 46, x + 6, y + 38, x + 2, y + 40);
  cairo_curve_to(cr, x + 4, y + 26, x - 2, y + 12, x, y);
  cairo_close_path(cr);
  fillOutline(cr, kShirt, darker(kShirt, 0.5), 1.4);
  for (double fx : {12.0, 24.0, 35.0}) {
    cairo_move_to(cr, x + fx, y + 4);
    cairo_curve_to(cr, x + fx + 2, y + 18, x + fx - 2, y + 28, x + fx + 1, y + 40);
    set(cr, withAlpha(darker(kShirt, 0.35), 0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

const Hit kPad = padOf(1);
const Colour kWall = rgb(0x5B3A55);  // plum damask

// The shared wall strip of the close-ups: the lock at the pad's place and, to its right, the
// edge of the room's door, so every view of the room shows where the code goes.
void closeUpShell(cairo_t* cr) {
  roomShell(cr, kWall, WallPattern::DamaskDots, FloorKind::Planks, pal::oak, roomY(305));
  ScreenCoords sc(cr);
  door(cr, 262, 52, 116, 253, DoorStyle::Panelled, false, pal::oak);
  lockIn(cr, kPad);
}

void mainView(cairo_t* cr, bool open) {
  roomShell(cr, kWall, WallPattern::DamaskDots, FloorKind::Planks, pal::oak);
  {
    ScreenCoords sc(cr);
    rug(cr, 160, 300, 95, 20, pal::navy);
    door(cr, 124, 104, 74, 166, DoorStyle::Panelled, open, pal::oak);
    lockIn(cr, kPad, lockFor(open));
    // Right: the washstand with its misted mirror (nothing can be read through the mist).
    // Left: the wardrobe, one door ajar with a sleeve showing. The door opens on the room as
    // the player leaves it: the shirt taken, the mirror wiped with it and left on the stand.
    if (open) {
      // The mirror close-up's wiped band, where it falls on the smaller mirror.
      mirror(cr, 258, 66, 56, 112, 1.0, 66 + 104.0 / 228 * 112, 62.0 / 228 * 112, "15");
      art::declareSolvedArea(cr, {256, 64, 60, 116});
    } else {
      mirror(cr, 258, 66, 56, 112, 1.0);
    }
    washstand(cr, 256, 204, 60, 78);
    if (open) {
      Saved small(cr);
      art::declareSolvedArea(cr, {258, 200, 28, 24});
      cairo_translate(cr, 262, 205);
      cairo_scale(cr, 0.4, 0.4);
      drapedShirt(cr, 0, 0);
    }
    wardrobe(cr, 6, 294, 110, 240, true, pal::mahogany, !open);
    hangingLamp(cr, 160, 40, 44, true);
    lightGlow(cr, 160, 60, 150, pal::candle, 0.18);
  }
  roomFinish(cr);
}

void wardrobeCloseUp(cairo_t* cr) {
  closeUpShell(cr);
  {
    ScreenCoords sc(cr);
    const Colour wood = pal::mahogany;
    const double x0 = -14, x1 = 182, top = -20, bot = 312;
    groundShadow(cr, (x0 + x1) / 2, bot, 120, 8, 0.5);
    // Carcass.
    cairo_rectangle(cr, x0, top, x1 - x0, bot - top);
    fillOutline(cr, wood, darker(wood, 0.6), 2);
    woodGrain(cr, x0, top, x1 - x0, bot - top, wood, seedOf("wardrobe-near"));
    // Dark inside, lit a little from the room.
    const double ix0 = x0 + 10, ix1 = x1 - 10, iy0 = 8, iy1 = 262;
    cairo_rectangle(cr, ix0, iy0, ix1 - ix0, iy1 - iy0);
    cairo_pattern_t* g = cairo_pattern_create_linear(ix0, 0, ix1, 0);
    addStop(g, 0, rgb(0x24150F));
    addStop(g, 0.6, rgb(0x3A2419));
    addStop(g, 1, rgb(0x2A1912));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    woodGrain(cr, ix0, iy0, ix1 - ix0, iy1 - iy0, rgb(0x3A2419), seedOf("wardrobe-back"));
    // Hanging rail, an empty hanger and a dark coat.
    cairo_rectangle(cr, ix0, 26, ix1 - ix0, 4);
    fillOutline(cr, pal::brass, darker(pal::brass, 0.6), 1);
    auto hanger = [&](double hx) {
      cairo_move_to(cr, hx, 28);
      cairo_curve_to(cr, hx + 5, 22, hx + 6, 34, hx, 38);
      set(cr, pal::steel);
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
      cairo_move_to(cr, hx, 38);
      cairo_line_to(cr, hx - 22, 50);
      cairo_line_to(cr, hx + 22, 50);
      cairo_close_path(cr);
      set(cr, pal::honey);
      cairo_set_line_width(cr, 2.4);
      cairo_stroke(cr);
    };
    hanger(52);
    hanger(128);
    cairo_move_to(cr, 108, 46);
    cairo_line_to(cr, 148, 46);
    cairo_line_to(cr, 156, 120);
    cairo_line_to(cr, 100, 120);
    cairo_close_path(cr);
    fillOutline(cr, rgb(0x3C4A3A), rgb(0x1C241C), 1.5);
    cairo_move_to(cr, 128, 46);
    cairo_line_to(cr, 128, 118);
    set(cr, withAlpha(pal::black, 0.35));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The shelf with the folded shirt on it (the shirt is what the player picks up here).
    const double shelfY = 174;
    cairo_rectangle(cr, ix0, shelfY, ix1 - ix0, 6);
    fillOutline(cr, lighter(wood, 0.2), darker(wood, 0.6), 1.4);
    lightGlow(cr, 64, 146, 70, pal::candle, 0.28);
    foldedShirt(cr, 64, shelfY - 26, 74, kShirt);
    // A lower shelf of folded blankets.
    cairo_rectangle(cr, ix0, 240, ix1 - ix0, 6);
    fillOutline(cr, lighter(wood, 0.2), darker(wood, 0.6), 1.4);
    const Colour blankets[] = {pal::burgundy, pal::mustard, pal::teal};
    for (int i = 0; i < 3; ++i) {
      roundedRect(cr, 14 + i * 4, 222 - i * 13, 120 - i * 8, 13, 5);
      fillOutline(cr, blankets[i], darker(blankets[i], 0.55), 1.2);
    }
    // Drawer below the doors.
    roundedRect(cr, ix0, 270, ix1 - ix0, 34, 3);
    fillOutline(cr, wood, darker(wood, 0.6), 1.5);
    sphere(cr, 84, 287, 4, lighter(pal::brass, 0.4), darker(pal::brass, 0.3));
    // The right door swung open towards us.
    cairo_move_to(cr, x1 - 2, top);
    cairo_line_to(cr, x1 + 16, top - 14);
    cairo_line_to(cr, x1 + 16, bot + 12);
    cairo_line_to(cr, x1 - 2, bot - 10);
    cairo_close_path(cr);
    fillOutline(cr, lighter(wood, 0.15), darker(wood, 0.6), 1.6);
    // Warm lamp light from the room.
    lightGlow(cr, 150, -20, 230, pal::candle, 0.22);
  }
  roomFinish(cr);
}

void mirrorCloseUp(cairo_t* cr) {
  closeUpShell(cr);
  {
    ScreenCoords sc(cr);
    lightGlow(cr, 100, 40, 200, pal::candle, 0.2);
    // The mirror, misted, with one band wiped clean: 15 written under the mist.
    mirror(cr, 22, 8, 158, 228, 1.0, 112, 62, "15");
    washstand(cr, 12, 250, 176, 62);
    drapedShirt(cr, 26, 251);
  }
  roomFinish(cr);
}

void shirtItem(cairo_t* cr) {
  const Colour leather = rgb(0x6B3F26);
  verticalGradient(cr, 0, 0, 40, 40, darker(leather, 0.5), darker(leather, 0.3));
  foldedShirt(cr, 20, 21.5, 31, kShirt);
}

static art::Registrar registrar([] {
  const game::RoomEntry& row = art::room_files::rowOf(1);
  art::picture(mainViewPath(1), kRoomW, kRoomH, [](cairo_t* cr) { mainView(cr, false); });
  art::picture(roomPath(1, row.views.at(1).file), kRoomW, kRoomH, wardrobeCloseUp);
  art::picture(roomPath(1, row.views.at(2).file), kRoomW, kRoomH, mirrorCloseUp);
  art::picture(exitViewPath(1), kRoomW, kRoomH, [](cairo_t* cr) { mainView(cr, true); });
  art::picture(roomPath(1, row.items.at(0).file), 40, 40, shirtItem);
});

}  // namespace
