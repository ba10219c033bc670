// Room 11: a hallway by moonlight. The grandfather clock on the left has stopped at ten
// o'clock (hour hand on 10, minute hand on 12, pendulum hanging still); a note under the
// window says the code is the hour it stopped at, so nobody types 1000 or 2200. Code: 10.
#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/code_pad/code_pad_art.h"

namespace {

using namespace art::kit;
using namespace art::codepad;
using art::paint::circle;
using art::paint::fillWith;

// A grandfather clock standing on baseY, its face centre `faceR` big at the hood.
// Returns the face centre y.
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
    fillWith(cr, g, true);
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

const Hit kPad = padOf(11);

void view(cairo_t* cr, bool open) {
  roomShell(cr, pal::navy, WallPattern::DamaskDots, FloorKind::Carpet, pal::plum);
  const double dx = 108, dy = 100, dw = 78, dh = 170;
  {
    ScreenCoords sc(cr);
    window(cr, 268, 34, 44, 100, true, pal::slate);
    door(cr, dx, dy, dw, dh, DoorStyle::Panelled, open, pal::walnut);
    lockIn(cr, kPad, lockFor(open));
    grandfatherClock(cr, 52, 296, 92, 276, 10, 0, true);
    note(cr, 257, 166, 60, 64, {"The code:", "the hour", "it stopped"}, 3);
    // A ladder-back chair by the door.
    const Colour chair = pal::walnut;
    for (double px : {218.0, 250.0}) {
      cairo_rectangle(cr, px, 192, 5, 98);
      fillOutline(cr, chair, darker(chair, 0.6), 1.2);
    }
    for (int i = 0; i < 3; ++i) {
      roundedRect(cr, 221, 200 + i * 13, 31, 5, 2);
      fillOutline(cr, lighter(chair, 0.1), darker(chair, 0.6), 1.1);
    }
    sphere(cr, 220.5, 191, 3.2, lighter(chair, 0.3), darker(chair, 0.4));
    sphere(cr, 252.5, 191, 3.2, lighter(chair, 0.3), darker(chair, 0.4));
    cairo_move_to(cr, 214, 246);
    cairo_line_to(cr, 259, 246);
    cairo_line_to(cr, 264, 256);
    cairo_line_to(cr, 209, 256);
    cairo_close_path(cr);
    fillOutline(cr, pal::burgundy, darker(pal::burgundy, 0.6), 1.4);
    for (double px : {211.0, 258.0}) {
      cairo_rectangle(cr, px, 256, 5, 38);
      fillOutline(cr, chair, darker(chair, 0.6), 1.2);
    }
  }
  {
    // Moonlight: cool and dim, with the window's light falling across the floor. The open
    // door looks out on the same night the window shows: a dark sky with a few stars.
    ScreenCoords sc(cr);
    wash(cr, rgb(0x8C9CC8), 0.75, CAIRO_OPERATOR_MULTIPLY);
    if (open) {
      const Opening o = doorOpening(dx, dy, dw, dh);
      Saved night(cr);
      cairo_rectangle(cr, o.x, o.y, o.w, o.h);
      cairo_clip(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
      cairo_rectangle(cr, o.x, o.y, o.w, o.h);
      cairo_pattern_t* sky = cairo_pattern_create_linear(0, o.y, 0, o.y + o.h);
      addStop(sky, 0, rgb(0x2A3160));
      addStop(sky, 1, rgb(0x6A7098));
      cairo_set_source(cr, sky);
      cairo_fill(cr);
      cairo_pattern_destroy(sky);
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
      Rng rng(seedOf("room11-night"));
      for (int i = 0; i < 9; ++i) {
        circle(cr, o.x + rng.range(4, o.w - 4), o.y + rng.range(4, o.h * 0.35), rng.range(0.5, 1));
        set(cr, withAlpha(rgb(0xE8EEFF), 0.85));
        cairo_fill(cr);
      }
    }
    Saved s(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
    cairo_move_to(cr, 274, 128);
    cairo_line_to(cr, 306, 128);
    cairo_line_to(cr, 240, 340);
    cairo_line_to(cr, 150, 340);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 128, 0, 340);
    addStop(g, 0, rgb(0xB8C8F0), 0.3);
    addStop(g, 1, rgb(0xB8C8F0), 0.05);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The moon's glow on the clock face keeps the time readable.
    lightGlow(cr, 52, 78, 60, rgb(0xDDE6FF), 0.3);
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::picture(mainViewPath(11), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, false); });
  art::picture(exitViewPath(11), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, true); });
});

}  // namespace
