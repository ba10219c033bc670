#include "tools/artgen/kit/doors.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/kit/paint.h"
#include "tools/artgen/kit/props.h"
#include "tools/artgen/kit/shapes.h"
#include "tools/artgen/registry.h"

namespace art::kit {

using namespace art::paint;

namespace {

// Bilinear point inside a four-cornered shape: tl, tr, br, bl; u across, v down.
struct Quad {
  double x[4], y[4];
  void at(double u, double v, double& ox, double& oy) const {
    const double tx = x[0] + (x[1] - x[0]) * u, ty = y[0] + (y[1] - y[0]) * u;
    const double bx = x[3] + (x[2] - x[3]) * u, by = y[3] + (y[2] - y[3]) * u;
    ox = tx + (bx - tx) * v;
    oy = ty + (by - ty) * v;
  }
  void moveTo(cairo_t* cr, double u, double v) const {
    double px, py;
    at(u, v, px, py);
    cairo_move_to(cr, px, py);
  }
  void lineTo(cairo_t* cr, double u, double v) const {
    double px, py;
    at(u, v, px, py);
    cairo_line_to(cr, px, py);
  }
  void rect(cairo_t* cr, double u0, double v0, double u1, double v1) const {
    moveTo(cr, u0, v0);
    lineTo(cr, u1, v0);
    lineTo(cr, u1, v1);
    lineTo(cr, u0, v1);
    cairo_close_path(cr);
  }
};

void escutcheonAndHandle(cairo_t* cr, double hx, double hy, double s, Colour metal) {
  // Back plate.
  roundedRect(cr, hx - s * 0.35, hy - s * 0.9, s * 0.7, s * 2.6, s * 0.3);
  fillOutline(cr, metal, darker(metal, 0.6), 1.2);
  // Knob.
  sphere(cr, hx, hy, s * 0.5, lighter(metal, 0.55), darker(metal, 0.3));
  circle(cr, hx, hy, s * 0.5);
  set(cr, darker(metal, 0.6));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  keyhole(cr, hx, hy + s * 1.15, s * 0.7);
}

// How far down an arched leaf its round top reaches, as a share of the leaf's height.
constexpr double kArchDepth = 0.22;

// The four-panel, plank or iron face of a door leaf, drawn into a quad (so it works both
// flat and swung open).
void leafFace(cairo_t* cr, const Quad& q, DoorStyle style, Colour wood, bool arched, double shade) {
  auto leafPath = [&] {
    if (!arched) {
      q.rect(cr, 0, 0, 1, 1);
      return;
    }
    q.moveTo(cr, 0, 1);
    q.lineTo(cr, 0, kArchDepth);
    for (int i = 0; i <= 16; ++i) {
      const double a = kPi - kPi * i / 16;
      q.lineTo(cr, 0.5 + 0.5 * std::cos(a), kArchDepth - kArchDepth * std::sin(a));
    }
    q.lineTo(cr, 1, 1);
    cairo_close_path(cr);
  };
  Colour base = style == DoorStyle::Iron ? mix(pal::iron, wood, 0.0) : wood;
  base = darker(base, shade);
  double x0, y0, x1, y1;
  q.at(0, 0, x0, y0);
  q.at(1, 1, x1, y1);
  leafPath();
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
  addStop(g, 0, lighter(base, 0.1));
  addStop(g, 1, darker(base, 0.15));
  fillWith(cr, g, true);
  {
    Saved s(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    const Colour groove = withAlpha(darker(base, 0.6), 0.8);
    const Colour hi = withAlpha(lighter(base, 0.35), 0.5);
    cairo_set_line_width(cr, 1.2);
    switch (style) {
      case DoorStyle::Panelled:
      case DoorStyle::Glass: {
        struct P {
          double u0, v0, u1, v1;
        };
        const bool glass = style == DoorStyle::Glass;
        std::vector<P> ps = glass
                                ? std::vector<P>{{0.14, 0.07, 0.86, 0.48}, {0.14, 0.58, 0.86, 0.92}}
                                : std::vector<P>{{0.14, 0.07, 0.46, 0.44},
                                                 {0.54, 0.07, 0.86, 0.44},
                                                 {0.14, 0.55, 0.46, 0.92},
                                                 {0.54, 0.55, 0.86, 0.92}};
        if (arched) {
          for (auto& p : ps) p.v0 = std::max(p.v0, 0.24);
        }
        for (size_t i = 0; i < ps.size(); ++i) {
          const P& p = ps[i];
          if (glass && i == 0) {
            q.rect(cr, p.u0, p.v0, p.u1, p.v1);
            double gx0, gy0, gx1, gy1;
            q.at(p.u0, p.v0, gx0, gy0);
            q.at(p.u1, p.v1, gx1, gy1);
            cairo_pattern_t* gg = cairo_pattern_create_linear(gx0, gy0, gx1, gy1);
            addStop(gg, 0, mix(pal::sky, pal::white, 0.35));
            addStop(gg, 0.5, darker(pal::sky, 0.25));
            addStop(gg, 1, mix(pal::sky, pal::navy, 0.5));
            fillWith(cr, gg, true);
            set(cr, darker(base, 0.55));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            // Glazing bars and a reflection.
            q.moveTo(cr, (p.u0 + p.u1) / 2, p.v0);
            q.lineTo(cr, (p.u0 + p.u1) / 2, p.v1);
            q.moveTo(cr, p.u0, (p.v0 + p.v1) / 2);
            q.lineTo(cr, p.u1, (p.v0 + p.v1) / 2);
            set(cr, base);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            q.moveTo(cr, p.u0 + 0.08, p.v0 + 0.16);
            q.lineTo(cr, p.u0 + 0.2, p.v0 + 0.04);
            q.moveTo(cr, p.u0 + 0.1, p.v0 + 0.26);
            q.lineTo(cr, p.u0 + 0.3, p.v0 + 0.05);
            set(cr, withAlpha(pal::white, 0.45));
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
            cairo_set_line_width(cr, 1.2);
            continue;
          }
          // A recessed panel: dark groove at top-left, light catch at bottom-right.
          q.rect(cr, p.u0, p.v0, p.u1, p.v1);
          set(cr, withAlpha(darker(base, 0.12), 0.6));
          cairo_fill(cr);
          q.moveTo(cr, p.u0, p.v1);
          q.lineTo(cr, p.u0, p.v0);
          q.lineTo(cr, p.u1, p.v0);
          set(cr, groove);
          cairo_set_line_width(cr, 1.6);
          cairo_stroke(cr);
          q.moveTo(cr, p.u1, p.v0);
          q.lineTo(cr, p.u1, p.v1);
          q.lineTo(cr, p.u0, p.v1);
          set(cr, hi);
          cairo_stroke(cr);
          q.rect(cr, p.u0 + 0.05, p.v0 + 0.025, p.u1 - 0.05, p.v1 - 0.025);
          set(cr, withAlpha(lighter(base, 0.12), 0.5));
          cairo_fill(cr);
        }
        break;
      }
      case DoorStyle::Plank:
      case DoorStyle::Arched: {
        const int boards = 5;
        for (int b = 1; b < boards; ++b) {
          const double u = double(b) / boards;
          q.moveTo(cr, u, 0);
          q.lineTo(cr, u, 1);
          set(cr, groove);
          cairo_set_line_width(cr, 1.4);
          cairo_stroke(cr);
          q.moveTo(cr, u + 0.012, 0);
          q.lineTo(cr, u + 0.012, 1);
          set(cr, hi);
          cairo_set_line_width(cr, 0.7);
          cairo_stroke(cr);
        }
        // Iron straps with rivets.
        for (double v : {0.2, 0.8}) {
          q.rect(cr, 0, v - 0.025, 0.9, v + 0.025);
          set(cr, pal::iron);
          cairo_fill_preserve(cr);
          set(cr, darker(pal::iron, 0.5));
          cairo_set_line_width(cr, 1);
          cairo_stroke(cr);
          for (int r = 0; r < 5; ++r) {
            double px, py;
            q.at(0.06 + r * 0.2, v, px, py);
            circle(cr, px, py, 1.3);
            set(cr, pal::steel);
            cairo_fill(cr);
          }
        }
        break;
      }
      case DoorStyle::Iron: {
        q.rect(cr, 0.08, 0.05, 0.92, 0.95);
        set(cr, withAlpha(darker(base, 0.4), 0.8));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        q.rect(cr, 0.1, 0.06, 0.9, 0.94);
        set(cr, withAlpha(lighter(base, 0.3), 0.35));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        for (int i = 0; i <= 8; ++i) {
          for (double u : {0.04, 0.96}) {
            double px, py;
            q.at(u, 0.03 + 0.94 * i / 8, px, py);
            sphere(cr, px, py, 1.8, lighter(pal::steel, 0.4), darker(pal::iron, 0.2));
          }
        }
        for (double v : {0.33, 0.66}) {
          q.moveTo(cr, 0.08, v);
          q.lineTo(cr, 0.92, v);
          set(cr, withAlpha(darker(base, 0.4), 0.7));
          cairo_set_line_width(cr, 1.4);
          cairo_stroke(cr);
        }
        break;
      }
    }
  }
  cairo_new_path(cr);
  leafPath();
  set(cr, darker(base, 0.6));
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
}

// Daylight beyond an open door: sky, a garden path and the sun's glow.
void outsideView(cairo_t* cr, double x, double y, double w, double h) {
  verticalGradient(cr, x, y, w, h * 0.62, mix(pal::sky, pal::white, 0.55), pal::daylight);
  // Far hills.
  cairo_move_to(cr, x, y + h * 0.62);
  for (int i = 0; i <= 12; ++i) {
    const double t = i / 12.0;
    cairo_line_to(cr, x + w * t, y + h * (0.56 + 0.04 * std::sin(t * 7.0 + 1.0)));
  }
  cairo_line_to(cr, x + w, y + h);
  cairo_line_to(cr, x, y + h);
  cairo_close_path(cr);
  set(cr, mix(pal::sage, pal::daylight, 0.45));
  cairo_fill(cr);
  verticalGradient(cr, x, y + h * 0.64, w, h * 0.36, mix(pal::leaf, pal::daylight, 0.35),
                   mix(pal::leaf, pal::daylight, 0.1));
  // A pale path leading away.
  cairo_move_to(cr, x + w * 0.46, y + h * 0.64);
  cairo_line_to(cr, x + w * 0.54, y + h * 0.64);
  cairo_line_to(cr, x + w * 0.85, y + h);
  cairo_line_to(cr, x + w * 0.15, y + h);
  cairo_close_path(cr);
  set(cr, mix(pal::parchment, pal::daylight, 0.5));
  cairo_fill(cr);
  lightGlow(cr, x + w * 0.5, y + h * 0.45, std::max(w, h) * 0.55, pal::daylight, 0.9);
}

}  // namespace

void door(cairo_t* cr, double x, double y, double w, double h, DoorStyle style, bool open,
          Colour wood) {
  const bool arched = style == DoorStyle::Arched;
  const double f = std::max(6.0, w * 0.085);
  const double ox = x + f, oy = y + f, ow = w - 2 * f, oh = h - f;
  const Colour frameC = style == DoorStyle::Iron ? pal::slate : darker(wood, 0.25);
  // The frame's outline and the opening inside it share one shape: square, or with a round
  // top whose centre sits at y + w / 2 for both.
  auto doorway = [&](double left, double top, double width, double bottom) {
    if (arched) {
      cairo_move_to(cr, left, bottom);
      cairo_line_to(cr, left, y + w / 2);
      cairo_arc(cr, left + width / 2, y + w / 2, width / 2, kPi, 2 * kPi);
      cairo_line_to(cr, left + width, bottom);
      cairo_close_path(cr);
    } else {
      cairo_rectangle(cr, left, top, width, bottom - top);
    }
  };
  auto outerPath = [&] { doorway(x, y, w, y + h); };
  auto openingPath = [&] { doorway(ox, oy, ow, oy + oh); };
  softShadow(cr, x, y, w, h, arched ? w / 2 : 2, 8, 0.3, 3, 2);
  outerPath();
  cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
  addStop(g, 0, lighter(frameC, 0.12));
  addStop(g, 0.5, frameC);
  addStop(g, 1, darker(frameC, 0.15));
  fillWith(cr, g, true);
  set(cr, darker(frameC, 0.6));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Inner bevel line on the frame.
  if (!arched) {
    cairo_rectangle(cr, x + f * 0.45, y + f * 0.45, w - f * 0.9, h - f * 0.45);
    set(cr, withAlpha(lighter(frameC, 0.35), 0.45));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }

  if (!open) {
    // Recessed: a thin dark gap around the leaf.
    openingPath();
    set(cr, darker(frameC, 0.75));
    cairo_fill(cr);
    // The leaf fills the opening's bounding box; the opening clip gives arched doors their top.
    const double gap = 1.5;
    const double top = (arched ? y + w / 2 - ow / 2 : oy) + gap;
    const Quad q{{ox + gap, ox + ow - gap, ox + ow - gap, ox + gap}, {top, top, oy + oh, oy + oh}};
    {
      Saved s(cr);
      openingPath();
      cairo_clip(cr);
      leafFace(cr, q, style, wood, false, 0.0);
      // Shade where the frame overhangs the leaf.
      cairo_rectangle(cr, ox, oy - 40, ow, 40 + 6);
      cairo_pattern_t* sh = cairo_pattern_create_linear(0, oy, 0, oy + 8);
      cairo_pattern_add_color_stop_rgba(sh, 0, 0.05, 0.02, 0.01, 0.45);
      cairo_pattern_add_color_stop_rgba(sh, 1, 0.05, 0.02, 0.01, 0);
      fillWith(cr, sh);
      cairo_rectangle(cr, ox, oy, 6, oh);
      cairo_pattern_t* sl = cairo_pattern_create_linear(ox, 0, ox + 6, 0);
      cairo_pattern_add_color_stop_rgba(sl, 0, 0.05, 0.02, 0.01, 0.35);
      cairo_pattern_add_color_stop_rgba(sl, 1, 0.05, 0.02, 0.01, 0);
      fillWith(cr, sl);
      if (arched) {
        openingPath();
        set(cr, withAlpha(darker(frameC, 0.6), 1));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
      }
    }
    const Colour metal = style == DoorStyle::Iron ? pal::steel : pal::brass;
    const double s = std::max(3.0, ow * 0.07);
    escutcheonAndHandle(cr, ox + ow * 0.85, oy + oh * 0.55, s, metal);
    // Hinges on the left.
    for (double v : {0.12, 0.85}) {
      roundedRect(cr, ox - 2, oy + oh * v, 6, oh * 0.07, 1.5);
      fillOutline(cr, darker(metal, 0.2), darker(metal, 0.65), 1);
    }
    return;
  }

  // Open: the leaf swung away from us on its left hinge, seen nearly edge-on inside the
  // frame, and bright daylight through the rest of the opening. Nothing is drawn outside the
  // frame, so an open door changes only its own doorway: the furniture, locks and dials
  // beside it look exactly as in the closed picture.
  const double top = arched ? y + w / 2 - ow / 2 : oy;
  const double fx = ox + ow * 0.3;  // the leaf's free edge, far side of the doorway
  {
    Saved s(cr);
    openingPath();
    cairo_clip(cr);
    outsideView(cr, ox, arched ? y : oy, ow, oh + (arched ? f : 0));
    lightGlow(cr, ox + ow * 0.62, oy + oh * 0.5, std::max(ow, oh) * 0.5, pal::daylight, 0.3);
    // The jamb's inner edge, lit.
    cairo_rectangle(cr, ox + ow - 4, oy, 4, oh);
    set(cr, withAlpha(lighter(frameC, 0.5), 0.7));
    cairo_fill(cr);
    // Daylight on the threshold.
    cairo_rectangle(cr, ox, oy + oh - 5, ow, 5);
    set(cr, withAlpha(pal::daylight, 0.55));
    cairo_fill(cr);
    // The leaf: its far edge is shorter, the hinge edge stays on the jamb. An arched leaf
    // keeps its round top, foreshortened as the leaf swings.
    const double shrink = oh * 0.045;
    const Quad q{{ox, fx, fx, ox}, {top, top + shrink, oy + oh - shrink * 0.6, oy + oh}};
    leafFace(cr, q, style, wood, arched, 0.3);
    // Its thickness along the free edge, catching the light (below the round top).
    double ex, ey;
    q.at(1, arched ? kArchDepth : 0, ex, ey);
    cairo_move_to(cr, ex, ey);
    cairo_line_to(cr, ex + 3, ey + 1);
    cairo_line_to(cr, q.x[2] + 3, q.y[2] - 1);
    cairo_line_to(cr, q.x[2], q.y[2]);
    cairo_close_path(cr);
    fillOutline(cr, lighter(wood, 0.3), darker(wood, 0.6), 1);
    // Its shadow on the floor beyond, pointing into the garden.
    cairo_move_to(cr, ox, oy + oh);
    cairo_line_to(cr, fx, oy + oh - shrink * 0.6);
    cairo_line_to(cr, fx + ow * 0.18, oy + oh);
    cairo_close_path(cr);
    set(cr, withAlpha(pal::black, 0.18));
    cairo_fill(cr);
    const Colour metal = style == DoorStyle::Iron ? pal::steel : pal::brass;
    double hx, hy;
    q.at(0.8, 0.55, hx, hy);
    sphere(cr, hx, hy, std::max(2.5, ow * 0.045), lighter(metal, 0.55), darker(metal, 0.3));
  }
  // What the open door may change, and the part of it where the outside must show.
  art::declareDoorArea(cr, {x, y, w, h},
                       {fx + 6, (arched ? y + w / 2 : oy) + 4, ox + ow - 4 - (fx + 6),
                        oy + oh - 6 - ((arched ? y + w / 2 : oy) + 4)});
}

void doorAjar(cairo_t* cr, double x, double y, double w, double h, DoorStyle style, double amount,
              Colour wood, Colour light) {
  const bool arched = style == DoorStyle::Arched;
  const double f = std::max(6.0, w * 0.085);
  const double ox = x + f, oy = y + f, ow = w - 2 * f, oh = h - f;
  const double top = arched ? y + w / 2 - ow / 2 : oy;
  // Frame first (the closed door draws it), then light in the opening, then the leaf.
  door(cr, x, y, w, h, style, false, wood);
  {
    Saved s(cr);
    if (arched) {
      cairo_move_to(cr, ox, oy + oh);
      cairo_line_to(cr, ox, y + w / 2);
      cairo_arc(cr, x + w / 2, y + w / 2, ow / 2, kPi, 2 * kPi);
      cairo_line_to(cr, ox + ow, oy + oh);
      cairo_close_path(cr);
    } else {
      cairo_rectangle(cr, ox, oy, ow, oh);
    }
    cairo_clip(cr);
    verticalGradient(cr, ox, top, ow, oh + (oy - top), lighter(light, 0.6), light);
    lightGlow(cr, ox + ow, oy + oh * 0.5, oh * 0.6, light, 0.9);
    // The leaf, hinged on the left, its free edge swung away: narrower and a little shorter.
    const double a = std::min(1.0, std::max(0.0, amount));
    const double fx = ox + ow * (1.0 - 0.55 * a);
    const double shrink = oh * 0.035 * a;
    const Quad q{{ox, fx, fx, ox}, {top, top + shrink, oy + oh - shrink * 0.6, oy + oh}};
    leafFace(cr, q, style, wood, false, 0.05);
    const Colour metal = style == DoorStyle::Iron ? pal::steel : pal::brass;
    double hx, hy;
    q.at(0.86, 0.55, hx, hy);
    sphere(cr, hx, hy, std::max(3.0, ow * 0.07) * 0.5, lighter(metal, 0.55), darker(metal, 0.3));
    // Light spilling round the free edge.
    Saved s2(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
    cairo_rectangle(cr, fx - 3, top, 6, oh);
    cairo_pattern_t* g = cairo_pattern_create_linear(fx - 3, 0, fx + 3, 0);
    addStop(g, 0, light, 0);
    addStop(g, 1, light, 0.8);
    fillWith(cr, g);
  }
  // A wedge of light on the floor from the gap.
  Saved s(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
  const double gapL = ox + ow * (1.0 - 0.55 * std::min(1.0, amount)), gapR = ox + ow;
  cairo_move_to(cr, gapL, y + h);
  cairo_line_to(cr, gapR, y + h);
  cairo_line_to(cr, gapR + (gapR - gapL) * 2.5 + 30, y + h + h * 0.35);
  cairo_line_to(cr, gapL + 10, y + h + h * 0.35);
  cairo_close_path(cr);
  cairo_pattern_t* lg = cairo_pattern_create_linear(0, y + h, 0, y + h + h * 0.35);
  addStop(lg, 0, light, 0.6);
  addStop(lg, 1, light, 0);
  fillWith(cr, lg);
}

}  // namespace art::kit
