// Room 39: a cottage kitchen. An empty tin bucket stands by the window; beside the hearth a
// brass wall tap fills it. The door key lies in the burning hearth, and only the water puts
// the fire out. The key then goes into the big box lock on the door.
#include <algorithm>
#include <cmath>

#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/item_chain/item_chain_art.h"

namespace {

using namespace art::kit;
using namespace art::itemchain;
using art::paint::circle;
using art::paint::kPi;

constexpr int kRoom = 39;
const Colour kWall = rgb(0xC7A572);  // ochre plaster
const Colour kDoorWood = rgb(0x8A5A34);
const Colour kTin = rgb(0x9BA3A8);
const Colour kWater = rgb(0x2F8FE0);

// A tin pail standing on baseY: `w` across the rim, `h` tall. With water the rim shows it full.
void bucket(cairo_t* cr, double cx, double baseY, double w, double h, bool water) {
  const double top = baseY - h, tw = w / 2, bw = w * 0.39, er = w * 0.17, ebr = w * 0.1;
  groundShadow(cr, cx, baseY, bw * 1.35, 4.5, 0.45);
  // Handle, behind the rim on its far side.
  cairo_move_to(cr, cx - tw + 2, top + 2);
  cairo_curve_to(cr, cx - tw + 2, top - h * 0.75, cx + tw - 2, top - h * 0.75, cx + tw - 2,
                 top + 2);
  set(cr, darker(kTin, 0.55));
  cairo_set_line_width(cr, 2.6);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - tw + 2, top + 2);
  cairo_curve_to(cr, cx - tw + 2, top - h * 0.75, cx + tw - 2, top - h * 0.75, cx + tw - 2,
                 top + 2);
  set(cr, lighter(kTin, 0.2));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Body: straight sides narrowing to a rounded bottom.
  cairo_move_to(cr, cx - tw, top);
  cairo_line_to(cr, cx + tw, top);
  cairo_line_to(cr, cx + bw, baseY - ebr);
  {
    Saved s(cr);
    cairo_translate(cr, cx, baseY - ebr);
    cairo_scale(cr, bw, ebr);
    cairo_arc(cr, 0, 0, 1, 0, kPi);
  }
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - tw, 0, cx + tw, 0);
  addStop(g, 0, darker(kTin, 0.25));
  addStop(g, 0.3, lighter(kTin, 0.45));
  addStop(g, 0.55, kTin);
  addStop(g, 1, darker(kTin, 0.45));
  art::paint::fillWith(cr, g, true);
  set(cr, darker(kTin, 0.6));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // Two pressed bands.
  for (double v : {0.3, 0.75}) {
    const double by = top + h * v, half = tw + (bw - tw) * v;
    cairo_move_to(cr, cx - half + 1, by);
    cairo_curve_to(cr, cx - half * 0.5, by + er * 0.7, cx + half * 0.5, by + er * 0.7,
                   cx + half - 1, by);
    set(cr, withAlpha(darker(kTin, 0.5), 0.8));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
  // The rim and what is inside.
  ellipse(cr, cx, top, tw, er);
  set(cr, lighter(kTin, 0.35));
  cairo_fill(cr);
  ellipse(cr, cx, top + 0.6, tw - 2, er - 1.6);
  if (water) {
    cairo_pattern_t* wg = cairo_pattern_create_linear(cx - tw, top, cx + tw, top);
    addStop(wg, 0, darker(kWater, 0.2));
    addStop(wg, 0.5, lighter(kWater, 0.25));
    addStop(wg, 1, darker(kWater, 0.3));
    art::paint::fillWith(cr, wg);
    ellipse(cr, cx - tw * 0.25, top - er * 0.1, tw * 0.35, er * 0.25);
    set(cr, withAlpha(pal::white, 0.55));
    cairo_fill(cr);
    // Full to the brim: a drop runs down the side.
    const double dx = cx + tw * 0.55, dy = top + h * 0.22, d = std::max(1.5, w * 0.06);
    cairo_move_to(cr, dx, dy - d * 1.8);
    cairo_curve_to(cr, dx + d, dy - d * 0.3, dx + d, dy + d, dx, dy + d);
    cairo_curve_to(cr, dx - d, dy + d, dx - d, dy - d * 0.3, dx, dy - d * 1.8);
    set(cr, lighter(kWater, 0.35));
    cairo_fill(cr);
  } else {
    cairo_pattern_t* dg = cairo_pattern_create_linear(0, top - er, 0, top + er);
    addStop(dg, 0, rgb(0x2B2E31));
    addStop(dg, 1, rgb(0x5D6469));
    art::paint::fillWith(cr, dg);
  }
  ellipse(cr, cx, top, tw, er);
  set(cr, darker(kTin, 0.6));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // Handle ears.
  for (double sx : {-1.0, 1.0})
    sphere(cr, cx + sx * (tw - 2), top + 3, 2, pal::white, darker(kTin, 0.5));
}

// The brass wall tap over a small stone basin, all inside `r`.
void wallTap(cairo_t* cr, HitRect r) {
  const double cx = (r.x1 + r.x2) / 2, w = r.x2 - r.x1;
  const double pipeY = r.y1 + 24, plateX = cx - w * 0.24, spoutX = cx + w * 0.16;
  const Colour brassDark = darker(pal::brass, 0.55);
  // Basin.
  const double bTop = r.y1 + 58, bL = cx - w * 0.36, bR = cx + w * 0.4;
  cairo_move_to(cr, bL, bTop);
  cairo_line_to(cr, bR, bTop);
  cairo_curve_to(cr, bR, bTop + 22, bL, bTop + 22, bL, bTop);
  cairo_close_path(cr);
  softShadow(cr, bL, bTop, bR - bL, 18, 6, 5, 0.35, 2, 4);
  cairo_move_to(cr, bL, bTop);
  cairo_line_to(cr, bR, bTop);
  cairo_curve_to(cr, bR, bTop + 22, bL, bTop + 22, bL, bTop);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, bTop, 0, bTop + 18);
  addStop(g, 0, lighter(pal::stone, 0.35));
  addStop(g, 1, darker(pal::stone, 0.25));
  art::paint::fillWith(cr, g, true);
  set(cr, darker(pal::stone, 0.55));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  ellipse(cr, (bL + bR) / 2, bTop, (bR - bL) / 2, 3.2);
  set(cr, darker(pal::stone, 0.45));
  cairo_fill(cr);
  // Wall plate and pipe.
  circle(cr, plateX, pipeY, 7);
  fillOutline(cr, pal::brass, brassDark, 1.4);
  cairo_move_to(cr, plateX, pipeY);
  cairo_line_to(cr, spoutX - 4, pipeY);
  cairo_curve_to(cr, spoutX + 2, pipeY, spoutX + 4, pipeY + 4, spoutX + 4, pipeY + 12);
  cairo_line_to(cr, spoutX + 4, pipeY + 20);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set(cr, brassDark);
  cairo_set_line_width(cr, 8);
  cairo_stroke_preserve(cr);
  set(cr, pal::brass);
  cairo_set_line_width(cr, 5.5);
  cairo_stroke_preserve(cr);
  set(cr, withAlpha(lighter(pal::gold, 0.5), 0.8));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  // The handle wheel on its stem.
  const double hx = cx - w * 0.04, hy = pipeY - 13;
  cairo_rectangle(cr, hx - 1.8, hy, 3.6, 12);
  fillOutline(cr, pal::brass, brassDark, 1);
  for (int k = 0; k < 4; ++k) {
    const double a = art::paint::rad(45 + 90 * k);
    cairo_move_to(cr, hx, hy);
    cairo_line_to(cr, hx + std::cos(a) * 8, hy + std::sin(a) * 3.2);
  }
  set(cr, brassDark);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  ellipse(cr, hx, hy, 9, 3.6);
  set(cr, brassDark);
  cairo_set_line_width(cr, 3);
  cairo_stroke_preserve(cr);
  set(cr, lighter(pal::brass, 0.2));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  sphere(cr, hx, hy, 2.4, lighter(pal::gold, 0.5), brassDark);
  // A drop about to fall.
  const double dx = spoutX + 4, dy = pipeY + 30;
  cairo_move_to(cr, dx, dy - 5);
  cairo_curve_to(cr, dx + 3, dy - 1, dx + 3, dy + 3, dx, dy + 3);
  cairo_curve_to(cr, dx - 3, dy + 3, dx - 3, dy - 1, dx, dy - 5);
  set(cr, withAlpha(lighter(kWater, 0.3), 0.9));
  cairo_fill(cr);
}

// Tongues of flame rising from the logs between x0 and x1 at baseY.
void flames(cairo_t* cr, double x0, double x1, double baseY, double h) {
  const double xs[] = {0.12, 0.3, 0.48, 0.66, 0.85};
  const double hs[] = {0.65, 0.95, 1.0, 0.85, 0.6};
  for (int layer = 0; layer < 3; ++layer) {
    const Colour c = layer == 0 ? rgb(0xD9481E) : layer == 1 ? rgb(0xF39A2B) : rgb(0xFFE07A);
    const double scale = 1.0 - layer * 0.3;
    for (int i = 0; i < 5; ++i) {
      const double fx = x0 + (x1 - x0) * xs[i], fh = h * hs[i] * scale;
      const double fw = (x1 - x0) * 0.13 * scale + 2;
      cairo_move_to(cr, fx - fw, baseY);
      cairo_curve_to(cr, fx - fw, baseY - fh * 0.45, fx - fw * 0.1, baseY - fh * 0.6, fx + fw * 0.2,
                     baseY - fh);
      cairo_curve_to(cr, fx + fw * 0.5, baseY - fh * 0.55, fx + fw, baseY - fh * 0.35, fx + fw,
                     baseY);
      cairo_close_path(cr);
    }
    set(cr, withAlpha(c, layer == 0 ? 0.95 : 0.9));
    cairo_fill(cr);
  }
}

// Two logs across the grate; charred once the fire is out.
void logs(cairo_t* cr, double x0, double x1, double y, bool charred) {
  const Colour bark = charred ? rgb(0x2C2724) : rgb(0x6A4128);
  const Colour end = charred ? rgb(0x4A4440) : rgb(0xC99A62);
  for (int i = 0; i < 2; ++i) {
    const double ly = y - i * 7, lx0 = x0 + i * 10, lx1 = x1 - (1 - i) * 10;
    roundedRect(cr, lx0, ly - 5, lx1 - lx0, 10, 5);
    fillOutline(cr, bark, darker(bark, 0.6), 1.2);
    ellipse(cr, i ? lx1 - 3 : lx0 + 3, ly, 3.4, 4.6);
    fillOutline(cr, end, darker(bark, 0.5), 1);
  }
}

// The brick hearth inside `r`: a fire with the key in it, or cold wet ashes, with the key
// until the player takes it.
void hearth(cairo_t* cr, HitRect r, bool fireOut, bool withKey) {
  const double x0 = r.x1 + 6, x1 = r.x2 - 4, top = r.y1 + 6, base = r.y2 - 6;
  const double ox0 = x0 + 16, ox1 = x1 - 16, oTop = top + 28;
  const double ocx = (ox0 + ox1) / 2, orad = (ox1 - ox0) / 2;
  softShadow(cr, x0, top, x1 - x0, base - top, 3, 8, 0.4, 2, 4);
  // Brick surround.
  cairo_rectangle(cr, x0, top, x1 - x0, base - top);
  set(cr, pal::brick);
  cairo_fill(cr);
  {
    Saved s(cr);
    cairo_rectangle(cr, x0, top, x1 - x0, base - top);
    cairo_clip(cr);
    int row = 0;
    for (double by = top; by < base; by += 8, ++row) {
      cairo_move_to(cr, x0, by);
      cairo_line_to(cr, x1, by);
      for (double bx = x0 + (row % 2 ? 8 : 0); bx < x1; bx += 16) {
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx, by + 8);
      }
    }
    set(cr, withAlpha(lighter(pal::stone, 0.3), 0.55));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
  }
  cairo_rectangle(cr, x0, top, x1 - x0, base - top);
  set(cr, darker(pal::brick, 0.55));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // Mantel shelf.
  roundedRect(cr, x0 - 4, top - 4, x1 - x0 + 8, 9, 2);
  fillOutline(cr, pal::walnut, darker(pal::walnut, 0.6), 1.4);
  // The arched opening.
  auto opening = [&] {
    cairo_move_to(cr, ox0, base);
    cairo_line_to(cr, ox0, oTop + orad);
    cairo_arc(cr, ocx, oTop + orad, orad, kPi, 2 * kPi);
    cairo_line_to(cr, ox1, base);
    cairo_close_path(cr);
  };
  opening();
  cairo_pattern_t* g = cairo_pattern_create_linear(0, oTop, 0, base);
  addStop(g, 0, rgb(0x0E0A08));
  addStop(g, 1, fireOut ? rgb(0x2A2724) : rgb(0x4A1E0C));
  art::paint::fillWith(cr, g, true);
  set(cr, darker(pal::brick, 0.7));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Hearth slab in front.
  roundedRect(cr, x0 - 6, base - 3, x1 - x0 + 12, 8, 2);
  fillOutline(cr, pal::stone, darker(pal::stone, 0.5), 1.2);

  const double keyY = base - 9, keyX = ocx + 2;
  Saved s(cr);
  opening();
  cairo_clip(cr);
  if (!fireOut) {
    lightGlow(cr, ocx, base - 12, orad * 1.6, rgb(0xFF8A3A), 0.8);
    logs(cr, ox0 + 4, ox1 - 4, base - 22, false);
    // The key lies in the embers at the front, glowing hot, with flames licking over it.
    cairo_rectangle(cr, ox0, base - 14, ox1 - ox0, 14);
    set(cr, withAlpha(rgb(0xE0541C), 0.75));
    cairo_fill(cr);
    key(cr, keyX, keyY, 36, -6, rgb(0xF0B850));
    flames(cr, ox0 + 2, ox1 - 2, base - 16, 34);
    Rng rng(seedOf("room39-embers"));
    for (int i = 0; i < 16; ++i) {
      circle(cr, rng.range(ox0 + 2, ox1 - 2), rng.range(base - 8, base - 1), rng.range(0.8, 1.8));
      set(cr, withAlpha(rgb(0xFFC060), 0.9));
      cairo_fill(cr);
    }
  } else {
    logs(cr, ox0 + 4, ox1 - 4, base - 22, true);
    // Grey wet ash, a puddle, and the key lying cool and bright on top.
    cairo_rectangle(cr, ox0, base - 14, ox1 - ox0, 14);
    set(cr, rgb(0x6E6A66));
    cairo_fill(cr);
    Rng rng(seedOf("room39-ash"));
    for (int i = 0; i < 24; ++i) {
      circle(cr, rng.range(ox0 + 2, ox1 - 2), rng.range(base - 13, base - 1), rng.range(0.8, 2.2));
      set(cr, withAlpha(rng.uniform() < 0.5 ? rgb(0x8E8A85) : rgb(0x3C3936), 0.9));
      cairo_fill(cr);
    }
    ellipse(cr, ocx - 12, base - 4, 14, 3);
    set(cr, withAlpha(lighter(kWater, 0.2), 0.6));
    cairo_fill(cr);
    if (!withKey) return;
    lightGlow(cr, keyX, keyY, 20, pal::gold, 0.45);
    key(cr, keyX, keyY, 36, -6, pal::brass);
    // A glint on the bow.
    cairo_move_to(cr, keyX - 11, keyY - 9);
    cairo_line_to(cr, keyX - 11, keyY - 1);
    cairo_move_to(cr, keyX - 15, keyY - 5);
    cairo_line_to(cr, keyX - 7, keyY - 5);
    set(cr, withAlpha(pal::white, 0.9));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

// Steam curling up out of a doused hearth.
void steam(cairo_t* cr, double cx, double baseY) {
  for (int i = 0; i < 3; ++i) {
    const double sx = cx - 16 + i * 16;
    cairo_move_to(cr, sx, baseY);
    cairo_curve_to(cr, sx - 9, baseY - 12, sx + 9, baseY - 22, sx, baseY - 34 - i * 4);
    cairo_curve_to(cr, sx - 8, baseY - 44, sx + 6, baseY - 52, sx + 1, baseY - 60);
  }
  set(cr, withAlpha(pal::white, 0.35));
  cairo_set_line_width(cr, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// A jar on a shelf.
void jar(cairo_t* cr, double cx, double baseY, double w, double h, Colour c) {
  roundedRect(cr, cx - w / 2, baseY - h, w, h, w * 0.25);
  fillOutline(cr, c, darker(c, 0.55), 1.2);
  cairo_rectangle(cr, cx - w * 0.4, baseY - h - 3, w * 0.8, 4);
  fillOutline(cr, pal::oak, darker(pal::oak, 0.5), 1);
  gloss(cr, cx - w / 2 + 2, baseY - h + 2, w * 0.35, h - 6, 2, 0.3);
}

// The hearth corner's close views are the room seen nearer, twice the size, about the right
// edge at the height where the hearth's floor stays the room's floor.
constexpr Zoom kNear{320, 200, 2};
constexpr double kFloorTop = 272;  // the wide view's floor line; the close views' is at 344

// How the player has left the room.
struct State {
  bool bucketTaken = false, fireOut = false, keyTaken = false, open = false;
};

// The wall beside the hearth, in the close views' units: shelf, log basket, the wall tap and
// the hearth itself.
void hearthCorner(cairo_t* cr, const State& s) {
  lightGlow(cr, 110, 20, 200, pal::candle, 0.15);
  // A shelf of jars and a hanging pan on the left.
  shelf(cr, 20, 130, 150, pal::walnut);
  const Colour jars[] = {pal::sage, pal::mustard, pal::rose, pal::teal};
  for (int i = 0; i < 4; ++i) jar(cr, 40 + i * 34, 128, 22, 26 + (i % 2) * 8, jars[i]);
  circle(cr, 70, 220, 24);
  fillOutline(cr, pal::copper, darker(pal::copper, 0.55), 2);
  circle(cr, 70, 220, 17);
  set(cr, withAlpha(darker(pal::copper, 0.35), 0.7));
  cairo_fill(cr);
  cairo_rectangle(cr, 67, 176, 6, 22);
  fillOutline(cr, darker(pal::copper, 0.2), darker(pal::copper, 0.6), 1.2);
  // A basket of firewood by the hearth.
  roundedRect(cr, 120, 304, 62, 40, 6);
  fillOutline(cr, pal::honey, darker(pal::honey, 0.5), 1.6);
  for (double lx : {130.0, 146.0, 162.0}) {
    ellipse(cr, lx + 4, 300, 7, 6);
    fillOutline(cr, rgb(0xC99A62), rgb(0x5A3A22), 1.2);
  }
  for (double wy : {314.0, 326.0})
    for (double wx = 124; wx < 180; wx += 9) {
      cairo_move_to(cr, wx, wy);
      cairo_line_to(cr, wx + 5, wy + 6);
    }
  set(cr, withAlpha(darker(pal::honey, 0.5), 0.7));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  const HitRect fire = spot(kRoom, 1, "bucketWater");
  if (!s.fireOut) lightGlow(cr, (fire.x1 + fire.x2) / 2, fire.y2 - 20, 70, rgb(0xFF9A4A), 0.35);
  wallTap(cr, spot(kRoom, 1, "bucket"));
  hearth(cr, fire, s.fireOut, !s.keyTaken);
  if (s.fireOut) steam(cr, (fire.x1 + fire.x2) / 2, fire.y1 + 44);
}

// The whole kitchen: the window and the bucket on the left, the door, the hearth corner on
// the right.
void room(cairo_t* cr, const State& s) {
  roomShell(cr, kWall, WallPattern::Plain, FloorKind::Planks, pal::oak, roomY(kFloorTop));
  ScreenCoords sc(cr);
  hangingLamp(cr, 128, 30, 40, true);
  lightGlow(cr, 128, 44, 170, pal::candle, 0.2);
  window(cr, 10, 74, 64, 74, false, pal::moss);
  door(cr, 100, 86, 58, kFloorTop - 86, DoorStyle::Plank, s.open, kDoorWood);
  {
    Saved near(cr);
    kNear.fromClose(cr);
    hearthCorner(cr, s);
  }
  // The empty bucket, in plain sight on the floor under the window.
  const HitRect b = spot(kRoom, 0);
  if (!s.bucketTaken) bucket(cr, b.x1 + 29, b.y2 - 20, 50, 46, false);
  if (s.open) {
    // Solved: the bucket carried off, the fire out and the key taken from the ashes.
    art::declareSolvedArea(cr, {b.x1, b.y1 + 10, 60, b.y2 - b.y1 - 5});
    // The hearth with its glow and steam, to the picture's right edge.
    const HitRect h = kNear.toWide(spot(kRoom, 1, "bucketWater"));
    art::declareSolvedArea(cr, {h.x1 - 8, h.y1 - 14, 352 - (h.x1 - 8), h.y2 - h.y1 + 42});
  }
}

void mainView(cairo_t* cr) {
  room(cr, {});
  roomFinish(cr);
}

// The corner by the hearth, nearer: the bucket is in the bar by now.
void hearthWall(cairo_t* cr, bool fireOut) {
  {
    Saved s(cr);
    kNear.apply(cr);
    room(cr, {true, fireOut, false, false});
  }
  roomFinish(cr);
}

// The door up close: planks, iron straps and the box lock the key turns.
void doorLock(cairo_t* cr) {
  {
    ScreenCoords sc(cr);
    const double left = -32, right = 352, top = -44, bottom = 358;
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    set(cr, kDoorWood);
    cairo_fill(cr);
    for (double px = left; px < right; px += 48) {
      woodGrain(cr, px, top, 48, bottom - top, kDoorWood,
                seedOf("room39-plank") + static_cast<uint64_t>(px + 100));
      cairo_move_to(cr, px, top);
      cairo_line_to(cr, px, bottom);
      set(cr, withAlpha(darker(kDoorWood, 0.7), 0.9));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
    for (double sy : {20.0, 300.0}) {
      cairo_rectangle(cr, left, sy, right - left, 18);
      fillOutline(cr, pal::iron, darker(pal::iron, 0.6), 1.6);
      for (double nx = 10; nx < 320; nx += 48)
        sphere(cr, nx, sy + 9, 3, pal::steel, darker(pal::iron, 0.5));
    }
    // The box lock, inside its spot.
    const HitRect r = spot(kRoom, 3, "key");
    const double lx = r.x1 + 16, ly = r.y1 + 58, lw = r.x2 - r.x1 - 32, lh = 150;
    softShadow(cr, lx, ly, lw, lh, 6, 10, 0.55, 4, 6);
    roundedRect(cr, lx, ly, lw, lh, 6);
    cairo_pattern_t* g = cairo_pattern_create_linear(lx, ly, lx + lw, ly + lh);
    addStop(g, 0, lighter(pal::iron, 0.3));
    addStop(g, 1, darker(pal::iron, 0.3));
    art::paint::fillWith(cr, g, true);
    set(cr, darker(pal::iron, 0.65));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    roundedRect(cr, lx + 6, ly + 6, lw - 12, lh - 12, 4);
    set(cr, withAlpha(pal::white, 0.18));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (double u : {0.0, 1.0})
      for (double v : {0.0, 1.0})
        screwHead(cr, lx + 12 + u * (lw - 24), ly + 12 + v * (lh - 24), 4.2, 30 + 60 * u);
    // Brass escutcheon with the keyhole.
    const double kx = lx + lw / 2, ky = ly + lh * 0.55;
    ellipse(cr, kx, ky, 24, 34);
    cairo_pattern_t* bg = cairo_pattern_create_radial(kx - 8, ky - 12, 4, kx, ky, 36);
    addStop(bg, 0, lighter(pal::gold, 0.4));
    addStop(bg, 1, darker(pal::brass, 0.3));
    art::paint::fillWith(cr, bg, true);
    set(cr, darker(pal::brass, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    keyhole(cr, kx, ky, 34);
    // The latch knob on top of the lock.
    sphere(cr, kx, ly + 26, 7, lighter(pal::gold, 0.4), darker(pal::brass, 0.5));
  }
  roomFinish(cr);
}

void bucketItem(cairo_t* cr, bool water) {
  itemBackdrop(cr);
  bucket(cr, 20, 36, 28, 24, water);
}

void keyItem(cairo_t* cr) {
  itemBackdrop(cr);
  key(cr, 20, 19, 32, -35, pal::brass);
}

static art::Registrar registrar([] {
  art::picture(viewPath(kRoom, 0), kRoomW, kRoomH, mainView);
  art::picture(viewPath(kRoom, 1), kRoomW, kRoomH, [](cairo_t* cr) { hearthWall(cr, false); });
  art::picture(viewPath(kRoom, 2), kRoomW, kRoomH, [](cairo_t* cr) { hearthWall(cr, true); });
  art::picture(viewPath(kRoom, 3), kRoomW, kRoomH, doorLock);
  art::picture(exitViewPath(kRoom), kRoomW, kRoomH, [](cairo_t* cr) {
    room(cr, {true, true, true, true});
    roomFinish(cr);
  });
  art::picture(itemPath(kRoom, "bucket"), 40, 40, [](cairo_t* cr) { bucketItem(cr, false); });
  art::picture(itemPath(kRoom, "bucketWater"), 40, 40, [](cairo_t* cr) { bucketItem(cr, true); });
  art::picture(itemPath(kRoom, "key"), 40, 40, keyItem);
});

}  // namespace
