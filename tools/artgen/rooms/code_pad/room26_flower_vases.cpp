// Room 26: a bright morning room. Four vases stand on the long sideboard, five flowers in
// each, and a card on the left wall asks "How many flowers?". 4 x 5 = 20 is the code.
#include <cmath>

#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/code_pad/code_pad_art.h"

namespace {

using namespace art::kit;
using namespace art::codepad;
using art::paint::circle;
using art::paint::fillWith;

// A bunch of `n` flowers fanned out of a vase mouth at (cx, mouthY); heads spread over
// `spread` wide and rise `height` above the mouth.
// headR is each flower head's radius (0: sized from the spread).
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

// The pad's tap area is the whole top middle (x 80-250, y 50-200); the lock sits in its right
// part, beside the window.
constexpr Hit kLock{194, 250, 76, 166};
constexpr double kFloorTop = 312;

void sideboard(cairo_t* cr, double x, double top, double w, double baseY) {
  const Colour wood = pal::walnut;
  groundShadow(cr, x + w / 2, baseY, w * 0.55, 7, 0.45);
  const double h = baseY - top;
  for (double lx : {x + 6, x + w - 14}) {
    cairo_rectangle(cr, lx, top + h * 0.6, 8, h * 0.4);
    fillOutline(cr, darker(wood, 0.15), darker(wood, 0.6), 1.3);
  }
  cairo_rectangle(cr, x + 2, top + 4, w - 4, h * 0.6);
  fillOutline(cr, wood, darker(wood, 0.6), 1.6);
  woodGrain(cr, x + 2, top + 4, w - 4, h * 0.6, wood, seedOf("sideboard"), false);
  // Three drawers.
  const double dw = (w - 16) / 3;
  for (int i = 0; i < 3; ++i) {
    roundedRect(cr, x + 5 + i * (dw + 3), top + 8, dw, h * 0.6 - 8, 2);
    set(cr, withAlpha(darker(wood, 0.5), 0.8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    sphere(cr, x + 5 + i * (dw + 3) + dw / 2, top + 4 + h * 0.3, 2.5, lighter(pal::brass, 0.4),
           darker(pal::brass, 0.3));
  }
  // Top board.
  roundedRect(cr, x - 3, top - 1, w + 6, 6, 2);
  fillOutline(cr, lighter(wood, 0.2), darker(wood, 0.6), 1.4);
}

void view(cairo_t* cr, bool open) {
  roomShell(cr, pal::mustard, WallPattern::DamaskDots, FloorKind::Planks, pal::honey,
            roomY(kFloorTop));
  const double dx = 252, dy = 120, dw = 68, dh = kFloorTop - 120;
  {
    ScreenCoords sc(cr);
    window(cr, 104, 52, 76, 104, false, pal::sage);
    door(cr, dx, dy, dw, dh, DoorStyle::Glass, open, pal::honey);
    lockIn(cr, kLock, lockFor(open));
    note(cr, 8, 64, 64, 50, {"How many", "flowers?"}, -3);
    sideboard(cr, 6, 276, 240, kFloorTop + 6);
    // Four vases, five flowers in each.
    const Colour vases[] = {pal::teal, pal::rose, pal::rust, pal::moss};
    const Colour petals[] = {rgb(0xE2483A), rgb(0xFFF4E0), rgb(0x5A8AD8), rgb(0xC060B0)};
    for (int i = 0; i < 4; ++i) {
      const double cx = 36 + i * 60;
      flowers(cr, cx, 246, 5, 40, 38, petals[i], 5.6);
      vase(cr, cx, 275, 32, vases[i]);
    }
  }
  {
    // Sunlight through the window across the floor.
    ScreenCoords sc(cr);
    Saved s(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
    cairo_move_to(cr, 110, 156);
    cairo_line_to(cr, 174, 156);
    cairo_line_to(cr, 250, 350);
    cairo_line_to(cr, 120, 350);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 156, 0, 350);
    addStop(g, 0, pal::daylight, 0.3);
    addStop(g, 1, pal::daylight, 0.05);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    lightGlow(cr, 142, 100, 120, pal::daylight, 0.25);
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::picture(mainViewPath(26), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, false); });
  art::picture(exitViewPath(26), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, true); });
});

}  // namespace
