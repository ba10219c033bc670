// Room 25: a barn. Four tiles drop onto the beam over the barn door: a duck, an eagle, a
// cow and a hen. The coop on the left has a bird on its sign, the hay trough on the right a
// cow's head: the three birds go left and the cow goes right.
#include <cmath>

#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/sorting/sorting_art.h"

namespace {

using namespace art::kit;
using art::paint::fillWith;
using art::paint::kPi;
using art::paint::rad;
using art::sorting::circle;
using art::sorting::strokeWith;

const Colour kBeak = {0.98, 0.62, 0.12};
const Colour kComb = {0.86, 0.16, 0.14};

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angleDeg = 0) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, rad(angleDeg));
  cairo_scale(cr, rx, ry);
  circle(cr, 0, 0, 1);
  cairo_restore(cr);
}

void eye(cairo_t* cr, double cx, double cy, double r) {
  circle(cr, cx, cy, r);
  set(cr, pal::ink);
  cairo_fill(cr);
  circle(cr, cx - r * 0.3, cy - r * 0.3, r * 0.35);
  set(cr, pal::white);
  cairo_fill(cr);
}

// A yellow duckling-coloured duck swimming, facing left. Unit: s is its length.
void duck(cairo_t* cr, double cx, double cy, double s) {
  const Colour body = rgb(0xF5D440);
  // Water line.
  ellipse(cr, cx, cy + s * 0.32, s * 0.5, s * 0.07);
  set(cr, withAlpha(rgb(0x5AA0D0), 0.7));
  cairo_fill(cr);
  // Body with a raised tail.
  cairo_move_to(cr, cx - s * 0.28, cy + s * 0.02);
  cairo_curve_to(cr, cx - s * 0.4, cy + s * 0.35, cx + s * 0.3, cy + s * 0.4, cx + s * 0.42,
                 cy + s * 0.05);
  cairo_line_to(cr, cx + s * 0.5, cy - s * 0.12);
  cairo_curve_to(cr, cx + s * 0.3, cy - s * 0.02, cx + s * 0.05, cy - s * 0.04, cx - s * 0.28,
                 cy + s * 0.02);
  fillOutline(cr, body, darker(body, 0.55), 1.5);
  // Wing.
  ellipse(cr, cx + s * 0.1, cy + s * 0.12, s * 0.2, s * 0.1, -10);
  fillOutline(cr, darker(body, 0.1), darker(body, 0.55), 1.1);
  // Head and beak.
  circle(cr, cx - s * 0.25, cy - s * 0.18, s * 0.17);
  fillOutline(cr, body, darker(body, 0.55), 1.5);
  cairo_move_to(cr, cx - s * 0.38, cy - s * 0.2);
  cairo_curve_to(cr, cx - s * 0.52, cy - s * 0.22, cx - s * 0.58, cy - s * 0.12, cx - s * 0.52,
                 cy - s * 0.1);
  cairo_curve_to(cr, cx - s * 0.46, cy - s * 0.08, cx - s * 0.4, cy - s * 0.1, cx - s * 0.36,
                 cy - s * 0.12);
  cairo_close_path(cr);
  fillOutline(cr, kBeak, darker(kBeak, 0.5), 1.2);
  eye(cr, cx - s * 0.27, cy - s * 0.23, s * 0.035);
}

// A bald eagle's head and shoulders in profile, facing left.
void eagle(cairo_t* cr, double cx, double cy, double s) {
  const Colour brown = rgb(0x5A3A20), white = rgb(0xF8F4EA);
  // Dark shoulders.
  cairo_move_to(cr, cx - s * 0.3, cy + s * 0.5);
  cairo_curve_to(cr, cx - s * 0.25, cy + s * 0.15, cx + s * 0.1, cy + s * 0.05, cx + s * 0.4,
                 cy + s * 0.15);
  cairo_line_to(cr, cx + s * 0.45, cy + s * 0.5);
  cairo_close_path(cr);
  fillOutline(cr, brown, darker(brown, 0.5), 1.4);
  // White head.
  cairo_move_to(cr, cx - s * 0.25, cy + s * 0.22);
  cairo_curve_to(cr, cx - s * 0.35, cy - s * 0.05, cx - s * 0.25, cy - s * 0.35, cx + s * 0.02,
                 cy - s * 0.35);
  cairo_curve_to(cr, cx + s * 0.3, cy - s * 0.35, cx + s * 0.4, cy - s * 0.1, cx + s * 0.38,
                 cy + s * 0.16);
  cairo_curve_to(cr, cx + s * 0.15, cy + s * 0.05, cx - s * 0.05, cy + s * 0.12, cx - s * 0.25,
                 cy + s * 0.22);
  fillOutline(cr, white, rgb(0x8A8070), 1.4);
  // Hooked yellow beak.
  cairo_move_to(cr, cx - s * 0.22, cy - s * 0.2);
  cairo_curve_to(cr, cx - s * 0.4, cy - s * 0.24, cx - s * 0.52, cy - s * 0.12, cx - s * 0.48,
                 cy + s * 0.02);
  cairo_curve_to(cr, cx - s * 0.44, cy - s * 0.04, cx - s * 0.38, cy - s * 0.04, cx - s * 0.3,
                 cy - s * 0.02);
  cairo_curve_to(cr, cx - s * 0.26, cy - s * 0.06, cx - s * 0.22, cy - s * 0.1, cx - s * 0.22,
                 cy - s * 0.2);
  fillOutline(cr, rgb(0xF2B630), rgb(0x8A5A10), 1.3);
  // Fierce brow and eye.
  circle(cr, cx - s * 0.1, cy - s * 0.17, s * 0.06);
  fillOutline(cr, rgb(0xF2C840), rgb(0x6A4A10), 1);
  eye(cr, cx - s * 0.1, cy - s * 0.17, s * 0.03);
  cairo_move_to(cr, cx - s * 0.2, cy - s * 0.25);
  cairo_line_to(cr, cx + s * 0.02, cy - s * 0.22);
  strokeWith(cr, rgb(0x6A6050), 1.6);
}

// A brown hen standing, facing left, with a red comb and wattle.
void hen(cairo_t* cr, double cx, double cy, double s) {
  const Colour body = rgb(0xB8682E);
  // Legs.
  for (double lx : {cx - s * 0.05, cx + s * 0.1}) {
    cairo_move_to(cr, lx, cy + s * 0.22);
    cairo_line_to(cr, lx, cy + s * 0.4);
    cairo_line_to(cr, lx - s * 0.07, cy + s * 0.44);
  }
  strokeWith(cr, rgb(0xE0A020), 1.6);
  // Tail feathers.
  cairo_move_to(cr, cx + s * 0.25, cy);
  cairo_curve_to(cr, cx + s * 0.35, cy - s * 0.35, cx + s * 0.55, cy - s * 0.35, cx + s * 0.5,
                 cy - s * 0.1);
  cairo_curve_to(cr, cx + s * 0.48, cy + s * 0.05, cx + s * 0.4, cy + s * 0.12, cx + s * 0.3,
                 cy + s * 0.15);
  cairo_close_path(cr);
  fillOutline(cr, darker(body, 0.3), darker(body, 0.6), 1.3);
  // Round body.
  ellipse(cr, cx + s * 0.05, cy + s * 0.05, s * 0.32, s * 0.22);
  fillOutline(cr, body, darker(body, 0.55), 1.5);
  ellipse(cr, cx + s * 0.1, cy + s * 0.04, s * 0.17, s * 0.1, -15);
  fillOutline(cr, darker(body, 0.12), darker(body, 0.55), 1.1);
  // Neck and head.
  cairo_move_to(cr, cx - s * 0.22, cy + s * 0.02);
  cairo_curve_to(cr, cx - s * 0.32, cy - s * 0.12, cx - s * 0.3, cy - s * 0.25, cx - s * 0.2,
                 cy - s * 0.3);
  cairo_curve_to(cr, cx - s * 0.08, cy - s * 0.34, cx - s * 0.02, cy - s * 0.2, cx - s * 0.05,
                 cy - s * 0.05);
  cairo_close_path(cr);
  fillOutline(cr, body, darker(body, 0.55), 1.4);
  // Comb on top, wattle below the beak.
  for (int i = 0; i < 3; ++i) circle(cr, cx - s * (0.24 - i * 0.07), cy - s * 0.35, s * 0.05);
  set(cr, kComb);
  cairo_fill(cr);
  ellipse(cr, cx - s * 0.28, cy - s * 0.13, s * 0.035, s * 0.06);
  set(cr, kComb);
  cairo_fill(cr);
  cairo_move_to(cr, cx - s * 0.28, cy - s * 0.25);
  cairo_line_to(cr, cx - s * 0.4, cy - s * 0.21);
  cairo_line_to(cr, cx - s * 0.28, cy - s * 0.17);
  cairo_close_path(cr);
  fillOutline(cr, rgb(0xF0B830), rgb(0x8A6010), 1);
  eye(cr, cx - s * 0.2, cy - s * 0.24, s * 0.03);
}

// A black-and-white cow's face, front on, with horns and a pink muzzle.
void cowHead(cairo_t* cr, double cx, double cy, double s) {
  const Colour hide = rgb(0xF6F2EA), patch = rgb(0x2A2420), muzzle = rgb(0xF0A8A0);
  // Horns.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, cx + side * s * 0.18, cy - s * 0.3);
    cairo_curve_to(cr, cx + side * s * 0.35, cy - s * 0.32, cx + side * s * 0.45, cy - s * 0.42,
                   cx + side * s * 0.42, cy - s * 0.52);
    cairo_curve_to(cr, cx + side * s * 0.36, cy - s * 0.4, cx + side * s * 0.28, cy - s * 0.36,
                   cx + side * s * 0.16, cy - s * 0.22);
    cairo_close_path(cr);
    fillOutline(cr, rgb(0xEFE2C0), rgb(0x8A7A50), 1.2);
  }
  // Ears.
  for (int side : {-1, 1}) {
    ellipse(cr, cx + side * s * 0.36, cy - s * 0.18, s * 0.14, s * 0.07, side * 20);
    fillOutline(cr, hide, rgb(0x6A6058), 1.3);
    ellipse(cr, cx + side * s * 0.36, cy - s * 0.18, s * 0.08, s * 0.035, side * 20);
    set(cr, muzzle);
    cairo_fill(cr);
  }
  // Face.
  cairo_move_to(cr, cx - s * 0.26, cy - s * 0.3);
  cairo_curve_to(cr, cx - s * 0.05, cy - s * 0.38, cx + s * 0.05, cy - s * 0.38, cx + s * 0.26,
                 cy - s * 0.3);
  cairo_curve_to(cr, cx + s * 0.3, cy, cx + s * 0.24, cy + s * 0.2, cx + s * 0.2, cy + s * 0.3);
  cairo_line_to(cr, cx - s * 0.2, cy + s * 0.3);
  cairo_curve_to(cr, cx - s * 0.24, cy + s * 0.2, cx - s * 0.3, cy, cx - s * 0.26, cy - s * 0.3);
  cairo_close_path(cr);
  fillOutline(cr, hide, rgb(0x6A6058), 1.5);
  {
    Saved sv(cr);
    cairo_move_to(cr, cx - s * 0.26, cy - s * 0.3);
    cairo_curve_to(cr, cx - s * 0.05, cy - s * 0.38, cx + s * 0.05, cy - s * 0.38, cx + s * 0.26,
                   cy - s * 0.3);
    cairo_curve_to(cr, cx + s * 0.3, cy, cx + s * 0.24, cy + s * 0.2, cx + s * 0.2, cy + s * 0.3);
    cairo_line_to(cr, cx - s * 0.2, cy + s * 0.3);
    cairo_curve_to(cr, cx - s * 0.24, cy + s * 0.2, cx - s * 0.3, cy, cx - s * 0.26, cy - s * 0.3);
    cairo_close_path(cr);
    cairo_clip(cr);
    // A black patch over one eye.
    ellipse(cr, cx + s * 0.16, cy - s * 0.12, s * 0.16, s * 0.2, 20);
    set(cr, patch);
    cairo_fill(cr);
  }
  eye(cr, cx - s * 0.12, cy - s * 0.1, s * 0.045);
  eye(cr, cx + s * 0.12, cy - s * 0.1, s * 0.045);
  // Muzzle and nostrils.
  ellipse(cr, cx, cy + s * 0.22, s * 0.24, s * 0.14);
  fillOutline(cr, muzzle, darker(muzzle, 0.5), 1.4);
  for (int side : {-1, 1}) {
    ellipse(cr, cx + side * s * 0.09, cy + s * 0.21, s * 0.03, s * 0.045);
    set(cr, darker(muzzle, 0.55));
    cairo_fill(cr);
  }
}

// A little bird on a twig with a feather beside it: the coop's sign, "birds".
void birdSign(cairo_t* cr, double w, double h) {
  const double s = std::min(w, h) * 0.95;
  const double cx = w * 0.46, cy = h * 0.5;
  const Colour blue = rgb(0x3A6EA8);
  cairo_move_to(cr, w * 0.08, h * 0.8);
  cairo_line_to(cr, w * 0.92, h * 0.74);
  strokeWith(cr, rgb(0x6B4A2A), 2);
  // Tail.
  cairo_move_to(cr, cx + s * 0.18, cy + s * 0.05);
  cairo_line_to(cr, cx + s * 0.48, cy + s * 0.22);
  cairo_line_to(cr, cx + s * 0.44, cy + s * 0.3);
  cairo_line_to(cr, cx + s * 0.12, cy + s * 0.18);
  cairo_close_path(cr);
  fillOutline(cr, darker(blue, 0.2), darker(blue, 0.6), 1.1);
  ellipse(cr, cx, cy + s * 0.06, s * 0.24, s * 0.17, 12);
  fillOutline(cr, blue, darker(blue, 0.6), 1.3);
  ellipse(cr, cx - s * 0.02, cy + s * 0.14, s * 0.15, s * 0.08, 8);
  set(cr, rgb(0xF2E2C0));
  cairo_fill(cr);
  ellipse(cr, cx + s * 0.05, cy + s * 0.03, s * 0.13, s * 0.08, 20);
  fillOutline(cr, darker(blue, 0.15), darker(blue, 0.6), 1);
  circle(cr, cx - s * 0.2, cy - s * 0.1, s * 0.12);
  fillOutline(cr, blue, darker(blue, 0.6), 1.3);
  cairo_move_to(cr, cx - s * 0.3, cy - s * 0.13);
  cairo_line_to(cr, cx - s * 0.42, cy - s * 0.09);
  cairo_line_to(cr, cx - s * 0.3, cy - s * 0.06);
  cairo_close_path(cr);
  fillOutline(cr, kBeak, darker(kBeak, 0.5), 0.9);
  eye(cr, cx - s * 0.22, cy - s * 0.12, s * 0.025);
  for (double lx : {cx - s * 0.04, cx + s * 0.06}) {
    cairo_move_to(cr, lx, cy + s * 0.2);
    cairo_line_to(cr, lx, h * 0.78);
  }
  strokeWith(cr, rgb(0xC08030), 1.2);
}

void cowSign(cairo_t* cr, double w, double h) {
  cowHead(cr, w / 2, h * 0.56, std::min(w, h) * 0.9);
}

void view(cairo_t* cr, bool open) {
  const double floorTop = 262;
  roomShell(cr, rgb(0x9A4430), WallPattern::WoodPanels, FloorKind::Planks, rgb(0xB8955A),
            roomY(floorTop));
  {
    ScreenCoords sc(cr);
    // Straw strewn on the floor.
    Rng rng(seedOf("barn straw"));
    for (int i = 0; i < 90; ++i) {
      const double x = rng.range(0, 320), y = rng.range(floorTop + 4, 355);
      const double a = rng.range(-0.6, 0.6), l = rng.range(5, 11);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + std::cos(a) * l, y + std::sin(a) * l);
    }
    strokeWith(cr, withAlpha(rgb(0xE8C86A), 0.7), 1.1);
    // A small window high on each side.
    window(cr, 12, 20, 44, 40, false, rgb(0x6A3A20));
    window(cr, 264, 20, 44, 40, false, rgb(0x6A3A20));
    door(cr, 132, 140, 56, floorTop - 140, DoorStyle::Plank, open, rgb(0x8A5A30));
    art::sorting::restShelf(cr, art::room_files::rowOf(25).sorting().restY, 22, 278, rgb(0x5A3A20));
    // Left: the coop, clear of the open door's leaf. Right: the hay trough, inside its drop
    // zone (x 170-300) but pushed to the zone's right, so that it and its hay start right of
    // the door frame (x 132-188) and the open doorway stays clear.
    art::sorting::binAt(cr, 36, 228, 76, 96, art::sorting::BinStyle::Crate, rgb(0xB07A40),
                        birdSign);
    art::sorting::binAt(cr, 196, 228, 100, 94, art::sorting::BinStyle::Trough, rgb(0x8A6038),
                        cowSign);
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::sorting::declareRoom(
      25, view,
      {[](cairo_t* cr) { duck(cr, 26, 26, 44); }, [](cairo_t* cr) { eagle(cr, 26, 24, 46); },
       [](cairo_t* cr) { cowHead(cr, 25, 27, 44); }, [](cairo_t* cr) { hen(cr, 26, 24, 46); }});
});

}  // namespace
