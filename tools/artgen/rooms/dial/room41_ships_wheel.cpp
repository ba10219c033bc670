// Room 41: a ship's cabin with the ship's wheel on the wall. Answer "8".
// The rim (ring 1) and the hub (ring 4) are fixed upright; the two spoke rings start at 0
// drawn turned away and come into line at -112 and 79 degrees.
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/dial/dial_rings.h"

namespace {
using namespace art::kit;
using namespace art::rings;

const Colour kTeak = mix(pal::mahogany, pal::oak, 0.45);

void wheelFace(cairo_t* cr) {
  // Deep sea behind the wheel, with faint chart lines.
  cairo_pattern_t* g = cairo_pattern_create_radial(-30, -40, 10, 0, 0, 160);
  addStop(g, 0, mix(pal::teal, pal::navy, 0.4));
  addStop(g, 1, darker(pal::navy, 0.35));
  cairo_arc(cr, 0, 0, 150, 0, 2 * kPi);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  set(cr, withAlpha(pal::sky, 0.16));
  cairo_set_line_width(cr, 0.8);
  for (int i = 0; i < 16; ++i) {
    const double a = rad(i * 22.5 + 11.25);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 150 * std::cos(a), 150 * std::sin(a));
  }
  cairo_stroke(cr);
  // Eight spokes, each a turned bar running out through the rim into a handle.
  for (int i = 0; i < 8; ++i) {
    Saved s(cr);
    cairo_rotate(cr, rad(i * 45.0 + 22.5));
    cairo_move_to(cr, -7, -30);
    cairo_line_to(cr, 7, -30);
    cairo_line_to(cr, 5, -122);
    cairo_line_to(cr, -5, -122);
    cairo_close_path(cr);
    cairo_pattern_t* sg = cairo_pattern_create_linear(-7, 0, 7, 0);
    addStop(sg, 0, lighter(kTeak, 0.3));
    addStop(sg, 1, darker(kTeak, 0.3));
    cairo_set_source(cr, sg);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(sg);
    set(cr, darker(kTeak, 0.6));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // A brass band on each spoke and the turned handle outside the rim.
    roundedRect(cr, -7, -70, 14, 6, 1.5);
    fillOutline(cr, pal::brass, darker(pal::brass, 0.6), 1.0);
    cairo_move_to(cr, -4, -138);
    cairo_curve_to(cr, -9, -141, -8, -146, -5, -149);
    cairo_line_to(cr, 5, -149);
    cairo_curve_to(cr, 8, -146, 9, -141, 4, -138);
    cairo_close_path(cr);
    fillOutline(cr, lighter(kTeak, 0.15), darker(kTeak, 0.6), 1.2);
  }
  // The rim.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 138, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, 0, 0, 118, 2 * kPi, 0);
  cairo_pattern_t* rg = cairo_pattern_create_radial(0, 0, 118, 0, 0, 138);
  addStop(rg, 0, darker(kTeak, 0.25));
  addStop(rg, 0.45, lighter(kTeak, 0.2));
  addStop(rg, 1, darker(kTeak, 0.3));
  cairo_set_source(cr, rg);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(rg);
  set(cr, darker(kTeak, 0.65));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  {
    Saved clip(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 137, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0, 0, 119, 2 * kPi, 0);
    cairo_clip(cr);
    woodGrain(cr, -138, -138, 276, 276, kTeak, seedOf("wheel41"), false);
  }
  // The king spoke is marked with a brass crown band at the top of the rim.
  roundedRect(cr, -12, -139, 24, 22, 3);
  fillOutline(cr, pal::gold, darker(pal::brass, 0.6), 1.4);
  // An inner brass ring joining the spokes.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 56, 0, 2 * kPi);
  set(cr, darker(pal::brass, 0.55));
  cairo_set_line_width(cr, 7);
  cairo_stroke_preserve(cr);
  set(cr, pal::brass);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // Hub: a dark boss with brass bolts.
  cairo_arc(cr, 0, 0, 33, 0, 2 * kPi);
  fillOutline(cr, darker(kTeak, 0.35), darker(kTeak, 0.7), 2);
  for (int i = 0; i < 6; ++i) {
    const double a = rad(i * 60.0 + 10);
    sphere(cr, 25 * std::cos(a), 25 * std::sin(a), 3, lighter(pal::gold, 0.4),
           darker(pal::brass, 0.4));
  }
  // The number, a large brass figure over the wheel.
  inlayDigits(cr, "8", 0, 0, 196, 0, 0.95, Font::SerifBold, pal::gold, darker(pal::navy, 0.3), 3.2);
}

const Dial& dial41() {
  static const Dial d{roomDir(41), ringFiles(41), drawnAt(41), wheelFace, darker(pal::navy, 0.5)};
  return d;
}

void porthole(cairo_t* cr, double cx, double cy, double r) {
  cairo_arc(cr, cx + 2, cy + 3, r + 6, 0, 2 * kPi);
  set(cr, withAlpha(pal::black, 0.35));
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r + 6, 0, 2 * kPi);
  fillOutline(cr, pal::brass, darker(pal::brass, 0.6), 2);
  {
    Saved s(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_clip(cr);
    verticalGradient(cr, cx - r, cy - r, 2 * r, r * 1.1, mix(pal::sky, pal::white, 0.3),
                     pal::daylight);
    verticalGradient(cr, cx - r, cy + r * 0.1, 2 * r, r, mix(pal::teal, pal::sky, 0.3), pal::teal);
    set(cr, withAlpha(pal::white, 0.5));
    cairo_set_line_width(cr, 1.2);
    for (double y : {cy + r * 0.3, cy + r * 0.55}) {
      cairo_move_to(cr, cx - r, y);
      cairo_curve_to(cr, cx - r * 0.3, y - 3, cx + r * 0.3, y + 3, cx + r, y);
    }
    cairo_stroke(cr);
  }
  for (int i = 0; i < 8; ++i) {
    const double a = rad(i * 45.0);
    sphere(cr, cx + (r + 3) * std::cos(a), cy + (r + 3) * std::sin(a), 1.6, lighter(pal::gold, 0.4),
           darker(pal::brass, 0.4));
  }
}

void room41(cairo_t* cr, bool open) {
  roomShell(cr, pal::honey, WallPattern::WoodPanels, FloorKind::Planks, pal::walnut);
  {
    ScreenCoords sc(cr);
    // A ship's lantern swinging from a beam.
    cairo_rectangle(cr, -32, -4, 384, 14);
    fillOutline(cr, darker(pal::walnut, 0.1), 2);
    hangingLamp(cr, 190, 52, 38, true);
    porthole(cr, 282, 172, 20);
    // The door.
    door(cr, 154, 100, 72, 170, DoorStyle::Plank, open, darker(pal::oak, 0.05));
    // The code lock.
    keypadBox(cr, 240, 62, 40, 54, lockFor(open));
    // The ship's wheel on its wall plate.
    {
      const double cx = 95, cy = 140, r = 50;
      cairo_arc(cr, cx + 3, cy + 4, r + 2, 0, 2 * kPi);
      set(cr, withAlpha(pal::black, 0.4));
      cairo_fill(cr);
      paintDial(cr, dial41(), startAngles(41), cx, cy, r);
      cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
      set(cr, darker(pal::brass, 0.3));
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
    }
    barrel(cr, 286, 280, 46, 56);
    // A coil of rope on the floor.
    for (int i = 0; i < 4; ++i) {
      cairo_save(cr);
      cairo_translate(cr, 58, 292 - i * 4);
      cairo_scale(cr, 30 - i * 4, 8 - i);
      cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
      cairo_restore(cr);
      set(cr, darker(pal::parchment, 0.45));
      cairo_set_line_width(cr, 5);
      cairo_stroke_preserve(cr);
      set(cr, pal::parchment);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::picture(mainViewPath(41), kRoomW, kRoomH, [](cairo_t* cr) { room41(cr, false); });
  art::picture(exitViewPath(41), kRoomW, kRoomH, [](cairo_t* cr) { room41(cr, true); });
  declareRings(dial41());
});

}  // namespace
