/*
 * Cuts one painted scene into four upright strips, drawn full size for the strip files and shrunk
 * on the front of a chest. Both go through paintStrip, which runs the whole scene callback under a
 * clip and an offset, so file and miniature share the same cut. paintStrips sets the strips side
 * by side, and puzzleChest scales that arrangement down. What a room's strips need travels in the
 * Strips value, and nothing is kept here between calls. The cloud, text and digit painters stand
 * apart from the strips.
 */
#include "tools/artgen/rooms/slider/slider_art.h"

#include <cmath>

#include "tools/artgen/registry.h"

namespace art::slider {

using namespace art::kit;

namespace {

// Strip k's own picture, its window at y 0..kStripH and kStripBleed more of the scene above
// and below. Sliding strips get a thin bevel down their long edges so the four read as
// slats; fixed ones only a dark seam, like the panes of one framed picture.
void paintStrip(cairo_t* cr, const Strips& s, int k) {
  const double top = -kStripBleed, h = kStripH + 2 * kStripBleed;
  {
    Saved sv(cr);
    cairo_rectangle(cr, 0, top, kStripW, h);
    cairo_clip(cr);
    set(cr, pal::black);
    cairo_paint(cr);
    // Puts the scene point at column k's left edge, lineUp[k] below the window top, on the strip's
    // own corner. With lineUp 40, strip 0 has scene (10.5, 60) at its corner; moved down 40, that
    // corner stands at screen y 60 and the slice fits. The clip comes before this shift because it
    // is in strip units.
    cairo_translate(cr, -(kStripX[k] - kStripW / 2), -(kStripTop + s.lineUp[k]));
    s.scene(cr);
  }
  cairo_set_line_width(cr, 1.2);
  // Half the line width, so the seams lie wholly inside the strip.
  for (double x : {0.6, kStripW - 0.6}) {
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x, top + h);
  }
  set(cr, withAlpha(pal::ink, s.slides ? 0.55 : 0.8));
  cairo_stroke(cr);
  if (!s.slides) return;
  cairo_set_line_width(cr, 0.8);
  cairo_move_to(cr, 1.8, top);
  cairo_line_to(cr, 1.8, top + h);
  set(cr, withAlpha(pal::white, 0.22));
  cairo_stroke(cr);
}

}  // namespace

std::string roomDir(int number) {
  return game::asset_contract::roomFile(number, "");
}

std::array<std::string, 4> stripFiles(int number) {
  std::array<std::string, 4> files;
  for (int k = 0; k < 4; ++k) files[k] = room_files::rowOf(number).slider().strips[k];
  return files;
}

void cloud(cairo_t* cr, double cx, double cy, double s, double alpha) {
  cairo_new_path(cr);
  for (auto [dx, dy, r] : {std::array<double, 3>{-0.9, 0.15, 0.45},
                           {-0.35, -0.2, 0.6},
                           {0.35, -0.1, 0.55},
                           {0.9, 0.2, 0.4}}) {
    // Without this a line would join each puff to the one before. One path and one fill keep a
    // see-through cloud from growing denser where puffs overlap.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + dx * s, cy + dy * s, r * s, 0, 2 * kPi);
  }
  set(cr, withAlpha(pal::white, alpha));
  cairo_fill(cr);
}

void declareStrips(const Strips& s) {
  for (int k = 0; k < 4; ++k)
    art::picture(s.dir + s.file[k], kStripW, kStripH + 2 * kStripBleed, [s, k](cairo_t* cr) {
      // Brings the strip's y -300 to the top of the 900 tall picture, so its window starts at 300.
      // The painter holds its own copy of s and does not depend on the caller's.
      cairo_translate(cr, 0, kStripBleed);
      paintStrip(cr, s, k);
    });
}

void paintStrips(cairo_t* cr, const Strips& s, const std::array<double, 4>& moved) {
  for (int k = 0; k < 4; ++k) {
    Saved sv(cr);
    cairo_translate(cr, kStripX[k] - kStripW / 2, kStripTop + moved[k]);
    // Clipped after the shift, so the window travels with the strip and hides the bleed. The
    // second and third columns overlap by one unit (159.5..160.5), where the later strip wins.
    cairo_rectangle(cr, 0, 0, kStripW, kStripH);
    cairo_clip(cr);
    paintStrip(cr, s, k);
  }
}

void puzzleChest(cairo_t* cr, const Strips& s, double x, double y, double w, double h,
                 Colour wood) {
  groundShadow(cr, x + w / 2, y + h, w * 0.6, 6, 0.45);
  // Feet, body and a lid with a lip.
  for (double fx : {x + 6, x + w - 16}) {
    roundedRect(cr, fx, y + h - 6, 10, 6, 2);
    fillOutline(cr, darker(wood, 0.3), 1.4);
  }
  panel(cr, x, y + 8, w, h - 13, 4, wood, 1.8);
  woodGrain(cr, x + 2, y + 10, w - 4, h - 17, wood, seedOf(s.dir + "chest"), false);
  panel(cr, x - 4, y, w + 8, 11, 3, lighter(wood, 0.12), 1.6);
  gloss(cr, x - 4, y, w + 8, 11, 3, 0.3);
  // The front: a brass frame round the four slats in miniature.
  const double fx = x + 8, fy = y + 16, fw = w - 16, fh = h - 28;
  roundedRect(cr, fx - 3, fy - 3, fw + 6, fh + 6, 2);
  fillOutline(cr, pal::brass, darker(pal::brass, 0.5), 1.2);
  {
    Saved sv(cr);
    cairo_rectangle(cr, fx, fy, fw, fh);
    cairo_clip(cr);
    set(cr, pal::black);
    cairo_paint(cr);
    cairo_translate(cr, fx, fy);
    // Fits the 299 x 300 block of strips to the front, each axis on its own: w 76 gives fw 60 and
    // a scale of about 0.2. Needs w over 16 and h over 28, or the front has no size.
    cairo_scale(cr, fw / (kStripX[3] + kStripW / 2 - (kStripX[0] - kStripW / 2)), fh / kStripH);
    cairo_translate(cr, -(kStripX[0] - kStripW / 2), -kStripTop);
    paintStrips(cr, s, {0, 0, 0, 0});
  }
  // Little arrows on the lid: the slats slide up and down.
  if (!s.slides) return;
  set(cr, darker(pal::brass, 0.35));
  for (double ax : {x + 12, x + w - 12}) {
    cairo_move_to(cr, ax, y + 2);
    cairo_line_to(cr, ax + 3, y + 5.5);
    cairo_line_to(cr, ax - 3, y + 5.5);
    cairo_close_path(cr);
    cairo_move_to(cr, ax, y + 9.5);
    cairo_line_to(cr, ax + 3, y + 6.3);
    cairo_line_to(cr, ax - 3, y + 6.3);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
}

void paintedText(cairo_t* cr, const std::string& text, double cx, double cy, double height,
                 Colour fill, Colour outline, double outlineW, Font font) {
  Saved sv(cr);
  useFont(cr, font, 100);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  // Height here is that of the inked glyphs, not the font size, so the text must contain something
  // visible. Ink 72 tall at size 100 drawn at height 36 gives 0.5.
  const double scale = height / e.height;
  cairo_matrix_t before;
  cairo_get_matrix(cr, &before);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  cairo_move_to(cr, -(e.x_bearing + e.width / 2), -(e.y_bearing + e.height / 2));
  cairo_text_path(cr, text.c_str());
  // The path keeps its scaled shape, while the outline is now stroked in the caller's units
  // instead of being scaled with the glyphs.
  cairo_set_matrix(cr, &before);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  set(cr, fill);
  cairo_fill_preserve(cr);
  set(cr, outline);
  cairo_set_line_width(cr, outlineW);
  cairo_stroke(cr);
}

void stencilDigit(cairo_t* cr, char digit, double cx, double cy, double w, double h, Colour fill,
                  Colour outline, int half) {
  // Bars a b c d e f g.
  static const char* kBars[10] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                  "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
  if (digit < '0' || digit > '9') return;
  const std::string bars = kBars[digit - '0'];
  const double t = w * 0.21, gap = t * 0.2;
  const double l = cx - w / 2, r = cx + w / 2, top = cy - h / 2, bot = cy + h / 2;
  auto horizontal = [&](double y) {
    const double x0 = l + gap, x1 = r - gap;
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x0 + t / 2, y - t / 2);
    cairo_line_to(cr, x1 - t / 2, y - t / 2);
    cairo_line_to(cr, x1, y);
    cairo_line_to(cr, x1 - t / 2, y + t / 2);
    cairo_line_to(cr, x0 + t / 2, y + t / 2);
    cairo_close_path(cr);
  };
  auto vertical = [&](double x, double y0, double y1) {
    y0 += gap;
    y1 -= gap;
    cairo_move_to(cr, x, y0);
    cairo_line_to(cr, x + t / 2, y0 + t / 2);
    cairo_line_to(cr, x + t / 2, y1 - t / 2);
    cairo_line_to(cr, x, y1);
    cairo_line_to(cr, x - t / 2, y1 - t / 2);
    cairo_line_to(cr, x - t / 2, y0 + t / 2);
    cairo_close_path(cr);
  };
  // Centre lines sit half a bar inside the box, so the bars' fill stays within w x h.
  const double xl = l + t / 2, xr = r - t / 2, yt = top + t / 2, yb = bot - t / 2;
  const double ym = cy;
  Saved sv(cr);
  if (half != 0) {
    // Reaches past the box on the outer sides to keep the outline there; the cut at cx gets none,
    // so two halves meet without a line.
    cairo_rectangle(cr, half < 0 ? cx - w : cx, top - w, w, h + 2 * w);
    cairo_clip(cr);
  }
  cairo_new_path(cr);
  for (char b : bars) {
    switch (b) {
      case 'a':
        horizontal(yt);
        break;
      case 'g':
        horizontal(ym);
        break;
      case 'd':
        horizontal(yb);
        break;
      case 'b':
        vertical(xr, yt, ym);
        break;
      case 'c':
        vertical(xr, ym, yb);
        break;
      case 'e':
        vertical(xl, ym, yb);
        break;
      case 'f':
        vertical(xl, yt, ym);
        break;
    }
  }
  set(cr, fill);
  cairo_fill_preserve(cr);
  set(cr, outline);
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

}  // namespace art::slider
