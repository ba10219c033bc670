// Room 29: a little bakery. The sign on the wall shows a house, then a heart biscuit,
// then the door's lock: the code is the house number followed by the heart's price. The
// address card on the letter box beside the door reads "10 Lantern Lane"; the price list on
// the left wall asks 21 for a heart. House, then heart: 1021. The code lock hangs over the
// letter box, next to the shop door.
#include <cmath>

#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/close_up/close_up_art.h"
#include "tools/artgen/rooms/code_pad/code_pad_art.h"

namespace {

using namespace art::kit;
using namespace art::closeup;

constexpr double kPi = 3.14159265358979323846;
const Colour kWall = mix(pal::cream, pal::mustard, 0.3);
const Colour kBiscuit = rgb(0xD9A25B);
const Colour kIcing = rgb(0xE8607A);
constexpr double kDoorX = 264, kDoorY = 92, kDoorW = 54, kDoorH = 178;

// ------------------------------------------------------------------ the biscuit shapes
enum class Shape { Star, Round, Heart, Moon };

void starPath(cairo_t* cr, double cx, double cy, double r) {
  for (int i = 0; i < 10; ++i) {
    const double a = -kPi / 2 + kPi * i / 5, rr = i % 2 ? r * 0.45 : r;
    const double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}
void heartPath(cairo_t* cr, double cx, double cy, double r) {
  cairo_move_to(cr, cx, cy + r * 0.95);
  cairo_curve_to(cr, cx - r * 1.25, cy + r * 0.05, cx - r * 0.9, cy - r * 1.05, cx, cy - r * 0.45);
  cairo_curve_to(cr, cx + r * 0.9, cy - r * 1.05, cx + r * 1.25, cy + r * 0.05, cx, cy + r * 0.95);
  cairo_close_path(cr);
}
void moonPath(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, kPi * 0.25, kPi * 1.75);
  cairo_arc_negative(cr, cx + r * 0.55, cy, r * 0.78, kPi * 1.62, kPi * 0.38);
  cairo_close_path(cr);
}

// A biscuit of `shape`, r its half size; the heart carries pink icing.
void biscuit(cairo_t* cr, Shape shape, double cx, double cy, double r) {
  switch (shape) {
    case Shape::Star:
      starPath(cr, cx, cy, r * 1.1);
      break;
    case Shape::Round:
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy, r * 0.85, 0, 2 * kPi);
      break;
    case Shape::Heart:
      heartPath(cr, cx, cy, r);
      break;
    case Shape::Moon:
      moonPath(cr, cx, cy, r * 0.9);
      break;
  }
  const Colour c = shape == Shape::Heart ? kIcing : kBiscuit;
  set(cr, c);
  cairo_fill_preserve(cr);
  set(cr, darker(c, 0.55));
  cairo_set_line_width(cr, std::max(0.35, r * 0.09));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// A little house: walls, roof, a door and a window.
void houseIcon(cairo_t* cr, double cx, double cy, double s) {
  const double w = s * 0.8, h = s * 0.5, base = cy + s * 0.45;
  cairo_rectangle(cr, cx - w / 2, base - h, w, h);
  fillOutline(cr, pal::cream, darker(pal::brick, 0.4), std::max(0.4, s * 0.04));
  cairo_move_to(cr, cx - w * 0.65, base - h);
  cairo_line_to(cr, cx, cy - s * 0.48);
  cairo_line_to(cr, cx + w * 0.65, base - h);
  cairo_close_path(cr);
  fillOutline(cr, pal::brick, darker(pal::brick, 0.45), std::max(0.4, s * 0.04));
  cairo_rectangle(cr, cx - w * 0.36, base - h * 0.62, w * 0.2, h * 0.62);
  set(cr, pal::walnut);
  cairo_fill(cr);
  cairo_rectangle(cr, cx + w * 0.2, base - h * 0.8, w * 0.18, h * 0.26);
  set(cr, pal::sky);
  cairo_fill(cr);
}

// ------------------------------------------------------------------ the three props
// The sign: house, then heart biscuit, then an arrow into a padlock.
void sign(cairo_t* cr, double x, double y, double w, double h) {
  framedPicture(cr, x, y, w, h, pal::walnut, [](cairo_t* c, double iw, double ih) {
    verticalGradient(c, 0, 0, iw, ih, rgb(0xF4EAD2), rgb(0xE6D7B5));
    const double s = ih * 0.62, cy = ih * 0.5;
    const double hx = iw * 0.175;
    houseIcon(c, hx, cy, s * 0.85);
    // "then": a small arrow between the pictures.
    auto arrow = [&](double ax) {
      cairo_move_to(c, ax - s * 0.1, cy);
      cairo_line_to(c, ax + s * 0.1, cy);
      cairo_move_to(c, ax + s * 0.01, cy - s * 0.08);
      cairo_line_to(c, ax + s * 0.1, cy);
      cairo_line_to(c, ax + s * 0.01, cy + s * 0.08);
      set(c, pal::ink);
      cairo_set_line_width(c, std::max(0.6, s * 0.06));
      cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(c);
    };
    // The house's number plate and the heart's price tag, each asking for its number.
    auto question = [&](double qx, double qy) {
      centredText(c, "?", qx, qy, s * 0.2, pal::ink, Font::SansBold);
    };
    roundedRect(c, hx - s * 0.1, cy - s * 0.02, s * 0.26, s * 0.17, s * 0.04);
    fillOutline(c, pal::paper, pal::ink, std::max(0.4, s * 0.025));
    question(hx + s * 0.03, cy + s * 0.065);
    arrow(iw * 0.35);
    biscuit(c, Shape::Heart, iw * 0.5, cy - s * 0.06, s * 0.34);
    {
      // The tag hangs from the heart on a thread.
      const double tx = iw * 0.5 + s * 0.2, ty = cy + s * 0.26;
      cairo_move_to(c, iw * 0.5 + s * 0.08, cy + s * 0.12);
      cairo_line_to(c, tx - s * 0.08, ty - s * 0.06);
      set(c, pal::ink);
      cairo_set_line_width(c, std::max(0.3, s * 0.02));
      cairo_stroke(c);
      roundedRect(c, tx - s * 0.1, ty - s * 0.08, s * 0.24, s * 0.17, s * 0.03);
      fillOutline(c, rgb(0xF3E2A8), darker(pal::mustard, 0.4), std::max(0.4, s * 0.025));
      question(tx + s * 0.02, ty + s * 0.005);
    }
    arrow(iw * 0.66);
    padlock(c, iw * 0.82, cy + s * 0.08, s * 0.4);
  });
}

// The price list: a card in a thin frame hung from a nail.
void priceList(cairo_t* cr, double x, double y, double w, double h) {
  // The string and the nail.
  cairo_move_to(cr, x + w * 0.2, y + 2);
  cairo_line_to(cr, x + w / 2, y - 8);
  cairo_line_to(cr, x + w * 0.8, y + 2);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  sphere(cr, x + w / 2, y - 8, 1.4, pal::steel, pal::iron);
  softShadow(cr, x, y, w, h, 1, 4, 0.4, 1.5, 3);
  cairo_rectangle(cr, x, y, w, h);
  fillOutline(cr, pal::oak, darker(pal::oak, 0.5), 1);
  const double f = 3;
  cairo_rectangle(cr, x + f, y + f, w - 2 * f, h - 2 * f);
  set(cr, pal::paper);
  cairo_fill(cr);
  centredText(cr, "PRICES", x + w / 2, y + h * 0.13, h * 0.085, pal::burgundy, Font::SerifBold);
  cairo_move_to(cr, x + w * 0.18, y + h * 0.2);
  cairo_line_to(cr, x + w * 0.82, y + h * 0.2);
  set(cr, withAlpha(pal::burgundy, 0.7));
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
  struct Row {
    Shape shape;
    const char* price;
  };
  const Row rows[] = {
      {Shape::Star, "14"}, {Shape::Round, "9"}, {Shape::Heart, "21"}, {Shape::Moon, "16"}};
  const double rowH = h * 0.18, size = h * 0.1;
  for (int i = 0; i < 4; ++i) {
    const double cy = y + h * 0.32 + i * rowH;
    biscuit(cr, rows[i].shape, x + w * 0.22, cy, rowH * 0.34);
    // A dotted leader from the biscuit to its price.
    const double dash[] = {0.5, 1.3};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, x + w * 0.36, cy + size * 0.3);
    cairo_line_to(cr, x + w * 0.62, cy + size * 0.3);
    set(cr, withAlpha(pal::ink, 0.7));
    cairo_set_line_width(cr, 0.4);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    useFont(cr, Font::SerifBold, size);
    const double tw = textWidth(cr, rows[i].price);
    cairo_move_to(cr, x + w * 0.82 - tw, cy + size * 0.36);
    set(cr, pal::ink);
    cairo_show_text(cr, rows[i].price);
  }
}

// The letter box beside the door: a brass plate with a card holder over the slot.
void letterBox(cairo_t* cr, double x, double y, double w, double h) {
  softShadow(cr, x, y, w, h, 3, 4, 0.4, 1.5, 3);
  roundedRect(cr, x, y, w, h, 3);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w, y + h);
  addStop(g, 0, lighter(pal::brass, 0.35));
  addStop(g, 0.5, pal::brass);
  addStop(g, 1, darker(pal::brass, 0.3));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set(cr, darker(pal::brass, 0.6));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // The card in its holder.
  const double cx = x + w * 0.08, cy = y + h * 0.08, cw = w * 0.84, ch = h * 0.5;
  cairo_rectangle(cr, cx, cy, cw, ch);
  set(cr, pal::paper);
  cairo_fill_preserve(cr);
  set(cr, darker(pal::brass, 0.5));
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  const double mid = cx + cw / 2;
  // Each line as large as the card's width lets it be.
  auto line = [&](const char* text, double at, double size, Colour ink, Font font) {
    useFont(cr, font, size);
    const double tw = textWidth(cr, text);
    if (tw > cw * 0.86) size *= cw * 0.86 / tw;
    centredText(cr, text, mid, cy + ch * at, size, ink, font);
  };
  line("The Honey Jar", 0.22, ch * 0.2, pal::burgundy, Font::SerifItalic);
  line("10 Lantern Lane", 0.52, ch * 0.22, pal::ink, Font::SerifBold);
  line("Quillmere", 0.8, ch * 0.18, pal::ink, Font::Serif);
  // The slot, with its flap.
  const double sy = y + h * 0.7;
  roundedRect(cr, x + w * 0.14, sy, w * 0.72, h * 0.16, 1.5);
  set(cr, rgb(0x2A1D10));
  cairo_fill(cr);
  roundedRect(cr, x + w * 0.12, sy - h * 0.03, w * 0.76, h * 0.13, 1.5);
  fillOutline(cr, lighter(pal::brass, 0.15), darker(pal::brass, 0.55), 0.6);
  for (double sx : {x + w * 0.06, x + w * 0.94})
    sphere(cr, sx, y + h * 0.72, w * 0.025, lighter(pal::brass, 0.4), darker(pal::brass, 0.4));
}

// A wicker basket of loaves on a stool.
void breadBasket(cairo_t* cr, double cx, double baseY) {
  table(cr, cx - 22, baseY - 34, 44, 34, pal::oak);
  const double top = baseY - 36;
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    cairo_translate(cr, cx - 11 + i * 11, top - 11 - (i == 1 ? 3 : 0));
    cairo_rotate(cr, (i - 1) * 0.35);
    cairo_scale(cr, 6, 10);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    fillOutline(cr, rgb(0xC98A45), rgb(0x7A4A1E), 0.8);
  }
  cairo_move_to(cr, cx - 22, top - 12);
  cairo_line_to(cr, cx + 22, top - 12);
  cairo_line_to(cr, cx + 17, top);
  cairo_line_to(cr, cx - 17, top);
  cairo_close_path(cr);
  fillOutline(cr, rgb(0xB78B4E), rgb(0x6E4E24), 1);
  for (int i = 1; i < 6; ++i) {
    cairo_move_to(cr, cx - 21 + i * 7, top - 12);
    cairo_line_to(cr, cx - 17 + i * 5.7, top);
  }
  set(cr, withAlpha(rgb(0x6E4E24), 0.6));
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
}

void scene(cairo_t* cr, bool open) {
  roomShell(cr, kWall, WallPattern::Tiles, FloorKind::Tiles, pal::brick);
  {
    ScreenCoords sc(cr);
    rug(cr, 160, 308, 96, 15, pal::sage);
    door(cr, kDoorX, kDoorY, kDoorW, kDoorH, DoorStyle::Glass, open, pal::honey);
    sign(cr, 44, 46, 136, 84);
    // The price list and the letter box, each inside the rectangle that opens its close-up.
    priceList(cr, 68, 170, 64, 74);
    letterBox(cr, 198, 170, 54, 52);
    // The code lock, inside its tap rectangle over the letter box.
    art::codepad::lockIn(cr, padOf(29), lockFor(open));
    breadBasket(cr, 32, 272);
  }
  {
    ScreenCoords sc(cr);
    lightGlow(cr, 130, 90, 130, pal::candle, 0.22);
  }
}

static art::Registrar registrar([] {
  // Close-up 1 the letter box, close-up 2 the price list.
  declareRoom(29, scene, {{225, 196, 74}, {100, 204, 92}});
});

}  // namespace
