/*
 * Paints the walls, floors and skirting of a room, and combines them into a full backdrop.
 * roomShell lays down wall, rail, floor and skirting in that order, each covering part of what
 * came before; roomFinish then darkens the edges once the room's contents are in place. Wall and
 * floor clip to their rectangle, so their pattern loops may run past the edges. Random variation
 * is seeded from colour and kind, which makes a repeated call give the same picture, but adding or
 * removing a random draw shifts the ones after it.
 */
#include "tools/artgen/kit/surfaces.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/kit/paint.h"
#include "tools/artgen/kit/shapes.h"

namespace art::kit {

using namespace art::paint;

namespace {
// Light speckles and darker flecks: the "painted, not printed" grain on flat areas.
void speckle(cairo_t* cr, double x, double y, double w, double h, uint64_t seed, double density,
             double alpha) {
  Rng rng(seed);
  // Density counts flecks per 100 square units: a 300 by 200 area at 1.2 gets 720, and a very
  // small area may get none.
  const int n = int(w * h * density / 100.0);
  for (int i = 0; i < n; ++i) {
    const double px = x + rng.uniform() * w, py = y + rng.uniform() * h;
    const double r = rng.range(0.4, 1.6);
    const bool light = rng.uniform() < 0.5;
    cairo_set_source_rgba(cr, light ? 1 : 0.1, light ? 0.95 : 0.05, light ? 0.85 : 0.0,
                          alpha * rng.range(0.3, 1.0));
    circle(cr, px, py, r);
    cairo_fill(cr);
  }
}
}  // namespace

// Adds translucent lines and knots without filling the background, so the caller paints the wood
// colour first. base serves to derive the darker and lighter streak tones.
void woodGrain(cairo_t* cr, double x, double y, double w, double h, Colour base, uint64_t seed,
               bool vertical) {
  Saved s(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  Rng rng(seed);
  const double len = vertical ? h : w, across = vertical ? w : h;
  // About one line per 3.5 units across the grain, with a minimum of three for narrow pieces; a
  // board 32 wide gets 9.
  const int lines = std::max(3, int(across / 3.5));
  for (int i = 0; i < lines; ++i) {
    // Each line is jittered inside its own slot, which looks irregular without leaving large gaps
    // or bunching the lines.
    const double off = (i + rng.range(0.1, 0.9)) * across / lines;
    const double amp = rng.range(0.3, 1.6), freq = rng.range(0.02, 0.06), ph = rng.range(0, 6.28);
    const bool dark = rng.uniform() < 0.65;
    set(cr, dark ? withAlpha(darker(base, 0.5), rng.range(0.10, 0.22))
                 : withAlpha(lighter(base, 0.4), rng.range(0.08, 0.16)));
    cairo_set_line_width(cr, rng.range(0.5, 1.3));
    // The wave repeats every 105 to 314 units, so straight segments of 4 units still look like a
    // smooth curve.
    for (double t = 0; t <= len; t += 4) {
      const double d = off + amp * std::sin(t * freq + ph);
      if (vertical) {
        if (t == 0)
          cairo_move_to(cr, x + d, y + t);
        else
          cairo_line_to(cr, x + d, y + t);
      } else {
        if (t == 0)
          cairo_move_to(cr, x + t, y + d);
        else
          cairo_line_to(cr, x + t, y + d);
      }
    }
    cairo_stroke(cr);
  }
  // A knot or two.
  const int knots = int(len * across / 6000);
  // There is one knot per full 6000 square units: a 32 by 200 board has 6400 and gets one, a
  // smaller one may have none.
  for (int k = 0; k < knots; ++k) {
    const double kx = x + rng.range(0.15, 0.85) * w, ky = y + rng.range(0.1, 0.9) * h;
    Saved s2(cr);
    cairo_translate(cr, kx, ky);
    // Knots are stretched 2.2 times along the grain. The line width is set under the same scale,
    // so the ring strokes stretch too.
    if (vertical)
      cairo_scale(cr, 1.0, 2.2);
    else
      cairo_scale(cr, 2.2, 1.0);
    for (int ring = 3; ring >= 1; --ring) {
      circle(cr, 0, 0, ring * 0.9);
      set(cr, withAlpha(darker(base, 0.5), 0.18));
      cairo_set_line_width(cr, 0.5);
      cairo_stroke(cr);
    }
  }
}

void wall(cairo_t* cr, double x, double y, double w, double h, Colour c, WallPattern pattern) {
  Saved s(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  verticalGradient(cr, x, y, w, h, lighter(c, 0.06), darker(c, 0.12));
  // The colour is packed as 8 bits per channel, so red 1, green 0.5, blue 0 gives 0xFF7F00. Mixing
  // in the pattern gives two patterns of one colour different random sequences.
  const uint64_t seed = seedOf("wall") ^
                        uint64_t(int(c.r * 255) << 16 | int(c.g * 255) << 8 | int(c.b * 255)) ^
                        uint64_t(pattern);
  Rng rng(seed);
  switch (pattern) {
    case WallPattern::Plain:
      break;
    case WallPattern::Stripes: {
      // The pattern repeats every 36 units: a dark band 18 wide, then a plain band with a light
      // hairline 1.2 wide at its centre, 27 units in.
      const double sw = 18;
      for (double sx = x; sx < x + w; sx += sw * 2) {
        set(cr, withAlpha(darker(c, 0.25), 0.35));
        cairo_rectangle(cr, sx, y, sw, h);
        cairo_fill(cr);
        set(cr, withAlpha(lighter(c, 0.35), 0.35));
        cairo_rectangle(cr, sx + sw + sw / 2 - 0.6, y, 1.2, h);
        cairo_fill(cr);
      }
      break;
    }
    case WallPattern::DamaskDots: {
      const double step = 28;
      int row = 0;
      for (double py = y + step / 2; py < y + h + step; py += step * 0.9, ++row) {
        // Odd rows shift by half a step to stagger the motifs, and both loops overrun the far
        // edges so cut-off motifs still appear there.
        for (double px = x + (row % 2 ? step / 2 : 0); px < x + w + step; px += step) {
          Saved m(cr);
          cairo_translate(cr, px, py);
          set(cr, withAlpha(lighter(c, 0.45), 0.22));
          // A small four-petal motif around a dot.
          for (int k = 0; k < 4; ++k) {
            Saved p(cr);
            cairo_rotate(cr, rad(45 + 90 * k));
            // Each petal spans 1.6 to 8.4 units from the centre, so the dot of radius 1.8 drawn
            // next overlaps the inner tips.
            cairo_translate(cr, 0, -5);
            cairo_scale(cr, 1.6, 3.4);
            circle(cr, 0, 0, 1);
            cairo_fill(cr);
          }
          circle(cr, 0, 0, 1.8);
          set(cr, withAlpha(darker(c, 0.3), 0.3));
          cairo_fill(cr);
          // This dot lies halfway down to the next row, directly above one of that row's motifs.
          circle(cr, step / 2, step * 0.45, 1.1);
          set(cr, withAlpha(lighter(c, 0.45), 0.18));
          cairo_fill(cr);
        }
      }
      break;
    }
    case WallPattern::Bricks: {
      const double bh = 15, bw = 34;
      // This second gradient replaces the plain wall and becomes the mortar. Bricks are inset by
      // 1.2 on each side, which leaves 2.4 units of it showing between neighbours.
      verticalGradient(cr, x, y, w, h, darker(mix(c, pal::stone, 0.5), 0.25),
                       darker(mix(c, pal::stone, 0.5), 0.4));
      int row = 0;
      for (double by = y; by < y + h; by += bh, ++row) {
        for (double bx = x - (row % 2 ? bw / 2 : 0); bx < x + w; bx += bw) {
          Colour bc =
              mix(c, rng.uniform() < 0.5 ? darker(c, 0.2) : lighter(c, 0.12), rng.uniform());
          roundedRect(cr, bx + 1.2, by + 1.2, bw - 2.4, bh - 2.4, 2);
          cairo_pattern_t* g = cairo_pattern_create_linear(0, by, 0, by + bh);
          addStop(g, 0, lighter(bc, 0.08));
          addStop(g, 1, darker(bc, 0.1));
          fillWith(cr, g);
          if (rng.uniform() < 0.3) {  // a chip
            set(cr, withAlpha(darker(bc, 0.35), 0.4));
            circle(cr, bx + rng.range(4, bw - 4), by + rng.range(3, bh - 3), rng.range(0.8, 1.8));
            cairo_fill(cr);
          }
        }
      }
      break;
    }
    case WallPattern::WoodPanels: {
      const double bw = 32;
      int i = 0;
      for (double bx = x; bx < x + w; bx += bw, ++i) {
        Colour bc = mix(c, i % 2 ? darker(c, 0.08) : lighter(c, 0.05), rng.uniform());
        verticalGradient(cr, bx, y, bw, h, lighter(bc, 0.05), darker(bc, 0.1));
        // A fresh seed for each board keeps the grain from repeating. woodGrain clips to the
        // board, so its waves do not cross the joint.
        woodGrain(cr, bx, y, bw, h, bc, rng.next());
        set(cr, withAlpha(darker(c, 0.6), 0.7));
        // A dark groove with a thin light strip beside it reads as a bevelled joint.
        cairo_rectangle(cr, bx, y, 1.5, h);
        cairo_fill(cr);
        set(cr, withAlpha(lighter(c, 0.3), 0.35));
        cairo_rectangle(cr, bx + 1.5, y, 1, h);
        cairo_fill(cr);
      }
      break;
    }
    case WallPattern::Tiles: {
      const double ts = 24;
      set(cr, lighter(c, 0.45));
      // The light base stays visible as grout: tiles are inset by 1, giving joints 2 units wide.
      cairo_rectangle(cr, x, y, w, h);
      cairo_fill(cr);
      for (double ty = y; ty < y + h; ty += ts) {
        for (double tx = x; tx < x + w; tx += ts) {
          Colour tc = mix(c, lighter(c, 0.12), rng.uniform());
          roundedRect(cr, tx + 1, ty + 1, ts - 2, ts - 2, 2.5);
          cairo_pattern_t* g = cairo_pattern_create_linear(tx, ty, tx + ts, ty + ts);
          addStop(g, 0, lighter(tc, 0.12));
          addStop(g, 1, darker(tc, 0.08));
          fillWith(cr, g);
          set(cr, withAlpha(pal::white, 0.18));
          roundedRect(cr, tx + 3, ty + 3, ts * 0.4, 2.2, 1);
          cairo_fill(cr);
        }
      }
      break;
    }
  }
  // The grain comes after the switch so it lies over whichever pattern was painted; the offset
  // seed keeps it apart from the pattern's own sequence.
  speckle(cr, x, y, w, h, seed + 7, 1.2, 0.05);
  // Ceiling shade: the top of a wall is a little darker than its middle.
  cairo_rectangle(cr, x, y, w, h);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.06, 0.03, 0.02, 0.32);
  cairo_pattern_add_color_stop_rgba(g, 0.35, 0.06, 0.03, 0.02, 0.0);
  cairo_pattern_add_color_stop_rgba(g, 0.85, 0.06, 0.03, 0.02, 0.0);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.06, 0.03, 0.02, 0.15);
  fillWith(cr, g);
}

void floor(cairo_t* cr, double x, double y, double w, double h, FloorKind kind, Colour c) {
  Saved s(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  // Perspective: the far edge (y) is at depth 1.4, the near edge (y+h) at depth 1.
  const double vpx = x + w / 2, d = h * 2.5, vpy = y - d, C = d * 1.4;
  auto sy = [&](double depth) { return vpy + C / depth; };
  auto sx = [&](double worldX, double depth) { return vpx + worldX * (1.4 / depth); };
  // worldX is measured at the far edge: a line at far-edge offset u lands at u * 1.4 in front.
  const Colour farC = darker(c, 0.2), nearC = lighter(c, 0.06);
  verticalGradient(cr, x, y, w, h, farC, nearC);
  // Of the colour, red alone enters the seed, so floors of one kind with equal red share their
  // random layout.
  Rng rng(seedOf("floor") + uint64_t(kind) * 31 + uint64_t(c.r * 1000));
  switch (kind) {
    case FloorKind::Planks: {
      const double pw = 22;  // plank width at the far edge
      // The far edge shows the widest stretch of floor, so covering it with two spare planks on
      // each side also covers the front, where planks are 1.4 times wider.
      const double half = w / 2 + pw * 2;
      for (double u = -half; u < half; u += pw) {
        Colour pc = mix(c, rng.uniform() < 0.5 ? darker(c, 0.14) : lighter(c, 0.08), rng.uniform());
        cairo_move_to(cr, sx(u, 1.4), y);
        cairo_line_to(cr, sx(u + pw, 1.4), y);
        cairo_line_to(cr, sx(u + pw, 1.0), y + h);
        cairo_line_to(cr, sx(u, 1.0), y + h);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
        addStop(g, 0, darker(pc, 0.22));
        addStop(g, 1, lighter(pc, 0.05));
        fillWith(cr, g);
        // Grain streaks along the plank.
        for (int k = 0; k < 3; ++k) {
          const double f = rng.range(0.15, 0.85);
          set(cr, withAlpha(darker(pc, 0.45), 0.12));
          cairo_set_line_width(cr, 0.7);
          cairo_move_to(cr, sx(u + pw * f, 1.4), y);
          cairo_line_to(cr, sx(u + pw * f, 1.0), y + h);
          cairo_stroke(cr);
        }
        // Seam line.
        set(cr, withAlpha(darker(c, 0.65), 0.6));
        cairo_set_line_width(cr, 1.1);
        cairo_move_to(cr, sx(u, 1.4), y);
        cairo_line_to(cr, sx(u, 1.0), y + h);
        cairo_stroke(cr);
        // Butt joints at staggered depths.
        const double jd = rng.range(1.05, 1.35);
        set(cr, withAlpha(darker(c, 0.6), 0.5));
        // Both ends share one depth, so the joint is horizontal and exactly as wide as the plank
        // is there.
        cairo_move_to(cr, sx(u, jd), sy(jd));
        cairo_line_to(cr, sx(u + pw, jd), sy(jd));
        cairo_stroke(cr);
      }
      break;
    }
    case FloorKind::Tiles: {
      const int rows = 6;
      const double tw = 36;
      const double half = w / 2 + tw * 3;
      for (int r = 0; r < rows; ++r) {
        // Equal depth steps make rows grow towards the viewer: on a floor 100 high the first row
        // is 12.5 tall and the last about 21.9.
        const double d0 = 1.4 - 0.4 * r / rows, d1 = 1.4 - 0.4 * (r + 1) / rows;
        // Starting the colour index at the row number shifts the colours by one tile per row,
        // which makes the checkerboard.
        int ci = r;
        for (double u = -half; u < half; u += tw, ++ci) {
          Colour tc = (ci % 2) ? lighter(c, 0.55) : darker(c, 0.25);
          tc = mix(tc, lighter(tc, 0.1), rng.uniform() * 0.6);
          cairo_move_to(cr, sx(u, d0), sy(d0));
          cairo_line_to(cr, sx(u + tw, d0), sy(d0));
          cairo_line_to(cr, sx(u + tw, d1), sy(d1));
          cairo_line_to(cr, sx(u, d1), sy(d1));
          cairo_close_path(cr);
          set(cr, tc);
          cairo_fill_preserve(cr);
          set(cr, withAlpha(darker(c, 0.6), 0.55));
          cairo_set_line_width(cr, 1.0);
          cairo_stroke(cr);
        }
      }
      break;
    }
    case FloorKind::Carpet: {
      // Woven fibres: faint cross-hatching plus a darker border band in the front.
      for (double fy = y; fy < y + h; fy += 2.2) {
        set(cr, withAlpha(rng.uniform() < 0.5 ? darker(c, 0.3) : lighter(c, 0.2), 0.10));
        cairo_rectangle(cr, x, fy, w, 1.0);
        cairo_fill(cr);
      }
      const double half = w / 2 + 60;
      for (double u = -half; u < half; u += 26) {
        Saved m(cr);
        // A single row of diamonds sits at this depth, about 37% of the way down the floor. The
        // vertical scale of 0.45 flattens them to 16 by 7.2 units so they seem to lie on the
        // ground.
        const double md = 1.22;
        const double mx = sx(u + 13, md), my = sy(md);
        cairo_translate(cr, mx, my);
        cairo_scale(cr, 1.0, 0.45);
        cairo_move_to(cr, 0, -8);
        cairo_line_to(cr, 8, 0);
        cairo_line_to(cr, 0, 8);
        cairo_line_to(cr, -8, 0);
        cairo_close_path(cr);
        set(cr, withAlpha(lighter(c, 0.35), 0.30));
        cairo_fill(cr);
      }
      speckle(cr, x, y, w, h, rng.next(), 6.0, 0.10);
      break;
    }
  }
  // Shadow where the floor meets the wall, and a little more depth at the back.
  cairo_rectangle(cr, x, y, w, h);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.06, 0.03, 0.02, 0.45);
  cairo_pattern_add_color_stop_rgba(g, 0.25, 0.06, 0.03, 0.02, 0.12);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.06, 0.03, 0.02, 0.0);
  fillWith(cr, g);
}

void skirting(cairo_t* cr, double x, double y, double w, double h, Colour c) {
  verticalGradient(cr, x, y, w, h, lighter(c, 0.18), darker(c, 0.15));
  set(cr, withAlpha(lighter(c, 0.5), 0.6));
  // The highlight starts at 1.5, just below the dark top edge that ends at 1.2, so the two lines
  // do not cover each other.
  cairo_rectangle(cr, x, y + 1.5, w, 1.2);
  cairo_fill(cr);
  set(cr, darker(c, 0.6));
  cairo_rectangle(cr, x, y, w, 1.2);
  cairo_fill(cr);
  cairo_rectangle(cr, x, y + h - 1.2, w, 1.2);
  cairo_fill(cr);
}

void roomShell(cairo_t* cr, Colour wallColour, WallPattern pattern, FloorKind floorKind,
               Colour floorColour, double floorTop) {
  wall(cr, 0, 0, kRoomW, floorTop, wallColour, pattern);
  // A picture rail near the top of the visible wall.
  const double railY = roomY(14);
  set(cr, darker(pal::walnut, 0.1));
  cairo_rectangle(cr, 0, railY, kRoomW, 4);
  cairo_fill(cr);
  set(cr, withAlpha(lighter(pal::walnut, 0.4), 0.6));
  cairo_rectangle(cr, 0, railY, kRoomW, 1);
  cairo_fill(cr);
  floor(cr, 0, floorTop, kRoomW, kRoomH - floorTop, floorKind, floorColour);
  // The skirting overlaps the last 12 units of the wall and ends exactly at floorTop, so it has to
  // be painted after the wall.
  skirting(cr, 0, floorTop - 12, kRoomW, 12);
}

// Darkens whatever is already on the canvas, so it belongs after the room's contents; anything
// drawn later keeps its full brightness, even at the edges.
void roomFinish(cairo_t* cr) {
  // Shaped around the part of the picture the screen shows, laid over the whole picture.
  detail::vignetteShaped(cr, Rect{kRoomVisibleLeft - 10, kRoomVisibleTop - 20, 340, kRoomH - 24},
                         Rect{0, 0, kRoomW, kRoomH}, 0.5);
}

}  // namespace art::kit
