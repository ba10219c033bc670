// Room 36: a reading room. An upright cushion leans against the high back of the chair; in
// the chair view it lies on the seat and shows a note pinned to the backrest: a crescent
// moon and "page ?". The big book on the stand is a sky atlas whose contents page lists the
// Sun, the Moon, the Stars and the Comets, each with its symbol and page. The Moon is on page
// 24: the code.
#include <cmath>
#include <utility>

#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/multi_view_art.h"

namespace {

using namespace art::kit;
using namespace art::multiview;

constexpr int kRoom = 36;
const Colour kWall = rgb(0x4E5B3E);  // deep olive stripes
const Colour kCushion = pal::burgundy;
const Colour kCover = pal::navy;
const Colour kMoon = rgb(0xE9C65A);

// The door sits right of the chair, far enough that its open leaf clears the chair.
constexpr double kDoorX = 164, kDoorY = 92, kDoorW = 80, kDoorH = 178;

void circlePath(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

void sun(cairo_t* cr, double cx, double cy, double r) {
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    cairo_move_to(cr, cx + std::cos(a) * r * 0.75, cy + std::sin(a) * r * 0.75);
    cairo_line_to(cr, cx + std::cos(a) * r * 1.15, cy + std::sin(a) * r * 1.15);
  }
  set(cr, rgb(0xD9902A));
  cairo_set_line_width(cr, std::max(1.0, r * 0.18));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  circlePath(cr, cx, cy, r * 0.6);
  fillOutline(cr, rgb(0xF2B233), rgb(0x9A5A16), std::max(0.8, r * 0.08));
}

void comet(cairo_t* cr, double cx, double cy, double r) {
  cairo_move_to(cr, cx - r * 0.2, cy - r * 0.35);
  cairo_line_to(cr, cx - r * 1.3, cy + r * 0.2);
  cairo_line_to(cr, cx - r * 0.05, cy + r * 0.4);
  cairo_close_path(cr);
  set(cr, withAlpha(rgb(0x8FB4D8), 0.9));
  cairo_fill(cr);
  circlePath(cr, cx + r * 0.25, cy, r * 0.45);
  fillOutline(cr, rgb(0xCFE3F5), rgb(0x4A6E92), std::max(0.8, r * 0.08));
}

// ------------------------------------------------------------------ the chair
// A high-backed wooden chair; `cushionOnSeat` shows the backrest's pinned note, otherwise the
// cushion stands against the backrest and hides it.
void chair(cairo_t* cr, bool cushionOnSeat) {
  const Colour wood = pal::oak;
  const Colour dark = darker(wood, 0.6);
  // Drawn from y 144 to 264 and fitted into y 152 to 259, inside the rectangles of both
  // views that lead to and from the chair.
  constexpr double kFrom = 144, kTo = 152, kSquash = (259.0 - kTo) / (264 - kFrom);
  Saved fit(cr);
  cairo_translate(cr, 0, kTo);
  cairo_scale(cr, 1, kSquash);
  cairo_translate(cr, 0, -kFrom);
  groundShadow(cr, 70, 264, 58, 6, 0.45);
  // Back legs, seen between the front ones.
  for (double lx : {35.0, 99.0}) {
    cairo_rectangle(cr, lx, 218, 6, 36);
    fillOutline(cr, darker(wood, 0.25), dark, 1.2);
  }
  // The two back posts and the backrest board between them.
  for (double px : {30.0, 102.0}) {
    roundedRect(cr, px, 148, 9, 64, 2);
    fillOutline(cr, wood, dark, 1.5);
  }
  cairo_rectangle(cr, 39, 158, 63, 48);
  fillOutline(cr, darker(wood, 0.1), dark, 1.4);
  woodGrain(cr, 39, 158, 63, 48, darker(wood, 0.1), seedOf("room36-backrest"), false);
  roundedRect(cr, 26, 144, 88, 13, 4);
  fillOutline(cr, lighter(wood, 0.1), dark, 1.6);
  // The seat, seen a little from above, and its front rail.
  cairo_move_to(cr, 28, 206);
  cairo_line_to(cr, 112, 206);
  cairo_line_to(cr, 122, 220);
  cairo_line_to(cr, 18, 220);
  cairo_close_path(cr);
  fillOutline(cr, lighter(wood, 0.15), dark, 1.6);
  cairo_rectangle(cr, 18, 220, 104, 7);
  fillOutline(cr, darker(wood, 0.15), dark, 1.4);
  // Front legs.
  for (double lx : {20.0, 112.0}) {
    cairo_rectangle(cr, lx, 227, 8, 36);
    fillOutline(cr, wood, dark, 1.4);
  }

  if (cushionOnSeat) {
    // The note pinned to the backrest: the moon, and the page still to be found.
    {
      Saved s(cr);
      cairo_translate(cr, 70.5, 177);
      cairo_scale(cr, 1, 1 / kSquash);  // the note keeps its own shape
      cairo_rotate(cr, -0.05);
      softShadow(cr, -25, -19, 50, 38, 1, 4, 0.35, 1.5, 2.5);
      cairo_rectangle(cr, -25, -19, 50, 38);
      fillOutline(cr, pal::paper, darker(pal::paper, 0.45), 1.1);
      crescent(cr, 0, -6, 9.5, kMoon);
      handText(cr, "page ?", -17, 14, 11, pal::ink, seedOf("room36-note"));
      sphere(cr, 0, -16, 2.2, lighter(pal::rust, 0.4), darker(pal::rust, 0.3));
    }
    // The cushion lying flat on the seat.
    cairo_save(cr);
    cairo_translate(cr, 70, 213);
    cairo_scale(cr, 1, 0.22);
    circlePath(cr, 0, 0, 44);
    cairo_restore(cr);
    fillOutline(cr, kCushion, darker(kCushion, 0.55), 1.5);
    cairo_save(cr);
    cairo_translate(cr, 70, 211.5);
    cairo_scale(cr, 1, 0.16);
    circlePath(cr, 0, 0, 30);
    cairo_restore(cr);
    set(cr, withAlpha(lighter(kCushion, 0.3), 0.5));
    cairo_fill(cr);
  } else {
    // The cushion standing up against the backrest.
    softShadow(cr, 34, 152, 72, 58, 12, 5, 0.4, 1, 3);
    roundedRect(cr, 34, 152, 72, 58, 12);
    cairo_pattern_t* g = cairo_pattern_create_linear(34, 152, 106, 210);
    addStop(g, 0, lighter(kCushion, 0.2));
    addStop(g, 1, darker(kCushion, 0.2));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    set(cr, darker(kCushion, 0.55));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    for (double bx : {54.0, 86.0})
      for (double by : {168.0, 194.0})
        sphere(cr, bx, by, 2.2, lighter(kCushion, 0.4), darker(kCushion, 0.5));
    sphere(cr, 70, 181, 2.2, lighter(kCushion, 0.4), darker(kCushion, 0.5));
  }
}

// ------------------------------------------------------------------ the sky atlas
void atlasCover(cairo_t* cr, double x, double y, double w, double h) {
  softShadow(cr, x, y, w, h, 2, 5, 0.45, 2, 3);
  roundedRect(cr, x, y, w, h, 2);
  fillOutline(cr, kCover, darker(kCover, 0.6), 1.6);
  cairo_rectangle(cr, x, y, 6, h);
  set(cr, darker(kCover, 0.3));
  cairo_fill(cr);
  roundedRect(cr, x + 9, y + 5, w - 14, h - 10, 2);
  set(cr, withAlpha(pal::gold, 0.8));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  centredText(cr, "SKY", x + 3 + w / 2, y + h * 0.24, 10.5, pal::gold, Font::SerifBold);
  centredText(cr, "ATLAS", x + 3 + w / 2, y + h * 0.38, 8.5, pal::gold, Font::SerifBold);
  star(cr, x + 3 + w / 2, y + h * 0.64, 9, pal::gold);
  for (const auto& [dx, dy] : {std::pair{-13.0, 0.52}, {14.0, 0.58}, {-10.0, 0.8}, {12.0, 0.82}})
    star(cr, x + 3 + w / 2 + dx, y + h * dy, 2.2, lighter(pal::gold, 0.3));
}

// The side table with the atlas standing on a small book stand.
void bookStand(cairo_t* cr) {
  table(cr, 252, 200, 66, 68, pal::walnut);
  // The stand's back leg and ledge.
  cairo_move_to(cr, 276, 198);
  cairo_line_to(cr, 296, 198);
  cairo_line_to(cr, 288, 130);
  cairo_close_path(cr);
  fillOutline(cr, darker(pal::walnut, 0.2), darker(pal::walnut, 0.65), 1.2);
  atlasCover(cr, 261, 114, 50, 78);
  roundedRect(cr, 257, 190, 58, 7, 2);
  fillOutline(cr, pal::oak, darker(pal::oak, 0.6), 1.2);
}

void mainView(cairo_t* cr, bool cushionOnSeat, bool open) {
  roomShell(cr, kWall, WallPattern::Stripes, FloorKind::Planks, pal::honey);
  {
    ScreenCoords sc(cr);
    rug(cr, 176, 304, 100, 18, pal::teal);
    hangingLamp(cr, 204, 40, 40, true);
    lightGlow(cr, 204, 60, 150, pal::candle, 0.16);
    door(cr, kDoorX, kDoorY, kDoorW, kDoorH, DoorStyle::Panelled, open, pal::walnut);
    // The code lock, drawn inside what both views' lock rectangles share, above the chair.
    const Hit pad = runs(kRoom, 0, game::Action::SlidePad);
    keypadBox(cr, (pad.x1 + pad.x2) / 2 - 22, pad.y1 + 18, 44, 60, lockFor(open));
    chair(cr, cushionOnSeat);
    bookStand(cr);
  }
  roomFinish(cr);
}

// ------------------------------------------------------------------ the open atlas
void contentsRow(cairo_t* cr, int row, const std::string& title, const std::string& page) {
  const double y = 132 + row * 46;
  switch (row) {
    case 0:
      sun(cr, 33, y, 10);
      break;
    case 1:
      crescent(cr, 33, y, 10, kMoon);
      break;
    case 2:
      star(cr, 33, y, 11, pal::gold);
      break;
    default:
      comet(cr, 35, y, 10);
      break;
  }
  useFont(cr, Font::Serif, 14.5);
  cairo_move_to(cr, 50, y + 5);
  set(cr, pal::ink);
  cairo_show_text(cr, title.c_str());
  const double end = 50 + textWidth(cr, title) + 4;
  for (double dx = end; dx < 131; dx += 4.5) {
    cairo_arc(cr, dx, y + 4, 0.8, 0, 2 * kPi);
    cairo_fill(cr);
  }
  centredText(cr, page, 145, y, 16, pal::ink, Font::SerifBold);
}

void bookView(cairo_t* cr) {
  // The table top under the book.
  {
    ScreenCoords sc(cr);
    cairo_rectangle(cr, -40, -50, 400, 420);
    set(cr, pal::walnut);
    cairo_fill(cr);
    woodGrain(cr, -40, -50, 400, 420, pal::walnut, seedOf("room36-table"), false);
    // The cover showing round the pages.
    softShadow(cr, 4, 44, 312, 290, 6, 10, 0.55, 3, 6);
    roundedRect(cr, 4, 44, 312, 290, 6);
    fillOutline(cr, kCover, darker(kCover, 0.6), 2);
    // Two pages and the gutter between them.
    for (int side = 0; side < 2; ++side) {
      const double px = side == 0 ? 12 : 160;
      cairo_rectangle(cr, px, 52, 148, 274);
      cairo_pattern_t* g = cairo_pattern_create_linear(px, 0, px + 148, 0);
      addStop(g, 0, side == 0 ? pal::parchment : pal::cream);
      addStop(g, 1, side == 0 ? pal::cream : pal::parchment);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
    }
    cairo_rectangle(cr, 150, 52, 20, 274);
    cairo_pattern_t* gut = cairo_pattern_create_linear(150, 0, 170, 0);
    cairo_pattern_add_color_stop_rgba(gut, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(gut, 0.5, 0.2, 0.12, 0.05, 0.35);
    cairo_pattern_add_color_stop_rgba(gut, 1, 0, 0, 0, 0);
    cairo_set_source(cr, gut);
    cairo_fill(cr);
    cairo_pattern_destroy(gut);

    // Left page: the contents.
    centredText(cr, "Contents", 86, 86, 19, pal::ink, Font::SerifBold);
    cairo_move_to(cr, 40, 102);
    cairo_line_to(cr, 132, 102);
    set(cr, withAlpha(pal::ink, 0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    contentsRow(cr, 0, "The Sun", "12");
    contentsRow(cr, 1, "The Moon", "24");
    contentsRow(cr, 2, "The Stars", "31");
    contentsRow(cr, 3, "Comets", "47");

    // Right page: a star chart, nothing to read.
    circlePath(cr, 236, 170, 62);
    set(cr, rgb(0x1B2340));
    cairo_fill_preserve(cr);
    set(cr, pal::gold);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Rng rng(seedOf("room36-chart"));
    for (int i = 0; i < 40; ++i) {
      const double a = rng.range(0, 2 * kPi), d = std::sqrt(rng.uniform()) * 56;
      circlePath(cr, 236 + std::cos(a) * d, 170 + std::sin(a) * d, rng.range(0.5, 1.4));
      set(cr, withAlpha(pal::cream, rng.range(0.5, 1.0)));
      cairo_fill(cr);
    }
    const double dipper[][2] = {{206, 150}, {222, 144}, {238, 150}, {252, 160},
                                {256, 180}, {276, 184}, {280, 166}};
    for (const auto& p : dipper) cairo_line_to(cr, p[0], p[1]);
    cairo_line_to(cr, 252, 160);
    set(cr, withAlpha(pal::cream, 0.5));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    for (const auto& p : dipper) star(cr, p[0], p[1], 3, pal::cream);
    for (int i = 0; i < 5; ++i) {
      cairo_move_to(cr, 186, 256 + i * 12);
      cairo_line_to(cr, i == 4 ? 250 : 288, 256 + i * 12);
    }
    set(cr, withAlpha(pal::ink, 0.22));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    lightGlow(cr, 120, 90, 260, pal::candle, 0.15);
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  // The chair view is the main view with the cushion on the seat, as the player leaves it.
  for (int v : {0, 1}) {
    art::picture(viewPath(kRoom, v), kRoomW, kRoomH,
                 [v](cairo_t* cr) { mainView(cr, v == 1, false); });
  }
  art::picture(viewPath(kRoom, 2), kRoomW, kRoomH, bookView);
  art::picture(exitViewPath(kRoom), kRoomW, kRoomH,
               [](cairo_t* cr) { mainView(cr, exitFrom(kRoom) == 1, true); });
});

}  // namespace
