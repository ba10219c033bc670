// Room 34: a night study with a telescope and an enamelled star dial on a brass stand.
// Answer "6". Ring 1 is fixed at -90 degrees (drawn a quarter turn back so it reads upright
// there); rings 2, 3 and 4 start at 0 drawn turned away and are in line at 104, -133 and
// -67 degrees.
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/dial/dial_rings.h"

namespace {
using namespace art::kit;
using namespace art::rings;

void star(cairo_t* cr, double x, double y, double r, Colour c) {
  cairo_move_to(cr, x, y - r);
  cairo_curve_to(cr, x + r * 0.15, y - r * 0.15, x + r * 0.15, y - r * 0.15, x + r, y);
  cairo_curve_to(cr, x + r * 0.15, y + r * 0.15, x + r * 0.15, y + r * 0.15, x, y + r);
  cairo_curve_to(cr, x - r * 0.15, y + r * 0.15, x - r * 0.15, y + r * 0.15, x - r, y);
  cairo_curve_to(cr, x - r * 0.15, y - r * 0.15, x - r * 0.15, y - r * 0.15, x, y - r);
  set(cr, c);
  cairo_fill(cr);
}

void starFace(cairo_t* cr) {
  cairo_pattern_t* g = cairo_pattern_create_radial(-30, -40, 10, 0, 0, 160);
  addStop(g, 0, mix(pal::navy, pal::dusk, 0.5));
  addStop(g, 1, darker(pal::night, 0.2));
  cairo_arc(cr, 0, 0, 150, 0, 2 * kPi);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  const Colour gilt = lighter(pal::gold, 0.1), giltDark = darker(pal::brass, 0.35);
  // Faint star dust.
  Rng rng(seedOf("dial34-stars"));
  for (int i = 0; i < 260; ++i) {
    const double a = rng.range(0, 2 * kPi), r = 126 * std::sqrt(rng.uniform());
    set(cr, withAlpha(pal::cream, rng.range(0.25, 0.8)));
    cairo_new_sub_path(cr);
    cairo_arc(cr, r * std::cos(a), r * std::sin(a), rng.range(0.4, 1.2), 0, 2 * kPi);
    cairo_fill(cr);
  }
  // The zodiac band: gilt circles, ticks and twelve little moons going from new to full.
  set(cr, gilt);
  cairo_set_line_width(cr, 2);
  for (double r : {128.0, 147.0}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  }
  cairo_stroke(cr);
  for (int i = 0; i < 72; ++i) {
    const double a = rad(i * 5.0);
    cairo_move_to(cr, 128 * std::cos(a), 128 * std::sin(a));
    cairo_line_to(cr, (i % 6 == 0 ? 147 : 133) * std::cos(a),
                  (i % 6 == 0 ? 147 : 133) * std::sin(a));
  }
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  for (int i = 0; i < 12; ++i) {
    const double a = rad(i * 30.0 - 75), x = 138 * std::cos(a), y = 138 * std::sin(a);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, 5, 0, 2 * kPi);
    set(cr, darker(pal::night, 0.3));
    cairo_fill_preserve(cr);
    set(cr, gilt);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Lit part of the moon grows round the band.
    cairo_save(cr);
    cairo_arc(cr, x, y, 4.2, 0, 2 * kPi);
    cairo_clip(cr);
    cairo_rectangle(cr, x - 4.2, y - 4.2, 8.4 * (i + 1) / 12.0, 8.4);
    set(cr, pal::cream);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // A sun at the top of the band.
  sphere(cr, 0, -138, 7, lighter(pal::gold, 0.5), darker(pal::brass, 0.2));
  // Constellations: gilt lines between bright stars, wandering across the rings.
  const double pts[][2] = {{-112, -40}, {-84, -62}, {-58, -96}, {-20, -112}, {18, -98}, {60, -108},
                           {92, -72},   {116, -30}, {104, 22},  {82, 62},    {108, 84}, {56, 106},
                           {14, 118},   {-30, 104}, {-70, 86},  {-96, 46},   {-118, 14}};
  const int n = int(sizeof(pts) / sizeof(pts[0]));
  cairo_move_to(cr, pts[0][0], pts[0][1]);
  for (int i = 1; i < n; ++i) cairo_line_to(cr, pts[i][0], pts[i][1]);
  set(cr, withAlpha(gilt, 0.55));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  for (int i = 0; i < n; ++i) star(cr, pts[i][0], pts[i][1], i % 3 == 0 ? 7 : 4.5, pal::cream);
  // A comet crossing from the upper left towards the middle.
  {
    cairo_move_to(cr, -118, -78);
    cairo_line_to(cr, -52, -20);
    cairo_line_to(cr, -60, -12);
    cairo_close_path(cr);
    cairo_pattern_t* cg = cairo_pattern_create_linear(-118, -78, -56, -16);
    addStop(cg, 0, withAlpha(pal::cream, 0));
    addStop(cg, 1, withAlpha(pal::cream, 0.75));
    cairo_set_source(cr, cg);
    cairo_fill(cr);
    cairo_pattern_destroy(cg);
  }
  // A crescent moon on the right.
  {
    Saved s(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 62, -52, 22, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 72, -58, 19, 2 * kPi, 0);
    set(cr, pal::cream);
    cairo_fill(cr);
  }
  // The number in raised gilt.
  inlayDigits(cr, "6", 0, 6, 200, 0, 1.0, Font::SerifBold, gilt, giltDark, 3);
}

const Dial& dial34() {
  static const Dial d{roomDir(34), ringFiles(34), drawnAt(34), starFace, darker(pal::brass, 0.55)};
  return d;
}

void telescope(cairo_t* cr, double cx, double baseY) {
  set(cr, darker(pal::walnut, 0.2));
  cairo_set_line_width(cr, 3.5);
  for (double dx : {-22.0, 0.0, 20.0}) {
    cairo_move_to(cr, cx, baseY - 58);
    cairo_line_to(cr, cx + dx, baseY);
  }
  cairo_stroke(cr);
  Saved s(cr);
  cairo_translate(cr, cx, baseY - 62);
  cairo_rotate(cr, rad(-32));
  roundedRect(cr, -34, -7, 70, 14, 4);
  fillOutline(cr, pal::brass, darker(pal::brass, 0.6), 1.6);
  roundedRect(cr, 30, -9, 14, 18, 3);
  fillOutline(cr, darker(pal::brass, 0.15), darker(pal::brass, 0.6), 1.6);
  roundedRect(cr, -44, -4, 12, 8, 2);
  fillOutline(cr, darker(pal::brass, 0.2), darker(pal::brass, 0.6), 1.4);
  gloss(cr, -34, -7, 70, 14, 4, 0.35);
}

void room34(cairo_t* cr, bool open) {
  roomShell(cr, mix(pal::navy, pal::teal, 0.25), WallPattern::DamaskDots, FloorKind::Carpet,
            pal::plum);
  {
    ScreenCoords sc(cr);
    // A tall night window with the moon in it, and a telescope in front.
    window(cr, 112, 54, 70, 112, true, pal::mustard);
    lightGlow(cr, 146, 110, 120, pal::sky, 0.18);
    telescope(cr, 150, 262);
    // The door with its glass panes.
    door(cr, 204, 88, 84, 182, DoorStyle::Glass, open, pal::walnut);
    // The code lock.
    keypadBox(cr, 34, 96, 40, 56, lockFor(open));
    // The star dial on a brass tripod.
    {
      const double cx = 50, cy = 208, r = 28;
      groundShadow(cr, cx, 268, 28, 4, 0.45);
      set(cr, darker(pal::brass, 0.3));
      cairo_set_line_width(cr, 3);
      for (double dx : {-18.0, 0.0, 18.0}) {
        cairo_move_to(cr, cx, cy + r);
        cairo_line_to(cr, cx + dx, 267);
      }
      cairo_stroke(cr);
      // A brass meridian half-ring round the dial.
      cairo_arc(cr, cx, cy, r + 7, rad(150), rad(30));
      set(cr, darker(pal::brass, 0.5));
      cairo_set_line_width(cr, 5);
      cairo_stroke_preserve(cr);
      set(cr, pal::brass);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      cairo_arc(cr, cx, cy, r + 2.5, 0, 2 * kPi);
      fillOutline(cr, pal::brass, darker(pal::brass, 0.6), 1.4);
      paintDial(cr, dial34(), startAngles(34), cx, cy, r);
    }
    lamp(cr, 300, 268, 52, true);
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::picture(mainViewPath(34), kRoomW, kRoomH, [](cairo_t* cr) { room34(cr, false); });
  art::picture(exitViewPath(34), kRoomW, kRoomH, [](cairo_t* cr) { room34(cr, true); });
  declareRings(dial34());
});

}  // namespace
