// Room 50, the last room: two framed pictures under the wall screen, one over the other. The
// upper one is a blue square with a white "f", the badge of a well-known social site; the
// lower one an old hand pump on a well, its handle being worked and water gushing out. The panel's
// upper word is the site, Facebook; its lower word what the picture shows being done, Pump.
#include "tools/artgen/kit.h"
#include "tools/artgen/kit/paint.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/panel_art.h"

namespace {

using namespace art::kit;
using namespace art::panel;
using art::paint::circle;

const Colour kSiteBlue = rgb(0x3B5998);

void siteBadge(cairo_t* c, double w, double h) {
  cairo_rectangle(c, 0, 0, w, h);
  set(c, pal::paper);
  cairo_fill(c);
  const double s = std::min(w, h) * 0.8;
  roundedRect(c, (w - s) / 2, (h - s) / 2, s, s, s * 0.18);
  set(c, kSiteBlue);
  cairo_fill(c);
  // A lower-case "f" sitting on the square's bottom edge, to its right.
  centredText(c, "f", w / 2 + s * 0.1, h / 2 + s * 0.12, s * 0.95, pal::white, Font::SansBold);
}

// An old cast-iron hand pump on a well, a hand pushing its handle down (the arcs show it
// going up and down) and water gushing from its spout into a bucket.
void pumpPicture(cairo_t* c, double w, double h) {
  verticalGradient(c, 0, 0, w, h, rgb(0xCFE3EC), rgb(0xEFE6CC));
  cairo_rectangle(c, 0, h * 0.8, w, h * 0.2);
  set(c, rgb(0x9DB27A));
  cairo_fill(c);
  const Colour iron = rgb(0x3F4A55);
  const Colour ironEdge = darker(iron, 0.55);
  // The stone well head it stands on.
  roundedRect(c, w * 0.26, h * 0.74, w * 0.34, h * 0.12, 2);
  fillOutline(c, pal::stone, darker(pal::stone, 0.5), 1);
  // The barrel of the pump, with a domed cap.
  roundedRect(c, w * 0.34, h * 0.3, w * 0.18, h * 0.46, 3);
  fillOutline(c, iron, ironEdge, 1.2);
  cairo_new_path(c);
  cairo_arc(c, w * 0.43, h * 0.3, w * 0.1, art::paint::kPi, 2 * art::paint::kPi);
  cairo_close_path(c);
  fillOutline(c, iron, ironEdge, 1.2);
  // The spout, pointing right and down.
  cairo_move_to(c, w * 0.52, h * 0.4);
  cairo_line_to(c, w * 0.74, h * 0.44);
  cairo_line_to(c, w * 0.76, h * 0.52);
  cairo_line_to(c, w * 0.68, h * 0.52);
  cairo_line_to(c, w * 0.66, h * 0.49);
  cairo_line_to(c, w * 0.52, h * 0.5);
  cairo_close_path(c);
  fillOutline(c, iron, ironEdge, 1.2);
  // The handle from the cap up to the left, a hand round its end.
  cairo_move_to(c, w * 0.43, h * 0.22);
  cairo_line_to(c, w * 0.12, h * 0.1);
  set(c, ironEdge);
  cairo_set_line_width(c, 4.2);
  cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(c);
  cairo_move_to(c, w * 0.43, h * 0.22);
  cairo_line_to(c, w * 0.12, h * 0.1);
  set(c, iron);
  cairo_set_line_width(c, 2.6);
  cairo_stroke(c);
  roundedRect(c, w * 0.04, h * 0.05, w * 0.12, h * 0.12, 3);
  fillOutline(c, rgb(0xE0B48C), rgb(0x9A6A48), 1);
  // Up-and-down arcs by the hand.
  for (int i = 0; i < 2; ++i) {
    cairo_new_path(c);
    cairo_arc(c, w * 0.43, h * 0.22, w * (0.44 + i * 0.07), 3.35, 3.75);
    set(c, withAlpha(pal::ink, 0.6));
    cairo_set_line_width(c, 1.1);
    cairo_stroke(c);
  }
  // Water gushing into the bucket.
  cairo_rectangle(c, w * 0.69, h * 0.52, w * 0.05, h * 0.18);
  set(c, rgb(0x4E9BE0));
  cairo_fill(c);
  for (int i = 0; i < 3; ++i) {
    circle(c, w * (0.64 + i * 0.07), h * (0.6 + (i % 2) * 0.05), w * 0.015);
    set(c, rgb(0x4E9BE0));
    cairo_fill(c);
  }
  cairo_move_to(c, w * 0.6, h * 0.68);
  cairo_line_to(c, w * 0.84, h * 0.68);
  cairo_line_to(c, w * 0.8, h * 0.88);
  cairo_line_to(c, w * 0.64, h * 0.88);
  cairo_close_path(c);
  fillOutline(c, pal::steel, darker(pal::steel, 0.5), 1);
  cairo_rectangle(c, w * 0.61, h * 0.68, w * 0.22, h * 0.03);
  set(c, rgb(0x7FC0EE));
  cairo_fill(c);
}

void view(cairo_t* cr, bool open) {
  roomShell(cr, pal::burgundy, WallPattern::DamaskDots, FloorKind::Carpet, pal::navy);
  {
    ScreenCoords sc(cr);
    // The green exit sign over the last door.
    roundedRect(cr, 56, 70, 48, 16, 3);
    fillOutline(cr, rgb(0x1E8A4C), darker(rgb(0x1E8A4C), 0.5), 1.2);
    centredText(cr, "EXIT", 80, 78, 11, pal::cream, Font::SansBold);
    door(cr, 40, 95, 80, 175, DoorStyle::Arched, open, pal::mahogany);
    wallScreen(cr, opener(50), pal::sky);
    framedPicture(cr, 214, 124, 52, 48, pal::gold, siteBadge);
    framedPicture(cr, 196, 182, 88, 80, pal::gold, pumpPicture);
    plant(cr, 158, 300, 52);
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::picture(mainViewPath(50), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, false); });
  art::picture(exitViewPath(50), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, true); });
});

}  // namespace
