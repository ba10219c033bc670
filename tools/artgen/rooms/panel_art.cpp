#include "tools/artgen/rooms/panel_art.h"

#include <algorithm>
#include <cmath>

#include "rooms/table/asset_contract.h"
#include "tools/artgen/kit/paint.h"
#include "tools/artgen/registry.h"

namespace art::panel {

using namespace art::kit;
using paint::circle;
using paint::fillWith;

Hit opener(int room) {
  return room_files::ruleOf(room, game::Action::OpenPanel, "OpenPanel").rect;
}

namespace {

// The screen's dark glass: near black with a cool tint, a faint raster and a soft sheen at
// the top, so that texts and colours added onto it stand out wherever they sit.
const Colour kGlassTop = rgb(0x0B1517), kGlassBottom = rgb(0x060B0D);

void glass(cairo_t* cr, double x, double y, double w, double h, double r) {
  roundedRect(cr, x, y, w, h, r);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  addStop(g, 0, kGlassTop);
  addStop(g, 1, kGlassBottom);
  fillWith(cr, g);
  Saved s(cr);
  roundedRect(cr, x, y, w, h, r);
  cairo_clip(cr);
  for (double ly = y + 1.5; ly < y + h; ly += 3) cairo_rectangle(cr, x, ly, w, 0.6);
  cairo_set_source_rgba(cr, 0.5, 0.8, 0.75, 0.025);
  cairo_fill(cr);
  // A dim sheen along the top edge only; the middle stays dark.
  cairo_pattern_t* sheen = cairo_pattern_create_linear(0, y, 0, y + h * 0.22);
  addStop(sheen, 0, pal::white, 0.07);
  addStop(sheen, 1, pal::white, 0.0);
  cairo_rectangle(cr, x, y, w, h * 0.22);
  fillWith(cr, sheen);
}

}  // namespace

void screenGlass(cairo_t* cr, double w, double h) {
  // Steel bezel with four screws, then the glass well inside it.
  softShadow(cr, 3, 3, w - 6, h - 6, 10, 4, 0.45, 0, 2);
  roundedRect(cr, 2, 2, w - 4, h - 4, 10);
  cairo_pattern_t* b = cairo_pattern_create_linear(0, 0, 0, h);
  addStop(b, 0, lighter(pal::steel, 0.15));
  addStop(b, 0.5, pal::iron);
  addStop(b, 1, darker(pal::iron, 0.35));
  fillWith(cr, b, true);
  set(cr, darker(pal::iron, 0.6));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (double sx : {9.0, w - 9.0})
    for (double sy : {9.0, h - 9.0}) sphere(cr, sx, sy, 2.2, pal::steel, darker(pal::iron, 0.4));
  glass(cr, 14, 12, w - 28, h - 24, 6);
  // A thin inner rim where the glass meets the bezel.
  roundedRect(cr, 14, 12, w - 28, h - 24, 6);
  set(cr, withAlpha(pal::black, 0.8));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void wallScreen(cairo_t* cr, Hit r, Colour glow,
                const std::function<void(cairo_t*, double, double, double, double)>& inside) {
  // Centred in the rectangle, a good margin from its edges.
  const double rw = r.x2 - r.x1, rh = r.y2 - r.y1;
  const double w = std::min(rw * 0.8, 84.0), h = std::min(rh * 0.66, w * 0.72);
  const double x = r.x1 + (rw - w) / 2, y = r.y1 + (rh - h) / 2 - 4;
  // The bracket on the wall behind it.
  cairo_rectangle(cr, x + w / 2 - 6, y + h - 2, 12, 10);
  fillOutline(cr, pal::iron, darker(pal::iron, 0.5), 1);
  softShadow(cr, x, y, w, h, 5, 5, 0.4, 2, 4);
  roundedRect(cr, x, y, w, h, 5);
  cairo_pattern_t* b = cairo_pattern_create_linear(0, y, 0, y + h);
  addStop(b, 0, lighter(pal::steel, 0.1));
  addStop(b, 1, darker(pal::iron, 0.3));
  fillWith(cr, b, true);
  set(cr, darker(pal::iron, 0.6));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  const double gx = x + 5, gy = y + 5, gw = w - 10, gh = h - 15;
  glass(cr, gx, gy, gw, gh, 3);
  {
    // A soft glow of the screen's own light.
    Saved s(cr);
    roundedRect(cr, gx, gy, gw, gh, 3);
    cairo_clip(cr);
    radialFill(cr, gx + gw / 2, gy + gh / 2, gw * 0.6, withAlpha(glow, 0.35), withAlpha(glow, 0));
    if (inside) inside(cr, gx, gy, gw, gh);
  }
  // The green lamp and a small grille on the chin.
  circle(cr, x + w - 10, y + h - 5, 2.4);
  set(cr, rgb(0x5BE37A));
  cairo_fill(cr);
  lightGlow(cr, x + w - 10, y + h - 5, 7, rgb(0x5BE37A), 0.5);
  for (int i = 0; i < 4; ++i) {
    cairo_rectangle(cr, x + 8 + i * 4, y + h - 7, 2, 4);
  }
  set(cr, darker(pal::iron, 0.5));
  cairo_fill(cr);
}

void chalk(cairo_t* cr, const std::string& text, double cx, double cy, double size) {
  useFont(cr, Font::Hand, size);
  const double tw = textWidth(cr, text);
  handText(cr, text, cx - tw / 2, cy + size * 0.35, size, withAlpha(pal::paper, 0.92),
           seedOf(text) + 31);
}

// The panel screen and the OK button every puzzle panel shows.
static Registrar registrar([] {
  // One drawing serves both sizes the rooms ask for (320 x 187 and 320 x 225): drawn halfway,
  // so each is stretched by under a tenth, and plain enough that nothing on it looks drawn
  // out of shape.
  art::picture("assets/screen.png", 320, 206, [](cairo_t* cr) { screenGlass(cr, 320, 206); });
  art::picture("assets/ok.png", 40, 40, [](cairo_t* cr) {
    roundButton(cr, 20, 20, 18.5, rgb(0x3E9B4F));
    label(cr, "OK", 20, 20.5, 14, pal::cream, darker(rgb(0x3E9B4F), 0.6), Font::SansBold, 1.6);
  });
});

}  // namespace art::panel
