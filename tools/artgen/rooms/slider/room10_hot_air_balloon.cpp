// Room 10: a sunny attic. The puzzle chest's slats make a picture of a hot-air balloon whose
// number band reads "97", each digit cut in half by an edge of strip 2. Strip 2 is drawn 120
// units out of line (its slice comes from 120 units higher), so it lines up when slid up to
// y 50. At rest it shows a patch of another band beside the real halves, so the balloon
// reads as other digits. Answer "97".
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/slider/slider_art.h"

namespace {
using namespace art::kit;
using namespace art::slider;

constexpr double kSeamL = 85.5, kSeamR = 160.5;  // strip 2's edges
constexpr double kCx = 123, kCy = 88, kR = 68;   // the balloon
constexpr double kThroatY = 172, kDigitY = 88, kDigitW = 44, kDigitH = 64;
constexpr double kLineUp = -120;

void envelopePath(cairo_t* cr, double cx, double cy, double r, double throatY) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, kPi * 0.8, kPi * 2.2);
  cairo_curve_to(cr, cx + r * 0.7, cy + r * 0.9, cx + 16, throatY - 18, cx + 14, throatY);
  cairo_line_to(cr, cx - 14, throatY);
  cairo_curve_to(cr, cx - 16, throatY - 18, cx - r * 0.7, cy + r * 0.9, cx - r * 0.81,
                 cy + r * 0.59);
  cairo_close_path(cr);
}

// Gold and red gores, and the cream number band between y0 and y1.
void fabric(cairo_t* cr, double cx, double top, double bottom, double halfW, double y0, double y1) {
  set(cr, pal::gold);
  cairo_paint(cr);
  for (int k = -3; k <= 3; k += 2) {
    const double a = k * halfW / 4, b = (k + 1) * halfW / 4;
    cairo_move_to(cr, cx, top);
    cairo_curve_to(cr, cx + a * 1.5, top + (bottom - top) * 0.3, cx + a * 1.4,
                   top + (bottom - top) * 0.7, cx, bottom);
    cairo_curve_to(cr, cx + b * 1.4, top + (bottom - top) * 0.7, cx + b * 1.5,
                   top + (bottom - top) * 0.3, cx, top);
    cairo_close_path(cr);
  }
  set(cr, pal::burgundy);
  cairo_fill(cr);
  cairo_rectangle(cr, cx - 200, y0, 400, y1 - y0);
  set(cr, pal::cream);
  cairo_fill(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.4);
  for (double y : {y0, y1}) {
    cairo_move_to(cr, cx - 200, y);
    cairo_line_to(cr, cx + 200, y);
  }
  cairo_stroke(cr);
}

void smallBalloon(cairo_t* cr, double cx, double cy, double r, Colour c) {
  envelopePath(cr, cx, cy, r, cy + r * 1.25);
  fillOutline(cr, c, pal::ink, 1.2);
  cairo_rectangle(cr, cx - 3, cy + r * 1.4, 6, 5);
  fillOutline(cr, pal::oak, pal::ink, 1);
}

void balloonScene(cairo_t* cr) {
  // The sky, going on upwards as far as a slid strip can show.
  cairo_rectangle(cr, 0, -460, 330, 321);
  set(cr, rgb(0x6FA6D6));
  cairo_fill(cr);
  verticalGradient(cr, 0, -140, 330, 480, rgb(0x6FA6D6), rgb(0xFBE3C4));
  cloud(cr, 40, 44, 18, 0.92);
  cloud(cr, 262, 120, 22, 0.92);
  cloud(cr, 200, 36, 12, 0.92);
  smallBalloon(cr, 276, 58, 15, pal::teal);
  // Rolling hills and fields far below.
  cairo_move_to(cr, 0, 236);
  cairo_curve_to(cr, 70, 214, 140, 222, 190, 234);
  cairo_curve_to(cr, 240, 244, 290, 222, 330, 226);
  cairo_line_to(cr, 330, 330);
  cairo_line_to(cr, 0, 330);
  cairo_close_path(cr);
  set(cr, rgb(0x8CB070));
  cairo_fill(cr);
  cairo_move_to(cr, 0, 268);
  cairo_curve_to(cr, 90, 250, 200, 262, 330, 256);
  cairo_line_to(cr, 330, 760);
  cairo_line_to(cr, 0, 760);
  cairo_close_path(cr);
  set(cr, rgb(0x6E9A58));
  cairo_fill(cr);
  set(cr, withAlpha(darker(pal::moss, 0.2), 0.35));
  cairo_set_line_width(cr, 1.2);
  for (double y = 276; y < 760; y += 10) {
    cairo_move_to(cr, 0, y);
    cairo_curve_to(cr, 100, y - 8, 220, y + 4, 330, y - 4);
  }
  cairo_stroke(cr);
  // The balloon: envelope, number band, ropes and basket.
  {
    Saved sv(cr);
    envelopePath(cr, kCx, kCy, kR, kThroatY);
    cairo_clip(cr);
    fabric(cr, kCx, kCy - kR, kThroatY, kR, kDigitY - kDigitH / 2 - 8, kDigitY + kDigitH / 2 + 8);
  }
  envelopePath(cr, kCx, kCy, kR, kThroatY);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  stencilDigit(cr, '9', kSeamL, kDigitY, kDigitW, kDigitH, pal::navy, pal::ink);
  stencilDigit(cr, '7', kSeamR, kDigitY, kDigitW, kDigitH, pal::navy, pal::ink);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1);
  for (double dx : {-13.0, -5.0, 5.0, 13.0}) {
    cairo_move_to(cr, kCx + dx, kThroatY);
    cairo_line_to(cr, kCx + dx * 0.8, kThroatY + 7);
  }
  cairo_stroke(cr);
  roundedRect(cr, kCx - 11, kThroatY + 7, 22, 14, 2);
  fillOutline(cr, pal::oak, pal::ink, 1.4);
  // Above the picture, seen only through strip 2 while it is out of line: a patch of
  // another balloon's band whose halves, next to the real ones, make other digits.
  {
    Saved sv(cr);
    cairo_rectangle(cr, kSeamL, -140, kSeamR - kSeamL, 140);
    cairo_clip(cr);
    const double y = kDigitY + kLineUp;
    fabric(cr, kCx, y - 110, y + 80, kR, y - kDigitH / 2 - 8, y + kDigitH / 2 + 8);
    stencilDigit(cr, '5', kSeamL, y, kDigitW, kDigitH, pal::navy, pal::ink, +1);
    stencilDigit(cr, '3', kSeamR, y, kDigitW, kDigitH, pal::navy, pal::ink, -1);
  }
}

const Strips& strips10() {
  static const Strips s{roomDir(10), stripFiles(10), {0, kLineUp, 0, 0}, balloonScene};
  return s;
}

void room10(cairo_t* cr, bool open) {
  roomShell(cr, darker(pal::mustard, 0.1), WallPattern::DamaskDots, FloorKind::Planks, pal::honey);
  {
    ScreenCoords sc(cr);
    door(cr, 14, 80, 86, 190, DoorStyle::Arched, open, pal::mahogany);
    // A print of balloons over the chest, and a shelf of books.
    framedPicture(cr, 130, 88, 60, 72, pal::gold);
    shelf(cr, 112, 60, 96);
    books(cr, 118, 57, 84, seedOf("door10 books"), 26);
    // The code lock on the right wall.
    keypadBox(cr, 246, 128, 28, 40, lockFor(open));
    lamp(cr, 284, 270, 62, true);
    // The puzzle chest that opens the slats.
    puzzleChest(cr, strips10(), 128, 214, 84, 82, pal::oak);
    rug(cr, 170, 320, 110, 20, pal::burgundy);
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::picture(mainViewPath(10), kRoomW, kRoomH, [](cairo_t* cr) { room10(cr, false); });
  art::picture(exitViewPath(10), kRoomW, kRoomH, [](cairo_t* cr) { room10(cr, true); });
  declareStrips(strips10());
});

}  // namespace
