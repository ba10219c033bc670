// Room 1: a bedroom lit by a hanging lamp. The wardrobe on the left stands ajar with a shirt
// sleeve showing; its close-up holds the folded shirt. The washstand mirror on the right is
// misted over; wiped with the shirt, its close-up shows a big 15 under the mist. Code: 15.
#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/code_pad/code_pad_art.h"

namespace {

using namespace art::kit;
using namespace art::codepad;

const Hit kPad = padOf(1);
const Colour kWall = rgb(0x5B3A55);  // plum damask
const Colour kShirt = kShirtColour;

// The shared wall strip of the close-ups: the lock at the pad's place and, to its right, the
// edge of the room's door, so every view of the room shows where the code goes.
void closeUpShell(cairo_t* cr) {
  roomShell(cr, kWall, WallPattern::DamaskDots, FloorKind::Planks, pal::oak, roomY(305));
  ScreenCoords sc(cr);
  door(cr, 262, 52, 116, 253, DoorStyle::Panelled, false, pal::oak);
  lockIn(cr, kPad);
}

void mainView(cairo_t* cr, bool open) {
  roomShell(cr, kWall, WallPattern::DamaskDots, FloorKind::Planks, pal::oak);
  {
    ScreenCoords sc(cr);
    rug(cr, 160, 300, 95, 20, pal::navy);
    door(cr, 124, 104, 74, 166, DoorStyle::Panelled, open, pal::oak);
    lockIn(cr, kPad);
    // Right: the washstand with its misted mirror (nothing can be read through the mist).
    mirror(cr, 258, 66, 56, 112, 1.0);
    washstand(cr, 256, 204, 60, 78);
    // Left: the wardrobe, one door ajar with a sleeve showing.
    wardrobe(cr, 6, 294, 110, 240, true);
    hangingLamp(cr, 160, 40, 44, true);
    lightGlow(cr, 160, 60, 150, pal::candle, 0.18);
  }
  roomFinish(cr);
}

void wardrobeCloseUp(cairo_t* cr) {
  closeUpShell(cr);
  {
    ScreenCoords sc(cr);
    const Colour wood = pal::mahogany;
    const double x0 = -14, x1 = 182, top = -20, bot = 312;
    groundShadow(cr, (x0 + x1) / 2, bot, 120, 8, 0.5);
    // Carcass.
    cairo_rectangle(cr, x0, top, x1 - x0, bot - top);
    fillOutline(cr, wood, darker(wood, 0.6), 2);
    woodGrain(cr, x0, top, x1 - x0, bot - top, wood, seedOf("wardrobe-near"));
    // Dark inside, lit a little from the room.
    const double ix0 = x0 + 10, ix1 = x1 - 10, iy0 = 8, iy1 = 262;
    cairo_rectangle(cr, ix0, iy0, ix1 - ix0, iy1 - iy0);
    cairo_pattern_t* g = cairo_pattern_create_linear(ix0, 0, ix1, 0);
    addStop(g, 0, rgb(0x24150F));
    addStop(g, 0.6, rgb(0x3A2419));
    addStop(g, 1, rgb(0x2A1912));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    woodGrain(cr, ix0, iy0, ix1 - ix0, iy1 - iy0, rgb(0x3A2419), seedOf("wardrobe-back"));
    // Hanging rail, an empty hanger and a dark coat.
    cairo_rectangle(cr, ix0, 26, ix1 - ix0, 4);
    fillOutline(cr, pal::brass, darker(pal::brass, 0.6), 1);
    auto hanger = [&](double hx) {
      cairo_move_to(cr, hx, 28);
      cairo_curve_to(cr, hx + 5, 22, hx + 6, 34, hx, 38);
      set(cr, pal::steel);
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
      cairo_move_to(cr, hx, 38);
      cairo_line_to(cr, hx - 22, 50);
      cairo_line_to(cr, hx + 22, 50);
      cairo_close_path(cr);
      set(cr, pal::honey);
      cairo_set_line_width(cr, 2.4);
      cairo_stroke(cr);
    };
    hanger(52);
    hanger(128);
    cairo_move_to(cr, 108, 46);
    cairo_line_to(cr, 148, 46);
    cairo_line_to(cr, 156, 120);
    cairo_line_to(cr, 100, 120);
    cairo_close_path(cr);
    fillOutline(cr, rgb(0x3C4A3A), rgb(0x1C241C), 1.5);
    cairo_move_to(cr, 128, 46);
    cairo_line_to(cr, 128, 118);
    set(cr, withAlpha(pal::black, 0.35));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The shelf with the folded shirt on it (the shirt is what the player picks up here).
    const double shelfY = 174;
    cairo_rectangle(cr, ix0, shelfY, ix1 - ix0, 6);
    fillOutline(cr, lighter(wood, 0.2), darker(wood, 0.6), 1.4);
    lightGlow(cr, 64, 146, 70, pal::candle, 0.28);
    foldedShirt(cr, 64, shelfY - 26, 74, kShirt);
    // A lower shelf of folded blankets.
    cairo_rectangle(cr, ix0, 240, ix1 - ix0, 6);
    fillOutline(cr, lighter(wood, 0.2), darker(wood, 0.6), 1.4);
    const Colour blankets[] = {pal::burgundy, pal::mustard, pal::teal};
    for (int i = 0; i < 3; ++i) {
      roundedRect(cr, 14 + i * 4, 222 - i * 13, 120 - i * 8, 13, 5);
      fillOutline(cr, blankets[i], darker(blankets[i], 0.55), 1.2);
    }
    // Drawer below the doors.
    roundedRect(cr, ix0, 270, ix1 - ix0, 34, 3);
    fillOutline(cr, wood, darker(wood, 0.6), 1.5);
    sphere(cr, 84, 287, 4, lighter(pal::brass, 0.4), darker(pal::brass, 0.3));
    // The right door swung open towards us.
    cairo_move_to(cr, x1 - 2, top);
    cairo_line_to(cr, x1 + 16, top - 14);
    cairo_line_to(cr, x1 + 16, bot + 12);
    cairo_line_to(cr, x1 - 2, bot - 10);
    cairo_close_path(cr);
    fillOutline(cr, lighter(wood, 0.15), darker(wood, 0.6), 1.6);
    // Warm lamp light from the room.
    lightGlow(cr, 150, -20, 230, pal::candle, 0.22);
  }
  roomFinish(cr);
}

// The shirt, used to wipe the mirror, left draped over the washstand.
void drapedShirt(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x + 14, y - 4, x + 34, y - 3, x + 46, y + 1);
  cairo_curve_to(cr, x + 44, y + 16, x + 48, y + 30, x + 42, y + 44);
  cairo_curve_to(cr, x + 34, y + 40, x + 28, y + 46, x + 20, y + 42);
  cairo_curve_to(cr, x + 12, y + 46, x + 6, y + 38, x + 2, y + 40);
  cairo_curve_to(cr, x + 4, y + 26, x - 2, y + 12, x, y);
  cairo_close_path(cr);
  fillOutline(cr, kShirt, darker(kShirt, 0.5), 1.4);
  for (double fx : {12.0, 24.0, 35.0}) {
    cairo_move_to(cr, x + fx, y + 4);
    cairo_curve_to(cr, x + fx + 2, y + 18, x + fx - 2, y + 28, x + fx + 1, y + 40);
    set(cr, withAlpha(darker(kShirt, 0.35), 0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

void mirrorCloseUp(cairo_t* cr) {
  closeUpShell(cr);
  {
    ScreenCoords sc(cr);
    lightGlow(cr, 100, 40, 200, pal::candle, 0.2);
    // The mirror, misted, with one band wiped clean: 15 written under the mist.
    mirror(cr, 22, 8, 158, 228, 1.0, 112, 62, "15");
    washstand(cr, 12, 250, 176, 62);
    drapedShirt(cr, 26, 251);
  }
  roomFinish(cr);
}

void shirtItem(cairo_t* cr) {
  const Colour leather = rgb(0x6B3F26);
  verticalGradient(cr, 0, 0, 40, 40, darker(leather, 0.5), darker(leather, 0.3));
  foldedShirt(cr, 20, 21.5, 31, kShirt);
}

static art::Registrar registrar([] {
  const game::RoomEntry& row = *game::findRoom(1);
  art::picture(mainViewPath(1), kRoomW, kRoomH, [](cairo_t* cr) { mainView(cr, false); });
  art::picture(roomPath(1, row.views.at(1).file), kRoomW, kRoomH, wardrobeCloseUp);
  art::picture(roomPath(1, row.views.at(2).file), kRoomW, kRoomH, mirrorCloseUp);
  art::picture(exitViewPath(1), kRoomW, kRoomH, [](cairo_t* cr) { mainView(cr, true); });
  art::picture(roomPath(1, row.items.at(0).file), 40, 40, shirtItem);
});

}  // namespace
