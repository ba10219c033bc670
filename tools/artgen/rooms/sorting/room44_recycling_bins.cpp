// Room 44: a tiled scullery with a recycling corner. Three wheeled bins stand side by side,
// colour-coded and labelled: a blue one for PAPER, a green one for GLASS and a grey one for
// METAL, each label showing the kind of rubbish it takes. The items are a green bottle and a
// glass jar (Middle), a folded newspaper (Left) and a tin can (Right). The door stands in the
// right-hand corner, clear of the shelf the items land on.
#include <algorithm>
#include <cmath>

#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/sorting/sorting_art.h"

namespace {

using namespace art::kit;
using namespace art::sorting;

constexpr int kRoom = 44;

const Colour kPaperBin = rgb(0x2F64A8);
const Colour kGlassBin = rgb(0x2F7F45);
const Colour kMetalBin = rgb(0x8C939B);
const Colour kBottleGlass = rgb(0x3B8A3E);
const Colour kJarGlass = rgb(0xBFE0E6);

// ------------------------------------------------------------------ the rubbish
// Each draws centred on (cx, cy), about s tall.

void newspaper(cairo_t* cr, double cx, double cy, double s) {
  Saved sv(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -8 * kPi / 180);
  const double w = s * 0.78, h = s;
  // The folded half behind, a little offset.
  cairo_rectangle(cr, -w / 2 + s * 0.06, -h / 2 + s * 0.05, w, h);
  fillOutline(cr, rgb(0xD9D4C6), pal::ink, std::max(1.0, s * 0.03));
  cairo_rectangle(cr, -w / 2, -h / 2, w, h);
  fillOutline(cr, rgb(0xF4F1E8), pal::ink, std::max(1.0, s * 0.035));
  // Masthead, headline, a photograph and columns of print.
  cairo_rectangle(cr, -w * 0.4, -h * 0.42, w * 0.8, h * 0.12);
  set(cr, pal::ink);
  cairo_fill(cr);
  cairo_rectangle(cr, -w * 0.4, -h * 0.24, w * 0.8, h * 0.05);
  set(cr, withAlpha(pal::ink, 0.75));
  cairo_fill(cr);
  cairo_rectangle(cr, -w * 0.4, -h * 0.14, w * 0.36, h * 0.26);
  set(cr, rgb(0x8A8F96));
  cairo_fill(cr);
  set(cr, withAlpha(pal::ink, 0.5));
  for (int i = 0; i < 9; ++i) {
    const double ly = -h * 0.13 + i * h * 0.065;
    const bool besidePhoto = ly < h * 0.12;
    const double lx = besidePhoto ? w * 0.02 : -w * 0.4;
    cairo_rectangle(cr, lx, ly, w * 0.4 - lx, std::max(0.6, h * 0.025));
  }
  cairo_fill(cr);
}

void cardboardBox(cairo_t* cr, double cx, double cy, double s) {
  const double w = s * 0.9, h = s * 0.62;
  const double x = cx - w / 2, y = cy - h / 2 + s * 0.1;
  // Open flaps.
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x - s * 0.14, y - s * 0.2);
  cairo_line_to(cr, x + w * 0.42, y - s * 0.2);
  cairo_line_to(cr, x + w * 0.5, y);
  cairo_close_path(cr);
  cairo_move_to(cr, x + w * 0.5, y);
  cairo_line_to(cr, x + w * 0.58, y - s * 0.2);
  cairo_line_to(cr, x + w + s * 0.14, y - s * 0.2);
  cairo_line_to(cr, x + w, y);
  cairo_close_path(cr);
  fillOutline(cr, rgb(0xD7A868), pal::ink, std::max(1.0, s * 0.035));
  cairo_rectangle(cr, x, y, w, h);
  fillOutline(cr, rgb(0xC48E4E), pal::ink, std::max(1.0, s * 0.035));
  cairo_rectangle(cr, x + w * 0.42, y, w * 0.16, h * 0.35);
  set(cr, rgb(0xE3C79A));
  cairo_fill(cr);
}

// A wine bottle of coloured glass.
void bottle(cairo_t* cr, double cx, double cy, double s, Colour glass) {
  const double bw = s * 0.34, top = cy - s / 2, bottom = cy + s / 2;
  const double shoulder = top + s * 0.42, neckW = s * 0.12;
  cairo_move_to(cr, cx - neckW / 2, top + s * 0.06);
  cairo_line_to(cr, cx - neckW / 2, top + s * 0.26);
  cairo_curve_to(cr, cx - neckW / 2, shoulder - s * 0.06, cx - bw / 2, shoulder - s * 0.06,
                 cx - bw / 2, shoulder + s * 0.04);
  cairo_line_to(cr, cx - bw / 2, bottom - s * 0.03);
  cairo_curve_to(cr, cx - bw / 2, bottom, cx + bw / 2, bottom, cx + bw / 2, bottom - s * 0.03);
  cairo_line_to(cr, cx + bw / 2, shoulder + s * 0.04);
  cairo_curve_to(cr, cx + bw / 2, shoulder - s * 0.06, cx + neckW / 2, shoulder - s * 0.06,
                 cx + neckW / 2, top + s * 0.26);
  cairo_line_to(cr, cx + neckW / 2, top + s * 0.06);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - bw / 2, 0, cx + bw / 2, 0);
  addStop(g, 0, darker(glass, 0.35));
  addStop(g, 0.35, lighter(glass, 0.2));
  addStop(g, 1, darker(glass, 0.45));
  art::paint::fillWith(cr, g, true);
  strokeWith(cr, pal::ink, std::max(1.0, s * 0.035));
  // Cork, label and the shine of glass.
  roundedRect(cr, cx - neckW * 0.6, top, neckW * 1.2, s * 0.09, s * 0.02);
  fillOutline(cr, rgb(0xB98B55), pal::ink, std::max(0.8, s * 0.025));
  cairo_rectangle(cr, cx - bw / 2 + s * 0.02, shoulder + s * 0.14, bw - s * 0.04, s * 0.18);
  fillOutline(cr, pal::cream, darker(glass, 0.5), std::max(0.6, s * 0.02));
  roundedRect(cr, cx - bw * 0.32, shoulder + s * 0.02, bw * 0.12, s * 0.4, bw * 0.06);
  set(cr, withAlpha(pal::white, 0.55));
  cairo_fill(cr);
}

// A clear glass jam jar with a thick rim, empty.
void jar(cairo_t* cr, double cx, double cy, double s) {
  const double w = s * 0.62, h = s * 0.86;
  const double x = cx - w / 2, y = cy - h / 2 + s * 0.06;
  roundedRect(cr, x + w * 0.06, y - s * 0.1, w * 0.88, s * 0.13, s * 0.04);
  fillOutline(cr, lighter(kJarGlass, 0.25), darker(kJarGlass, 0.7), std::max(1.0, s * 0.035));
  roundedRect(cr, x, y, w, h, s * 0.12);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
  addStop(g, 0, darker(kJarGlass, 0.2), 0.95);
  addStop(g, 0.3, lighter(kJarGlass, 0.5), 0.9);
  addStop(g, 0.7, kJarGlass, 0.9);
  addStop(g, 1, darker(kJarGlass, 0.3), 0.95);
  art::paint::fillWith(cr, g, true);
  strokeWith(cr, darker(kJarGlass, 0.7), std::max(1.0, s * 0.035));
  // The far rim seen through the glass, and two streaks of shine.
  cairo_save(cr);
  cairo_translate(cr, cx, y + s * 0.02);
  cairo_scale(cr, w * 0.42, s * 0.05);
  cairo_arc(cr, 0, 0, 1, 0, kPi);
  cairo_restore(cr);
  strokeWith(cr, withAlpha(darker(kJarGlass, 0.5), 0.6), std::max(0.8, s * 0.02));
  roundedRect(cr, x + w * 0.14, y + h * 0.14, w * 0.12, h * 0.66, w * 0.06);
  set(cr, withAlpha(pal::white, 0.85));
  cairo_fill(cr);
  roundedRect(cr, x + w * 0.76, y + h * 0.2, w * 0.06, h * 0.4, w * 0.03);
  set(cr, withAlpha(pal::white, 0.6));
  cairo_fill(cr);
}

// A tin can, opened: ribbed steel with its lid bent back.
void tinCan(cairo_t* cr, double cx, double cy, double s) {
  const double w = s * 0.58, h = s * 0.74;
  const double x = cx - w / 2, top = cy - h / 2 + s * 0.1, bottom = top + h;
  const double ry = s * 0.08;
  const double lw = std::max(1.0, s * 0.035);
  // The bent-back lid behind the rim.
  cairo_save(cr);
  cairo_translate(cr, cx + w * 0.05, top - s * 0.2);
  cairo_rotate(cr, -0.35);
  cairo_scale(cr, w * 0.45, s * 0.16);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  fillOutline(cr, pal::steel, pal::ink, lw);
  // Body.
  cairo_move_to(cr, x, top);
  cairo_line_to(cr, x, bottom);
  cairo_curve_to(cr, x, bottom + ry * 1.3, x + w, bottom + ry * 1.3, x + w, bottom);
  cairo_line_to(cr, x + w, top);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
  addStop(g, 0, darker(pal::steel, 0.3));
  addStop(g, 0.3, lighter(pal::steel, 0.55));
  addStop(g, 0.55, pal::steel);
  addStop(g, 1, darker(pal::steel, 0.4));
  art::paint::fillWith(cr, g, true);
  strokeWith(cr, pal::ink, lw);
  // Ribs.
  for (int i = 1; i <= 4; ++i) {
    const double yy = top + h * i / 5.0;
    cairo_move_to(cr, x, yy);
    cairo_curve_to(cr, x, yy + ry, x + w, yy + ry, x + w, yy);
  }
  strokeWith(cr, withAlpha(darker(pal::steel, 0.5), 0.8), std::max(0.7, s * 0.025));
  // Open top: the dark inside inside a bright rim.
  cairo_save(cr);
  cairo_translate(cr, cx, top);
  cairo_scale(cr, w / 2, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  set(cr, darker(pal::steel, 0.6));
  cairo_fill_preserve(cr);
  strokeWith(cr, pal::ink, lw);
}

// A drinks can: slim aluminium with a ring pull.
void drinksCan(cairo_t* cr, double cx, double cy, double s) {
  const double w = s * 0.42, h = s * 0.84;
  const double x = cx - w / 2, top = cy - h / 2, lw = std::max(1.0, s * 0.035);
  roundedRect(cr, x, top, w, h, s * 0.06);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
  addStop(g, 0, darker(pal::sky, 0.35));
  addStop(g, 0.35, lighter(pal::sky, 0.5));
  addStop(g, 1, darker(pal::sky, 0.45));
  art::paint::fillWith(cr, g, true);
  strokeWith(cr, pal::ink, lw);
  cairo_rectangle(cr, x + lw / 2, top + h * 0.1, w - lw, h * 0.06);
  cairo_rectangle(cr, x + lw / 2, top + h * 0.84, w - lw, h * 0.06);
  set(cr, lighter(pal::steel, 0.3));
  cairo_fill(cr);
  cairo_rectangle(cr, x + lw / 2, top + h * 0.38, w - lw, h * 0.2);
  set(cr, rgb(0x2F64A8));
  cairo_fill(cr);
}

// ------------------------------------------------------------------ the bins

enum class Mouth { Slot, Round };

// A wheeled recycling bin in (x, y, w, h): a lid, an opening in its front and a white label
// with the pictures of what it takes and the word for it.
void recyclingBin(cairo_t* cr, double x, double y, double w, double h, Colour body, Mouth mouth,
                  const std::string& word, const std::function<void(double cx, double cy)>& icons) {
  const double lidH = 14, wheelR = 5.5;
  const double bodyTop = y + lidH - 2, bodyBottom = y + h - wheelR;
  groundShadow(cr, x + w / 2, y + h - 1, w * 0.6, 5, 0.45);
  // Body, narrowing a little towards the floor.
  cairo_move_to(cr, x + 2, bodyTop);
  cairo_line_to(cr, x + w - 2, bodyTop);
  cairo_line_to(cr, x + w - 6, bodyBottom);
  cairo_line_to(cr, x + 6, bodyBottom);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
  addStop(g, 0, darker(body, 0.2));
  addStop(g, 0.35, lighter(body, 0.18));
  addStop(g, 1, darker(body, 0.3));
  art::paint::fillWith(cr, g, true);
  strokeWith(cr, darker(body, 0.6), 2);
  // Two ribs down the front.
  for (double fx : {x + 9, x + w - 9}) {
    cairo_move_to(cr, fx, bodyTop + 4);
    cairo_line_to(cr, fx + (fx < x + w / 2 ? 2 : -2), bodyBottom - 3);
  }
  strokeWith(cr, withAlpha(darker(body, 0.45), 0.7), 1.2);
  // Lid with a grip.
  roundedRect(cr, x + w / 2 - 10, y - 3, 20, 6, 2);
  fillOutline(cr, darker(body, 0.15), darker(body, 0.6), 1.3);
  roundedRect(cr, x - 3, y, w + 6, lidH, 4);
  cairo_pattern_t* lg = cairo_pattern_create_linear(0, y, 0, y + lidH);
  addStop(lg, 0, lighter(body, 0.25));
  addStop(lg, 1, darker(body, 0.15));
  art::paint::fillWith(cr, lg, true);
  strokeWith(cr, darker(body, 0.6), 1.8);
  gloss(cr, x - 1, y + 1, w + 2, lidH - 4, 3, 0.3);
  // The opening: a letter-box slot or a round hole.
  const double my = bodyTop + 10;
  if (mouth == Mouth::Slot) {
    roundedRect(cr, x + w / 2 - 20, my - 3.5, 40, 7, 3.5);
  } else {
    circle(cr, x + w / 2, my, 7);
  }
  set(cr, rgb(0x18120E));
  cairo_fill_preserve(cr);
  strokeWith(cr, lighter(body, 0.4), 1.5);
  // The label.
  const double lx = x + 9, ly = my + 12, lwid = w - 18, lh = bodyBottom - 6 - ly;
  roundedRect(cr, lx, ly, lwid, lh, 3);
  fillOutline(cr, pal::paper, darker(body, 0.55), 1.4);
  icons(lx + lwid / 2, ly + (lh - 13) / 2 + 1);
  centredText(cr, word, lx + lwid / 2, ly + lh - 7, 10, darker(body, 0.35), Font::SansBold);
  // Wheels.
  for (double wx : {x + 10, x + w - 10}) {
    sphere(cr, wx, y + h - wheelR, wheelR, rgb(0x4A4A4E), rgb(0x141416));
  }
}

// ------------------------------------------------------------------ the room

constexpr double kFloorTop = 185;  // screen y where the wall meets the floor
constexpr double kDoorX = 264, kDoorY = 40, kDoorW = 54, kDoorH = kFloorTop - kDoorY;

void view(cairo_t* cr, bool open) {
  roomShell(cr, rgb(0xCFD9C8), WallPattern::Tiles, FloorKind::Tiles, rgb(0xA8674A),
            roomY(kFloorTop));
  {
    ScreenCoords sc(cr);
    // The hatch clears the curtain rod, which stands wholly below the ceiling.
    ceilingHatch(cr, 186, 152);
    // Small enough that its curtains end above the cards on the shelf.
    window(cr, 28, 16, 60, 52, false, pal::sage);
    framedPicture(cr, 168, 20, 56, 44, pal::oak);
    door(cr, kDoorX, kDoorY, kDoorW, kDoorH, DoorStyle::Panelled, open, pal::oak);
    restShelf(cr, restYOf(kRoom), 22, 258, pal::walnut);

    const Zone left = zoneOf(kRoom, game::Bin::Left);
    const Zone middle = zoneOf(kRoom, game::Bin::Middle);
    const Zone right = zoneOf(kRoom, game::Bin::Right);
    // Bins a good way inside their zones, with a clear gap between neighbours.
    auto binBox = [](Zone z, double& x, double& w) {
      x = z.x1 + 10;
      w = z.x2 - z.x1 - 20;
    };
    const double by = std::max({left.y1, middle.y1, right.y1}) + 30;
    const double bh = std::min({left.y2, middle.y2, right.y2}) - 8 - by;
    double x, w;
    binBox(left, x, w);
    recyclingBin(cr, x, by, w, bh, kPaperBin, Mouth::Slot, "PAPER", [cr](double cx, double cy) {
      cardboardBox(cr, cx + 11, cy + 2, 22);
      newspaper(cr, cx - 9, cy, 28);
    });
    binBox(middle, x, w);
    recyclingBin(cr, x + 8, by, w - 16, bh, kGlassBin, Mouth::Round, "GLASS",
                 [cr](double cx, double cy) {
                   bottle(cr, cx - 10, cy, 30, kBottleGlass);
                   jar(cr, cx + 10, cy + 3, 24);
                 });
    binBox(right, x, w);
    recyclingBin(cr, x, by, w, bh, kMetalBin, Mouth::Round, "METAL", [cr](double cx, double cy) {
      tinCan(cr, cx - 9, cy + 1, 28);
      drinksCan(cr, cx + 12, cy + 2, 24);
    });
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  declareRoom(
      kRoom, view,
      {[](cairo_t* cr) { bottle(cr, 25, 25, 42, kBottleGlass); },
       [](cairo_t* cr) { newspaper(cr, 25, 25, 40); }, [](cairo_t* cr) { jar(cr, 25, 26, 40); },
       [](cairo_t* cr) { tinCan(cr, 25, 25, 40); }});
});

}  // namespace
