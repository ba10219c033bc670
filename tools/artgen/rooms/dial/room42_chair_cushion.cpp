// Room 42: a chair maker's parlour with a round buttoned chair cushion hung on the wall.
// Answer "71". Every ring turns and reads in line at 0; each opening of the dial turns the
// rings on by 90, 75, 45 and -21 degrees, so the cushion always opens jumbled.
#include <algorithm>

#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/dial/dial_rings.h"

namespace {
using namespace art::kit;
using namespace art::rings;

const Colour kVelvet = mix(pal::burgundy, pal::plum, 0.2);

// A wooden chair seen from the front, w wide and h tall, standing on baseY.
void chair(cairo_t* cr, double cx, double baseY, double w, double h, Colour wood, Colour cushion) {
  const double seatY = baseY - h * 0.45;
  const double top = baseY - h;
  const double leg = std::max(3.0, w * 0.09);
  groundShadow(cr, cx, baseY, w * 0.6, 5, 0.35);
  auto bar = [&](double x0, double y0, double x1, double y1, double wdt) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set(cr, darker(wood, 0.55));
    cairo_set_line_width(cr, wdt + 2);
    cairo_stroke_preserve(cr);
    set(cr, wood);
    cairo_set_line_width(cr, wdt);
    cairo_stroke(cr);
  };
  // Back legs run up into the back posts; front legs are a little wider apart.
  bar(cx - w * 0.36, top + 4, cx - w * 0.38, baseY - 8, leg);
  bar(cx + w * 0.36, top + 4, cx + w * 0.38, baseY - 8, leg);
  // Back: top rail and three spindles.
  roundedRect(cr, cx - w * 0.44, top, w * 0.88, h * 0.12, h * 0.05);
  fillOutline(cr, lighter(wood, 0.1), darker(wood, 0.55), 1.4);
  for (double u : {-0.18, 0.0, 0.18})
    bar(cx + w * u, top + h * 0.12, cx + w * u, seatY - 4, leg * 0.55);
  bar(cx - w * 0.45, seatY + 6, cx - w * 0.47, baseY, leg);
  bar(cx + w * 0.45, seatY + 6, cx + w * 0.47, baseY, leg);
  bar(cx - w * 0.45, baseY - h * 0.16, cx + w * 0.45, baseY - h * 0.16, leg * 0.5);
  // Seat with its cushion.
  cairo_move_to(cr, cx - w * 0.42, seatY - 6);
  cairo_line_to(cr, cx + w * 0.42, seatY - 6);
  cairo_line_to(cr, cx + w * 0.52, seatY + 2);
  cairo_line_to(cr, cx - w * 0.52, seatY + 2);
  cairo_close_path(cr);
  fillOutline(cr, cushion, darker(cushion, 0.55), 1.4);
  roundedRect(cr, cx - w * 0.54, seatY + 1, w * 1.08, 6, 2);
  fillOutline(cr, wood, darker(wood, 0.55), 1.4);
}

// A little chair worked in gold thread: back, seat and legs as one stitched outline.
void threadChair(cairo_t* cr, double cx, double cy, double s) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  cairo_new_path(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  // Seen from the side: a raked back running down into the back leg, the seat, the front leg.
  cairo_move_to(cr, -0.62, -1.05);
  cairo_curve_to(cr, -0.5, -0.5, -0.42, -0.2, -0.42, 0.12);
  cairo_line_to(cr, -0.5, 1.0);
  cairo_move_to(cr, -0.42, 0.12);
  cairo_line_to(cr, 0.52, 0.12);
  cairo_line_to(cr, 0.56, 1.0);
  cairo_move_to(cr, -0.46, 0.62);
  cairo_line_to(cr, 0.54, 0.62);
  cairo_move_to(cr, -0.55, -0.62);
  cairo_line_to(cr, -0.25, -0.56);
  cairo_move_to(cr, -0.46, -0.2);
  cairo_line_to(cr, -0.2, -0.16);
  cairo_set_matrix(cr, &m);
  set(cr, darker(kVelvet, 0.5));
  cairo_set_line_width(cr, 6);
  cairo_stroke_preserve(cr);
  set(cr, pal::gold);
  cairo_set_line_width(cr, 3.2);
  cairo_stroke(cr);
}

void cushionFace(cairo_t* cr) {
  cairo_pattern_t* g = cairo_pattern_create_radial(-35, -45, 10, 0, 0, 160);
  addStop(g, 0, lighter(kVelvet, 0.2));
  addStop(g, 1, darker(kVelvet, 0.3));
  cairo_arc(cr, 0, 0, 150, 0, 2 * kPi);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Buttoned tufting: puffs between the buttons, creases joining them.
  const double step = 30;
  for (int i = -6; i <= 6; ++i) {
    for (int j = -6; j <= 6; ++j) {
      const double x = i * step, y = j * step;
      if (std::hypot(x, y) > 150) continue;
      if ((i + j) % 2 != 0) {
        cairo_pattern_t* p = cairo_pattern_create_radial(x - 5, y - 6, 1, x, y, step * 0.9);
        addStop(p, 0, withAlpha(lighter(kVelvet, 0.45), 0.55));
        addStop(p, 1, withAlpha(kVelvet, 0));
        cairo_arc(cr, x, y, step * 0.9, 0, 2 * kPi);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
      }
    }
  }
  set(cr, withAlpha(darker(kVelvet, 0.6), 0.6));
  cairo_set_line_width(cr, 1.4);
  for (int k = -12; k <= 12; k += 2) {
    cairo_move_to(cr, k * step - 200, -200);
    cairo_line_to(cr, k * step + 200, 200);
    cairo_move_to(cr, k * step + 200, -200);
    cairo_line_to(cr, k * step - 200, 200);
  }
  cairo_stroke(cr);
  for (int i = -6; i <= 6; ++i) {
    for (int j = -6; j <= 6; ++j) {
      if ((i + j) % 2 != 0) continue;
      const double x = i * step, y = j * step;
      if (std::hypot(x, y) > 140) continue;
      cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 1, x, y, 9);
      addStop(p, 0, withAlpha(pal::black, 0.5));
      addStop(p, 1, withAlpha(pal::black, 0));
      cairo_arc(cr, x, y, 9, 0, 2 * kPi);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
      sphere(cr, x, y, 3.4, lighter(kVelvet, 0.4), darker(kVelvet, 0.5));
    }
  }
  // Gold cord piping round the edge, twisted.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 144, 0, 2 * kPi);
  set(cr, darker(pal::brass, 0.5));
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  for (int i = 0; i < 90; ++i) {
    const double a = rad(i * 4.0);
    cairo_move_to(cr, 140 * std::cos(a), 140 * std::sin(a));
    cairo_line_to(cr, 148 * std::cos(a + 0.03), 148 * std::sin(a + 0.03));
  }
  set(cr, pal::gold);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  // A chair in gold thread at the top, and a ribbon of stitching along the bottom.
  threadChair(cr, 4, -116, 24);
  cairo_new_path(cr);
  cairo_move_to(cr, -112, 62);
  cairo_curve_to(cr, -60, 128, 60, 128, 112, 62);
  set(cr, withAlpha(pal::gold, 0.9));
  cairo_set_line_width(cr, 2.2);
  const double dash[] = {5, 4};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  // The number, embroidered in gold with a stitched edge.
  inlayDigits(cr, "71", 0, -4, 168, 112, 0.95, Font::SerifBold, pal::gold, darker(kVelvet, 0.55),
              3);
  cairo_new_path(cr);
  tallTextPath(cr, "71", 0, -4, 168, 112, 0.95, Font::SerifBold);
  set(cr, withAlpha(darker(pal::brass, 0.3), 0.9));
  cairo_set_line_width(cr, 1.1);
  const double stitch[] = {3, 2.5};
  cairo_set_dash(cr, stitch, 2, 0);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

const Dial& dial42() {
  static const Dial d{roomDir(42), ringFiles(42), drawnAt(42), cushionFace,
                      darker(pal::brass, 0.5)};
  return d;
}

void room42(cairo_t* cr, bool open) {
  roomShell(cr, mix(pal::mustard, pal::rust, 0.25), WallPattern::Plain, FloorKind::Planks,
            pal::honey);
  {
    ScreenCoords sc(cr);
    // Daylight window on the right, below the lock and inside the screen's edge.
    window(cr, 242, 114, 50, 78, false, pal::teal);
    lightGlow(cr, 267, 150, 90, pal::daylight, 0.2);
    // The door.
    door(cr, 104, 90, 80, 180, DoorStyle::Panelled, open, pal::mahogany);
    // The code lock.
    keypadBox(cr, 212, 46, 38, 52, lockFor(open));
    // The cushion in a carved frame with a chair on its crest and a tassel below.
    {
      const double cx = 50, cy = 132, r = 33;
      // Crest.
      cairo_move_to(cr, cx - 22, 96);
      cairo_curve_to(cr, cx - 20, 78, cx - 8, 72, cx, 64);
      cairo_curve_to(cr, cx + 8, 72, cx + 20, 78, cx + 22, 96);
      cairo_close_path(cr);
      fillOutline(cr, pal::walnut, 1.8);
      {
        Saved s(cr);
        cairo_new_path(cr);
        chair(cr, cx, 90, 14, 20, pal::gold, pal::gold);
      }
      // Tassel.
      set(cr, darker(pal::gold, 0.1));
      cairo_set_line_width(cr, 1.5);
      cairo_move_to(cr, cx, cy + r + 6);
      cairo_line_to(cr, cx, 180);
      cairo_stroke(cr);
      cairo_move_to(cr, cx - 3, 178);
      cairo_line_to(cr, cx + 3, 178);
      cairo_line_to(cr, cx + 6, 196);
      cairo_line_to(cr, cx - 6, 196);
      cairo_close_path(cr);
      fillOutline(cr, pal::gold, darker(pal::brass, 0.5), 1.2);
      // Frame.
      cairo_arc(cr, cx + 3, cy + 4, r + 7, 0, 2 * kPi);
      set(cr, withAlpha(pal::black, 0.35));
      cairo_fill(cr);
      cairo_arc(cr, cx, cy, r + 7, 0, 2 * kPi);
      fillOutline(cr, pal::walnut, 1.8);
      Rng rng(seedOf("frame42"));
      for (int i = 0; i < 16; ++i) {
        const double a = rad(i * 22.5);
        sphere(cr, cx + (r + 4) * std::cos(a), cy + (r + 4) * std::sin(a), 2,
               lighter(pal::oak, 0.3), darker(pal::walnut, 0.3));
      }
      paintDial(cr, dial42(), {90, 75, 45, -21}, cx, cy, r);
    }
    // Chairs from the workshop.
    chair(cr, 50, 298, 46, 84, pal::oak, pal::teal);
    chair(cr, 284, 296, 52, 96, pal::walnut, kVelvet);
    rug(cr, 150, 316, 80, 18, pal::teal);
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::picture(mainViewPath(42), kRoomW, kRoomH, [](cairo_t* cr) { room42(cr, false); });
  art::picture(exitViewPath(42), kRoomW, kRoomH, [](cairo_t* cr) { room42(cr, true); });
  declareRings(dial42());
});

}  // namespace
