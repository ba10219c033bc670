#include "tools/artgen/rooms/code_pad/code_pad_art.h"

#include <algorithm>
#include <cmath>

namespace art::codepad {

using namespace art::kit;

namespace {

void circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

void fillPattern(cairo_t* cr, cairo_pattern_t* p, bool preserve = false) {
  cairo_set_source(cr, p);
  if (preserve)
    cairo_fill_preserve(cr);
  else
    cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void strokeWith(cairo_t* cr, Colour c, double w) {
  set(cr, c);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}

}  // namespace

std::string roomPath(int number, const std::string& file) {
  return game::asset_contract::roomFile(number, file);
}
std::string mainViewPath(int number) {
  return roomPath(number, game::findRoom(number)->mainView());
}
std::string exitViewPath(int number) {
  return roomPath(number, game::findRoom(number)->exitView);
}
Hit padOf(int number) {
  return game::findRoom(number)->ruleFor(game::Action::SlidePad)->rect;
}

void lockIn(cairo_t* cr, Hit pad, double maxW) {
  const double rw = pad.x2 - pad.x1, rh = pad.y2 - pad.y1;
  double w = std::min(maxW, rw * 0.72);
  double h = w * 1.38;
  if (h > rh * 0.8) {
    h = rh * 0.8;
    w = std::min(w, h / 1.2);
  }
  keypadBox(cr, pad.x1 + (rw - w) / 2, pad.y1 + (rh - h) / 2, w, h);
}

Opening doorOpening(double x, double y, double w, double h, bool arched) {
  // The same frame width kit::door uses.
  const double f = std::max(6.0, w * 0.085);
  return Opening{x + f, y + f, w - 2 * f, h - f, arched, y + w / 2};
}

void wash(cairo_t* cr, Colour c, double alpha, cairo_operator_t op,
          const std::vector<Opening>& holes) {
  Saved s(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  // Generous: covers the whole picture whatever the transform (screen or picture units).
  cairo_rectangle(cr, -100, -100, 600, 600);
  for (const Opening& o : holes) {
    if (!o.arched) {
      cairo_rectangle(cr, o.x, o.y, o.w, o.h);
      continue;
    }
    // kit::door's arch: a half circle the opening's width across.
    const double cx = o.x + o.w / 2;
    cairo_move_to(cr, o.x, o.y + o.h);
    cairo_line_to(cr, o.x, o.archCentre);
    cairo_arc(cr, cx, o.archCentre, o.w / 2, kPi, 2 * kPi);
    cairo_line_to(cr, o.x + o.w, o.y + o.h);
    cairo_close_path(cr);
  }
  cairo_set_operator(cr, op);
  set(cr, withAlpha(c, alpha));
  cairo_fill(cr);
}

// ------------------------------------------------------------------ shirt and wardrobe
void foldedShirt(cairo_t* cr, double cx, double cy, double w, Colour cloth) {
  const double h = w * 0.78;
  const double x = cx - w / 2, y = cy - h / 2;
  softShadow(cr, x, y, w, h, w * 0.08, w * 0.08, 0.35, 1, 2);
  // Body.
  roundedRect(cr, x, y, w, h, w * 0.08);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  addStop(g, 0, lighter(cloth, 0.15));
  addStop(g, 1, darker(cloth, 0.12));
  fillPattern(cr, g, true);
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

void wardrobe(cairo_t* cr, double x, double baseY, double w, double h, bool ajar, Colour wood) {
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
  fillPattern(cr, g, true);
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
    fillPattern(cr, dg, true);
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
    const Colour sleeve = kShirtColour;
    const double sx = rx + dw * 0.25, sy = dTop + dH * 0.38;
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
    fillPattern(cr, dg, true);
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

// ------------------------------------------------------------------ mirror and washstand
void mirror(cairo_t* cr, double x, double y, double w, double h, double fog, double bandY,
            double bandH, const std::string& writing) {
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
  fillPattern(cr, g, true);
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
    fillPattern(cr, mg);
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

// ------------------------------------------------------------------ small props
void book(cairo_t* cr, double x, double baseY, double w, double h, Colour c) {
  cairo_rectangle(cr, x, baseY - h, w, h);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
  addStop(g, 0, lighter(c, 0.2));
  addStop(g, 0.55, c);
  addStop(g, 1, darker(c, 0.3));
  fillPattern(cr, g, true);
  strokeWith(cr, darker(c, 0.6), 1.2);
  set(cr, withAlpha(pal::gold, 0.85));
  cairo_rectangle(cr, x + 1, baseY - h + h * 0.1, w - 2, 1.4);
  cairo_rectangle(cr, x + 1, baseY - h * 0.16, w - 2, 1.4);
  cairo_fill(cr);
  roundedRect(cr, x + 2, baseY - h * 0.62, w - 4, h * 0.2, 1);
  set(cr, withAlpha(pal::parchment, 0.7));
  cairo_fill(cr);
}

void vase(cairo_t* cr, double cx, double baseY, double h, Colour c) {
  const double w = h * 0.62;
  groundShadow(cr, cx, baseY, w * 0.55, 2.5, 0.35);
  cairo_move_to(cr, cx - w * 0.22, baseY);
  cairo_curve_to(cr, cx - w * 0.62, baseY - h * 0.2, cx - w * 0.6, baseY - h * 0.6, cx - w * 0.2,
                 baseY - h * 0.8);
  cairo_line_to(cr, cx - w * 0.18, baseY - h * 0.94);
  cairo_line_to(cr, cx - w * 0.3, baseY - h);
  cairo_line_to(cr, cx + w * 0.3, baseY - h);
  cairo_line_to(cr, cx + w * 0.18, baseY - h * 0.94);
  cairo_line_to(cr, cx + w * 0.2, baseY - h * 0.8);
  cairo_curve_to(cr, cx + w * 0.6, baseY - h * 0.6, cx + w * 0.62, baseY - h * 0.2, cx + w * 0.22,
                 baseY);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - w / 2, 0, cx + w / 2, 0);
  addStop(g, 0, lighter(c, 0.25));
  addStop(g, 0.35, lighter(c, 0.1));
  addStop(g, 1, darker(c, 0.35));
  fillPattern(cr, g, true);
  strokeWith(cr, darker(c, 0.6), 1.3);
  // A painted band and a highlight.
  cairo_move_to(cr, cx - w * 0.45, baseY - h * 0.42);
  cairo_curve_to(cr, cx - w * 0.2, baseY - h * 0.38, cx + w * 0.2, baseY - h * 0.38, cx + w * 0.45,
                 baseY - h * 0.42);
  strokeWith(cr, withAlpha(pal::cream, 0.7), std::max(1.0, h * 0.05));
  cairo_move_to(cr, cx - w * 0.3, baseY - h * 0.62);
  cairo_curve_to(cr, cx - w * 0.4, baseY - h * 0.45, cx - w * 0.38, baseY - h * 0.3, cx - w * 0.28,
                 baseY - h * 0.18);
  strokeWith(cr, withAlpha(pal::white, 0.35), std::max(1.0, h * 0.05));
}

void apple(cairo_t* cr, double cx, double baseY, double r) {
  const double cy = baseY - r;
  groundShadow(cr, cx, baseY, r * 0.9, 1.8, 0.35);
  cairo_move_to(cr, cx, cy - r * 0.7);
  cairo_curve_to(cr, cx + r * 0.5, cy - r * 1.1, cx + r * 1.15, cy - r * 0.7, cx + r, cy + r * 0.1);
  cairo_curve_to(cr, cx + r * 0.9, cy + r * 0.8, cx + r * 0.4, cy + r * 1.05, cx, cy + r * 0.9);
  cairo_curve_to(cr, cx - r * 0.4, cy + r * 1.05, cx - r * 0.9, cy + r * 0.8, cx - r, cy + r * 0.1);
  cairo_curve_to(cr, cx - r * 1.15, cy - r * 0.7, cx - r * 0.5, cy - r * 1.1, cx, cy - r * 0.7);
  cairo_close_path(cr);
  cairo_pattern_t* g =
      cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.3, r * 0.1, cx, cy, r * 1.1);
  addStop(g, 0, rgb(0xF26A4E));
  addStop(g, 0.6, rgb(0xC7302A));
  addStop(g, 1, rgb(0x7E1A18));
  fillPattern(cr, g, true);
  strokeWith(cr, rgb(0x5A1210), 1.1);
  // Stalk and leaf.
  cairo_move_to(cr, cx, cy - r * 0.65);
  cairo_curve_to(cr, cx, cy - r * 0.9, cx + r * 0.1, cy - r * 1.1, cx + r * 0.2, cy - r * 1.25);
  strokeWith(cr, pal::walnut, std::max(1.0, r * 0.16));
  cairo_move_to(cr, cx + r * 0.12, cy - r * 0.95);
  cairo_curve_to(cr, cx + r * 0.5, cy - r * 1.35, cx + r * 0.85, cy - r * 1.1, cx + r * 0.9,
                 cy - r * 1.05);
  cairo_curve_to(cr, cx + r * 0.6, cy - r * 0.8, cx + r * 0.35, cy - r * 0.85, cx + r * 0.12,
                 cy - r * 0.95);
  fillOutline(cr, pal::leaf, darker(pal::leaf, 0.5), 0.8);
  circle(cr, cx - r * 0.4, cy - r * 0.3, r * 0.18);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
  cairo_fill(cr);
}

void flowers(cairo_t* cr, double cx, double mouthY, int n, double spread, double height,
             Colour petal, double headR) {
  // Stems first, then the heads on top, so each head stands clear.
  std::vector<std::pair<double, double>> heads;
  for (int i = 0; i < n; ++i) {
    const double t = n == 1 ? 0.5 : double(i) / (n - 1);
    const double hx = cx + (t - 0.5) * spread;
    // A gentle dome: middle flowers highest.
    const double hy = mouthY - height * (0.52 + 0.2 * std::sin(t * kPi) + (i % 2 ? 0.26 : 0));
    heads.push_back({hx, hy});
    cairo_move_to(cr, cx + (t - 0.5) * 4, mouthY + 2);
    cairo_curve_to(cr, cx + (t - 0.5) * 8, mouthY - height * 0.4, hx, hy + height * 0.3, hx, hy);
    strokeWith(cr, darker(pal::leaf, 0.15), 1.4);
  }
  // A couple of leaves low on the stems.
  for (int side = -1; side <= 1; side += 2) {
    const double lx = cx + side * 3, ly = mouthY - height * 0.25;
    cairo_move_to(cr, lx, ly + 3);
    cairo_curve_to(cr, lx + side * 4, ly - 4, lx + side * 9, ly - 3, lx + side * 11, ly - 5);
    cairo_curve_to(cr, lx + side * 8, ly + 1, lx + side * 4, ly + 3, lx, ly + 3);
    fillOutline(cr, pal::leaf, darker(pal::leaf, 0.5), 0.8);
  }
  const double pr = headR > 0 ? headR : std::min(spread / n * 0.46, height * 0.2);
  for (auto [hx, hy] : heads) {
    for (int k = 0; k < 5; ++k) {
      const double a = rad(k * 72 - 90);
      circle(cr, hx + std::cos(a) * pr * 0.62, hy + std::sin(a) * pr * 0.62, pr * 0.55);
      fillOutline(cr, petal, darker(petal, 0.5), 0.8);
    }
    sphere(cr, hx, hy, pr * 0.4, lighter(pal::gold, 0.4), darker(pal::mustard, 0.3));
  }
}

void tentCard(cairo_t* cr, double cx, double baseY, double w, double h,
              const std::vector<std::string>& lines) {
  const double x = cx - w / 2, y = baseY - h;
  groundShadow(cr, cx, baseY, w * 0.55, 2.5, 0.35);
  // The back leaf peeking above the front.
  cairo_rectangle(cr, x + 2, y - 3, w - 4, 4);
  fillOutline(cr, darker(pal::paper, 0.15), darker(pal::paper, 0.5), 1);
  cairo_rectangle(cr, x, y, w, h);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, baseY);
  addStop(g, 0, pal::paper);
  addStop(g, 1, darker(pal::paper, 0.1));
  fillPattern(cr, g, true);
  strokeWith(cr, darker(pal::paper, 0.5), 1.2);
  const double lh = h / (lines.size() + 0.4);
  for (size_t i = 0; i < lines.size(); ++i) {
    double size = lh * 0.72;
    useFont(cr, Font::SerifBold, size);
    const double tw = textWidth(cr, lines[i]);
    if (tw > w * 0.88) size *= w * 0.88 / tw;
    centredText(cr, lines[i], cx, y + lh * (i + 0.7), size, pal::ink, Font::SerifBold);
  }
}

void sconce(cairo_t* cr, double cx, double cy, double size) {
  // Back plate, arm, dish, candle.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size * 0.18, size * 0.32);
  circle(cr, 0, 0, 1);
  cairo_restore(cr);
  fillOutline(cr, pal::brass, darker(pal::brass, 0.6), 1.2);
  cairo_move_to(cr, cx, cy + size * 0.1);
  cairo_curve_to(cr, cx, cy + size * 0.45, cx + size * 0.2, cy + size * 0.45, cx + size * 0.3,
                 cy + size * 0.2);
  strokeWith(cr, darker(pal::brass, 0.3), std::max(1.5, size * 0.06));
  candle(cr, cx + size * 0.32, cy + size * 0.22, size * 0.5, true);
}

double grandfatherClock(cairo_t* cr, double cx, double baseY, double w, double h, int hour,
                        int minute, bool pendulumStill) {
  const Colour wood = pal::mahogany;
  const double x = cx - w / 2, y = baseY - h;
  groundShadow(cr, cx, baseY, w * 0.7, 6, 0.45);
  softShadow(cr, x, y, w, h, 3, 8, 0.45, 3, 3);
  auto woodBox = [&](double bx, double by, double bw, double bh) {
    cairo_rectangle(cr, bx, by, bw, bh);
    cairo_pattern_t* g = cairo_pattern_create_linear(bx, 0, bx + bw, 0);
    addStop(g, 0, lighter(wood, 0.15));
    addStop(g, 0.5, wood);
    addStop(g, 1, darker(wood, 0.25));
    fillPattern(cr, g, true);
    strokeWith(cr, darker(wood, 0.6), 1.8);
    woodGrain(cr, bx, by, bw, bh, wood, seedOf("longcase") + uint64_t(by));
  };
  const double hoodH = w * 1.18, faceR = w * 0.42;
  const double faceCy = y + hoodH * 0.55;
  // Plinth, trunk, hood.
  woodBox(x - 3, baseY - h * 0.16, w + 6, h * 0.16);
  woodBox(x + w * 0.1, y + hoodH, w * 0.8, h - hoodH - h * 0.16);
  woodBox(x - 2, y + w * 0.12, w + 4, hoodH - w * 0.12);
  // Arched crest on the hood with a finial.
  cairo_move_to(cr, x - 5, y + w * 0.14);
  cairo_curve_to(cr, x + w * 0.2, y - w * 0.1, x + w * 0.8, y - w * 0.1, x + w + 5, y + w * 0.14);
  cairo_close_path(cr);
  fillOutline(cr, lighter(wood, 0.1), darker(wood, 0.6), 1.6);
  sphere(cr, cx, y - w * 0.08, w * 0.06, lighter(pal::gold, 0.3), darker(pal::brass, 0.3));
  // Side columns on the hood.
  for (double px : {x + 2, x + w - 6}) {
    cairo_rectangle(cr, px, y + w * 0.2, 4, hoodH - w * 0.28);
    fillOutline(cr, pal::brass, darker(pal::brass, 0.55), 1);
  }
  clock(cr, cx, faceCy, faceR, hour, minute, pal::gold, true);
  // Trunk door with a glass window onto the pendulum.
  const double tx = x + w * 0.22, tw = w * 0.56, ty = y + hoodH + 10;
  const double th = h - hoodH - h * 0.16 - 20;
  roundedRect(cr, tx, ty, tw, th, tw * 0.5);
  set(cr, rgb(0x1E1210));
  cairo_fill_preserve(cr);
  strokeWith(cr, pal::brass, 1.6);
  {
    Saved s(cr);
    roundedRect(cr, tx, ty, tw, th, tw * 0.5);
    cairo_clip(cr);
    const double swing = pendulumStill ? 0 : rad(8);
    cairo_translate(cr, cx, ty - 4);
    cairo_rotate(cr, swing);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, th * 0.72);
    strokeWith(cr, pal::brass, 1.6);
    sphere(cr, 0, th * 0.76, tw * 0.28, lighter(pal::gold, 0.45), darker(pal::brass, 0.3));
  }
  cairo_move_to(cr, tx + tw * 0.2, ty + th);
  cairo_line_to(cr, tx + tw * 0.7, ty + 4);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.1);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  return faceCy;
}

void typed(cairo_t* cr, const std::string& text, double x, double y, double size, Colour ink) {
  Saved s(cr);
  cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  // Each letter struck a little unevenly, as a typewriter does.
  Rng rng(seedOf(text));
  double pen = x;
  for (const std::string& c : utf8Chars(text)) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, c.c_str(), &e);
    cairo_move_to(cr, pen, y + rng.range(-0.04, 0.04) * size);
    set(cr, withAlpha(ink, rng.range(0.86, 0.97)));
    cairo_show_text(cr, c.c_str());
    pen += e.x_advance;
  }
}

void chalk(cairo_t* cr, const std::string& text, double cx, double cy, double size, uint64_t seed) {
  Saved s(cr);
  useFont(cr, Font::SansBold, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  const double ox = cx - (e.x_bearing + e.width / 2), oy = cy - (e.y_bearing + e.height / 2);
  // A soft dusty halo, then the strokes, then a few gaps where the chalk skipped.
  cairo_move_to(cr, ox, oy);
  cairo_text_path(cr, text.c_str());
  set(cr, withAlpha(pal::paper, 0.18));
  cairo_set_line_width(cr, size * 0.12);
  cairo_stroke_preserve(cr);
  set(cr, withAlpha(rgb(0xF4F1E6), 0.92));
  cairo_fill(cr);
  Rng rng(seed);
  for (int i = 0; i < int(e.width * size / 70); ++i) {
    circle(cr, ox + e.x_bearing + rng.uniform() * e.width,
           oy + e.y_bearing + rng.uniform() * e.height, rng.range(0.2, 0.45));
    cairo_set_source_rgba(cr, 0.16, 0.22, 0.19, rng.range(0.25, 0.5));
    cairo_fill(cr);
  }
}

}  // namespace art::codepad
