// Room 14: a travel office. Three framed flags hang in a row over the door, each with its
// country's name under it: Thailand, England, Pakistan, left to right. The panel (the wall
// screen on the right) asks for three languages in that order: Thai, English, Urdu.
#include <cmath>

#include "rooms/table/asset_contract.h"
#include "tools/artgen/kit.h"
#include "tools/artgen/kit/paint.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/panel_art.h"

namespace {

using namespace art::kit;
using namespace art::panel;
using art::paint::circle;
using art::paint::kPi;

const Colour kThaiRed = rgb(0xC8102E), kThaiBlue = rgb(0x2A2A6C);
const Colour kStGeorge = rgb(0xCE1124);
const Colour kPakGreen = rgb(0x01411C);

// Flags fill (0, 0, w, h).
void thailand(cairo_t* cr, double w, double h) {
  const double band = h / 6;
  const Colour stripes[] = {kThaiRed, pal::white, kThaiBlue, kThaiBlue, pal::white, kThaiRed};
  for (int i = 0; i < 6; ++i) {
    cairo_rectangle(cr, 0, band * i, w, band + 0.3);
    set(cr, stripes[i]);
    cairo_fill(cr);
  }
}

void england(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  set(cr, pal::white);
  cairo_fill(cr);
  const double t = h * 0.2;
  cairo_rectangle(cr, 0, (h - t) / 2, w, t);
  cairo_rectangle(cr, (w - t) / 2, 0, t, h);
  set(cr, kStGeorge);
  cairo_fill(cr);
}

void pakistan(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 0, 0, w * 0.25, h);
  set(cr, pal::white);
  cairo_fill(cr);
  cairo_rectangle(cr, w * 0.25, 0, w * 0.75, h);
  set(cr, kPakGreen);
  cairo_fill(cr);
  // The white crescent, opening to the upper right, and the star inside its horns.
  const double cx = w * 0.62, cy = h * 0.52, r = h * 0.3;
  {
    Saved s(cr);
    cairo_push_group(cr);
    circle(cr, cx, cy, r);
    set(cr, pal::white);
    cairo_fill(cr);
    circle(cr, cx + r * 0.32, cy - r * 0.26, r * 0.82);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
  }
  const double sx = cx + r * 0.5, sy = cy - r * 0.4, sr = r * 0.32;
  cairo_new_path(cr);
  for (int i = 0; i < 10; ++i) {
    const double a = -kPi / 2 + 0.5 + i * kPi / 5;
    const double rr = i % 2 ? sr * 0.42 : sr;
    cairo_line_to(cr, sx + rr * std::cos(a), sy + rr * std::sin(a));
  }
  cairo_close_path(cr);
  set(cr, pal::white);
  cairo_fill(cr);
}

using FlagPainter = void (*)(cairo_t*, double, double);

void flag(cairo_t* cr, double cx, double top, FlagPainter paint, const std::string& country) {
  const double w = 58, h = 38;
  framedPicture(cr, cx - w / 2, top, w, h, pal::walnut,
                [paint](cairo_t* c, double iw, double ih) { paint(c, iw, ih); });
  plaque(cr, cx - 33, top + h + 4, 66, 15, country, pal::brass);
}

void view(cairo_t* cr, bool open) {
  roomShell(cr, pal::dusk, WallPattern::Stripes, FloorKind::Planks, pal::honey);
  {
    ScreenCoords sc(cr);
    rug(cr, 160, 312, 100, 20, pal::rust);
    flag(cr, 50, 14, thailand, "THAILAND");
    flag(cr, 120, 14, england, "ENGLAND");
    flag(cr, 190, 14, pakistan, "PAKISTAN");
    door(cr, 120, 95, 80, 175, DoorStyle::Glass, open, pal::oak);
    wallScreen(cr, opener(14), pal::sky);
    // A globe on a side table to the left of the door, clear of its swing.
    table(cr, 8, 232, 62, 38, pal::walnut);
    globe(cr, 39, 230, 17);
    plant(cr, 286, 300, 66);
  }
  roomFinish(cr);
}

// The room's own panel screen: the glass with "LANGUAGES" over three empty lines, one for
// each word. The words sit on the dark glass at screen y 170 (picture y 93.5). Each line is
// 86 wide: a little wider than "English", the longest word, at the panel's size 23 (about
// 82), yet the lines, 90 apart, keep a small gap between them.
void screen(cairo_t* cr) {
  screenGlass(cr, 320, 187);
  centredText(cr, "LANGUAGES", 160, 32, 14, rgb(0x4F8F86), Font::SansBold);
  const double lineW = 86;
  for (double cx : {70.0, 160.0, 250.0}) {
    cairo_rectangle(cr, cx - lineW / 2, 110, lineW, 1.5);
    set(cr, rgb(0x2F5752));
    cairo_fill(cr);
  }
}

static art::Registrar registrar([] {
  art::picture(mainViewPath(14), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, false); });
  art::picture(exitViewPath(14), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, true); });
  art::picture(art::room_files::rowOf(14).panel().screen, 320, 187, screen);
});

}  // namespace
