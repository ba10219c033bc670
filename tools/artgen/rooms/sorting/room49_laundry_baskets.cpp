// Room 49: a laundry. The washing hangs pegged to a line high across the room; below it stand
// two baskets, one signed GLOVES with a glove and a mitten (Left), one signed SOCKS with two
// socks (Right), each with some of its own kind over the rim. The items are a leather glove
// and a knitted mitten (Left) and two socks (Right). The door stands on the left, below the
// line and clear of the baskets.
#include <cmath>

#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/sorting/sorting_art.h"

namespace {

using namespace art::kit;
using namespace art::sorting;

constexpr int kRoom = 49;

double lineFor(double s) {
  return std::max(0.9, s * 0.035);
}

// ------------------------------------------------------------------ the washing
// Each is drawn upright in a box s tall, centred on (cx, cy).

// A five-fingered glove, cuff down.
void glove(cairo_t* cr, double cx, double cy, double s, Colour c) {
  const double u = s / 10;  // a tenth of its height
  Saved sv(cr);
  cairo_translate(cr, cx, cy);
  // Fingers: four rounded bars over the palm, then the thumb to the left.
  const double fx[] = {-1.8, -0.6, 0.6, 1.8};
  const double ftop[] = {-3.6, -4.6, -4.3, -3.2};
  for (int i = 0; i < 4; ++i) {
    roundedRect(cr, (fx[i] - 0.6) * u, ftop[i] * u, 1.2 * u, (-ftop[i] + 0.5) * u, 0.6 * u);
    fillOutline(cr, c, pal::ink, lineFor(s));
  }
  cairo_save(cr);
  cairo_translate(cr, -2.7 * u, 0.6 * u);
  cairo_rotate(cr, -0.75);
  roundedRect(cr, -0.6 * u, -2.6 * u, 1.25 * u, 3.0 * u, 0.6 * u);
  cairo_restore(cr);
  fillOutline(cr, c, pal::ink, lineFor(s));
  roundedRect(cr, -2.45 * u, -0.6 * u, 4.9 * u, 3.9 * u, 1.1 * u);
  fillOutline(cr, c, pal::ink, lineFor(s));
  // Stitching on the back of the hand and the cuff.
  for (double k : {-1.2, 0.0, 1.2}) {
    cairo_move_to(cr, k * u, -0.2 * u);
    cairo_line_to(cr, k * u * 0.8, 1.6 * u);
  }
  strokeWith(cr, withAlpha(darker(c, 0.5), 0.8), lineFor(s) * 0.7);
  roundedRect(cr, -2.3 * u, 3.0 * u, 4.6 * u, 1.7 * u, 0.4 * u);
  fillOutline(cr, darker(c, 0.25), pal::ink, lineFor(s));
}

// A knitted mitten, cuff down, the thumb out to the left.
void mitten(cairo_t* cr, double cx, double cy, double s, Colour c) {
  const double u = s / 10;
  Saved sv(cr);
  cairo_translate(cr, cx, cy);
  cairo_save(cr);
  cairo_translate(cr, -2.3 * u, 0.2 * u);
  cairo_rotate(cr, -0.6);
  roundedRect(cr, -0.75 * u, -2.4 * u, 1.5 * u, 3.2 * u, 0.75 * u);
  cairo_restore(cr);
  fillOutline(cr, c, pal::ink, lineFor(s));
  cairo_move_to(cr, -2.3 * u, 2.6 * u);
  cairo_line_to(cr, -2.3 * u, -2.2 * u);
  cairo_curve_to(cr, -2.3 * u, -5.0 * u, 2.3 * u, -5.0 * u, 2.3 * u, -2.2 * u);
  cairo_line_to(cr, 2.3 * u, 2.6 * u);
  cairo_close_path(cr);
  fillOutline(cr, c, pal::ink, lineFor(s));
  // A snowflake-ish knit band and the ribbed cuff.
  cairo_rectangle(cr, -2.3 * u, -0.6 * u, 4.6 * u, 1.2 * u);
  set(cr, pal::cream);
  cairo_fill(cr);
  for (double k = -1.8; k <= 1.9; k += 0.9) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, k * u, 0, 0.28 * u, 0, 2 * kPi);
  }
  set(cr, c);
  cairo_fill(cr);
  roundedRect(cr, -2.5 * u, 2.4 * u, 5.0 * u, 2.2 * u, 0.4 * u);
  fillOutline(cr, pal::cream, pal::ink, lineFor(s));
  for (double k = -1.8; k <= 1.9; k += 0.6) {
    cairo_move_to(cr, k * u, 2.6 * u);
    cairo_line_to(cr, k * u, 4.4 * u);
  }
  strokeWith(cr, withAlpha(darker(pal::cream, 0.4), 0.9), lineFor(s) * 0.6);
}

// A sock, cuff up, the foot pointing right; `stripes` gives it bands of `band`.
void sock(cairo_t* cr, double cx, double cy, double s, Colour c, bool stripes, Colour band) {
  const double u = s / 10;
  Saved sv(cr);
  cairo_translate(cr, cx, cy);
  auto outline = [&] {
    cairo_move_to(cr, -2.4 * u, -4.6 * u);
    cairo_line_to(cr, 0.8 * u, -4.6 * u);
    cairo_line_to(cr, 0.8 * u, 0.2 * u);
    cairo_line_to(cr, 2.8 * u, 1.3 * u);
    cairo_curve_to(cr, 4.9 * u, 2.2 * u, 4.4 * u, 4.9 * u, 2.2 * u, 4.4 * u);
    cairo_line_to(cr, -1.0 * u, 3.5 * u);
    cairo_curve_to(cr, -2.9 * u, 3.0 * u, -2.6 * u, 1.5 * u, -2.4 * u, 0.8 * u);
    cairo_close_path(cr);
  };
  outline();
  set(cr, c);
  cairo_fill(cr);
  {
    Saved clip(cr);
    outline();
    cairo_clip(cr);
    if (stripes) {
      for (double y = -3.2; y < 1.0; y += 1.3) {
        cairo_rectangle(cr, -3 * u, y * u, 4.2 * u, 0.65 * u);
      }
      set(cr, band);
      cairo_fill(cr);
    }
    // Heel and toe in the band colour.
    cairo_new_sub_path(cr);
    cairo_arc(cr, -1.7 * u, 2.6 * u, 1.3 * u, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 3.5 * u, 3.2 * u, 1.4 * u, 0, 2 * kPi);
    set(cr, band);
    cairo_fill(cr);
  }
  outline();
  strokeWith(cr, pal::ink, lineFor(s));
  // The ribbed cuff.
  cairo_rectangle(cr, -2.4 * u, -4.6 * u, 3.2 * u, 1.3 * u);
  fillOutline(cr, lighter(c, 0.15), pal::ink, lineFor(s));
  for (double k = -1.9; k < 0.8; k += 0.55) {
    cairo_move_to(cr, k * u, -4.5 * u);
    cairo_line_to(cr, k * u, -3.4 * u);
  }
  strokeWith(cr, withAlpha(darker(c, 0.45), 0.8), lineFor(s) * 0.6);
}

const Colour kLeather = rgb(0x8A5A34), kMitten = rgb(0x3F8F5A);
const Colour kRedSock = rgb(0xC83A36), kBlueSock = rgb(0x3C64B4);

// ------------------------------------------------------------------ the room

constexpr double kFloorTop = 262;
constexpr double kDoorX = 36, kDoorY = 100, kDoorW = 62, kDoorH = kFloorTop - kDoorY;
constexpr double kLineY = 42;

// A wooden clothes peg standing on the line at x.
void peg(cairo_t* cr, double x) {
  roundedRect(cr, x - 2.2, kLineY - 7, 4.4, 14, 1.5);
  fillOutline(cr, pal::honey, darker(pal::honey, 0.6), 1.1);
  cairo_rectangle(cr, x - 2.4, kLineY - 1, 4.8, 2.4);
  set(cr, pal::steel);
  cairo_fill(cr);
}

void washingLine(cairo_t* cr) {
  // Hooks on the side walls and a rope between them.
  for (double hx : {6.0, 314.0}) {
    sphere(cr, hx, kLineY - 2, 3.2, lighter(pal::brass, 0.4), darker(pal::brass, 0.4));
  }
  cairo_move_to(cr, 6, kLineY - 2);
  cairo_curve_to(cr, 100, kLineY + 1.5, 220, kLineY + 1.5, 314, kLineY - 2);
  set(cr, rgb(0xE9E2D0));
  cairo_set_line_width(cr, 1.8);
  cairo_stroke_preserve(cr);
  strokeWith(cr, withAlpha(pal::ink, 0.35), 0.6);
  // Two pegs for each thing on the line, at the tiles' top corners.
  for (int i = 1; i <= 4; ++i) {
    const double cx = 60.0 * i;
    peg(cr, cx - 16);
    peg(cr, cx + 16);
  }
}

SignPainter signOf(const std::string& word, Colour ink,
                   const std::function<void(cairo_t*, double cx, double cy, double s)>& icons) {
  return [word, ink, icons](cairo_t* cr, double w, double h) {
    icons(cr, w / 2, (h - 12) / 2 + 2, h - 17);
    centredText(cr, word, w / 2, h - 7, 9.5, ink, Font::SansBold);
  };
}

void view(cairo_t* cr, bool open) {
  roomShell(cr, rgb(0xB9CDD6), WallPattern::Tiles, FloorKind::Tiles, rgb(0x9A8E80),
            roomY(kFloorTop));
  {
    ScreenCoords sc(cr);
    window(cr, 190, 112, 70, 60, false, pal::navy);
    door(cr, kDoorX, kDoorY, kDoorW, kDoorH, DoorStyle::Panelled, open, pal::oak);
    washingLine(cr);

    const Zone l = zoneOf(kRoom, game::Bin::Left);
    const Zone r = zoneOf(kRoom, game::Bin::Right);
    const double lx = l.x1 + 12, lw = l.x2 - l.x1 - 24, ly = l.y1 + 22, lh = l.y2 - 6 - ly;
    const double rx = r.x1 + 10, rw = r.x2 - r.x1 - 20, ry = r.y1 + 30, rh = r.y2 - 6 - ry;
    // A few of each kind over the rims.
    glove(cr, lx + lw * 0.3, ly - 6, 30, rgb(0x5E4A8C));
    mitten(cr, lx + lw * 0.7, ly - 5, 28, rgb(0xC8902E));
    sock(cr, rx + rw * 0.3, ry - 6, 30, rgb(0x5E9A3C), false, pal::cream);
    sock(cr, rx + rw * 0.68, ry - 5, 28, pal::mustard, true, pal::plum);
    binAt(cr, lx, ly, lw, lh, BinStyle::Basket, rgb(0xC9A05A),
          signOf("GLOVES", darker(pal::teal, 0.2), [](cairo_t* c, double cx, double cy, double s) {
            glove(c, cx - s * 0.42, cy, s, kLeather);
            mitten(c, cx + s * 0.42, cy, s, kMitten);
          }));
    binAt(
        cr, rx, ry, rw, rh, BinStyle::Basket, rgb(0xB88E50),
        signOf("SOCKS", darker(pal::burgundy, 0.1), [](cairo_t* c, double cx, double cy, double s) {
          sock(c, cx - s * 0.42, cy, s, kRedSock, false, pal::cream);
          sock(c, cx + s * 0.38, cy, s, kBlueSock, true, pal::cream);
        }));
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  declareRoom(kRoom, view,
              {[](cairo_t* cr) { glove(cr, 26, 27, 40, kLeather); },
               [](cairo_t* cr) { sock(cr, 23, 25, 40, kRedSock, false, pal::cream); },
               [](cairo_t* cr) { sock(cr, 23, 25, 40, kBlueSock, true, pal::cream); },
               [](cairo_t* cr) { mitten(cr, 26, 26, 40, kMitten); }},
              rgb(0xDCE8EE));
});

}  // namespace
