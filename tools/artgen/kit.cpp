/*
 * Paints room art with Cairo: colour arithmetic, seeded random numbers, shapes and shading, whole
 * walls and floors, doors, props, buttons and text. The larger painters are built from the small
 * ones, so a change to darker, fillWith or Rng shows up almost everywhere. A painter usually
 * leaves a path in the context for the next fill or stroke to consume, while Saved scopes keep
 * clips, transforms and operators local. Random seeds come from names, sizes and colours, so a
 * repeated call draws the same picture, and one extra draw from a generator shifts everything
 * drawn from it afterwards.
 */
#include "tools/artgen/kit.h"

#include <algorithm>
#include <cmath>

namespace art::kit {

namespace {
constexpr double kPi = 3.14159265358979323846;
double deg(double d) {
  return d * kPi / 180.0;
}

// A colour stop on a gradient.
void stop(cairo_pattern_t* p, double at, Colour c, double alphaScale = 1.0) {
  cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, c.a * alphaScale);
}

// Takes over the caller's pattern and destroys it, so a pattern passed in must not be used again;
// Cairo holds its own reference while it is the source. With preserve the path survives the fill,
// which lets the caller stroke the same outline next.
void fillWith(cairo_t* cr, cairo_pattern_t* p, bool preserve = false) {
  cairo_set_source(cr, p);
  if (preserve)
    cairo_fill_preserve(cr);
  else
    cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// The new sub-path stops cairo_arc from joining the circle to the current point with a line.
// Several circles can therefore be queued in one path and filled or stroked together.
void circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

// Light speckles and darker flecks: the "painted, not printed" grain on flat areas.
void speckle(cairo_t* cr, double x, double y, double w, double h, uint64_t seed, double density,
             double alpha) {
  Rng rng(seed);
  // Density counts dots per 100 square units: a 100 by 50 area at density 2 gets 100 dots. The
  // count is cut to a whole number, so a very small area may get none.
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

// Bilinear point inside a four-cornered shape: tl, tr, br, bl; u across, v down.
struct Quad {
  double x[4], y[4];
  // Finds the point at u on the top edge and on the bottom edge, then goes v of the way between
  // the two. With corners (0,0), (10,0), (10,20) and (0,20), at(0.5, 0.25) gives (5, 5). The
  // values are not clamped, so a u or v outside 0..1 lands outside the shape.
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
  // Only builds a path; the caller fills or strokes it. Mapping the four corners is enough,
  // because a line of constant u or constant v stays straight however the quad is skewed.
  void rect(cairo_t* cr, double u0, double v0, double u1, double v1) const {
    moveTo(cr, u0, v0);
    lineTo(cr, u1, v0);
    lineTo(cr, u1, v1);
    lineTo(cr, u0, v1);
    cairo_close_path(cr);
  }
};

}  // namespace

// ---------------------------------------------------------------- mapping
ScreenCoords::ScreenCoords(cairo_t* cr) : cr_(cr) {
  // Moves the origin by the room offset for the lifetime of the object. The restore in the
  // destructor also drops any clip, colour or transform set in between, so saves made inside the
  // scope have to be balanced before it ends.
  cairo_save(cr_);
  cairo_translate(cr_, kRoomOffsetX, kRoomOffsetY);
}
ScreenCoords::~ScreenCoords() {
  cairo_restore(cr_);
}

// ---------------------------------------------------------------- colour
Colour rgb(int hex, double alpha) {
  // Reads the number as 0xRRGGBB: 0xFF8000 gives r = 1, g = 128 / 255 or about 0.502, and b = 0.
  // Alpha is a separate argument and higher bits of hex are ignored.
  return Colour{((hex >> 16) & 255) / 255.0, ((hex >> 8) & 255) / 255.0, (hex & 255) / 255.0,
                alpha};
}
// t is not clamped: 0 gives a, 1 gives b, and values beyond that extrapolate. Alpha is blended as
// well, which is why lighter and darker give their target colour the alpha of c.
Colour mix(Colour a, Colour b, double t) {
  return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
}
// Moves towards a warm off-white, not pure white, so highlights keep a painted tone. Black at t =
// 0.5 becomes 0.5, 0.485, 0.45.
Colour lighter(Colour c, double t) {
  Colour w{1.0, 0.97, 0.90, c.a};
  return mix(c, w, t);
}
// The target is a warm near-black, so even t = 1 leaves a dark brown. Outlines across these
// painters use this with t around 0.6, which ties each outline to its own fill colour.
Colour darker(Colour c, double t) {
  Colour k{0.10, 0.05, 0.03, c.a};
  return mix(c, k, t);
}
Colour withAlpha(Colour c, double a) {
  return Colour{c.r, c.g, c.b, a};
}
void set(cairo_t* cr, Colour c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}
// Gives painters outside this file the local stop helper. alphaScale multiplies the alpha already
// in c and does not replace it.
void addStop(cairo_pattern_t* p, double at, Colour c, double alphaScale) {
  stop(p, at, c, alphaScale);
}

// ---------------------------------------------------------------- randomness
uint64_t Rng::next() {
  // This is the SplitMix64 generator: the state moves on by a fixed odd step and a copy of it is
  // scrambled below. Neighbouring seeds therefore give very different values, which matters
  // because callers often just add a small number to a seed. Unsigned overflow wraps by
  // definition, so the sequence is the same on each platform.
  uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2 to the 53rd. The
// result can be 0 but stays below 1.
double Rng::uniform() {
  return double(next() >> 11) * (1.0 / 9007199254740992.0);
}
double Rng::range(double lo, double hi) {
  return lo + (hi - lo) * uniform();
}
// Both ends are included, so integer(0, 8) picks one of nine values. hi must not be less than lo:
// with hi = lo - 1 the divisor would be 0.
int Rng::integer(int lo, int hi) {
  return lo + int(next() % uint64_t(hi - lo + 1));
}
// Folds each byte in with an xor and a multiply, so a name gives the same seed on each run and
// platform, which std::hash does not promise. Renaming a seed repaints whatever is drawn from it.
uint64_t seedOf(const std::string& name) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  return h;
}

// ---------------------------------------------------------------- shapes
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Holds the radius between 0 and half the shorter side so that the corners cannot overlap. A 20
  // by 8 box asked for radius 10 gets 4 and becomes a pill. Cairo joins the four arcs with the
  // straight sides.
  r = std::max(0.0, std::min(r, std::min(w, h) / 2));
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, deg(-90), 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, deg(90));
  cairo_arc(cr, x + r, y + h - r, r, deg(90), deg(180));
  cairo_arc(cr, x + r, y + r, r, deg(180), deg(270));
  cairo_close_path(cr);
}

// Derives the outline from the fill, 55% of the way to the dark tone.
void fillOutline(cairo_t* cr, Colour fill, double lineWidth) {
  fillOutline(cr, fill, darker(fill, 0.55), lineWidth);
}
// Consumes the path the caller has built: the fill keeps it, the stroke clears it. The stroke
// comes second because half of its width lies over the fill and would otherwise be covered.
void fillOutline(cairo_t* cr, Colour fill, Colour outline, double lineWidth) {
  set(cr, fill);
  cairo_fill_preserve(cr);
  set(cr, outline);
  cairo_set_line_width(cr, lineWidth);
  cairo_stroke(cr);
}

void panel(cairo_t* cr, double x, double y, double w, double h, double r, Colour fill,
           double lineWidth) {
  // The gradient runs from 14% lighter at the top edge to 14% darker at the bottom, which makes
  // the panel look lit from above. The preserved path is then stroked as the outline.
  roundedRect(cr, x, y, w, h, r);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  stop(g, 0, lighter(fill, 0.14));
  stop(g, 1, darker(fill, 0.14));
  fillWith(cr, g, true);
  set(cr, darker(fill, 0.55));
  cairo_set_line_width(cr, lineWidth);
  cairo_stroke(cr);
}

void softShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread,
                double alpha, double dx, double dy) {
  // Imitates a blur by stacking eight faint boxes that grow from smaller than the object to
  // larger. With spread 8 the growth e runs from -2.8 to 5.2, so the middle is covered by all
  // eight and the outermost rim by one. At alpha 0.3 each layer adds 0.06.
  const int steps = 8;
  for (int i = 0; i < steps; ++i) {
    // The division by steps - 1 makes the last layer reach the full 0.65 of spread; it also means
    // steps has to stay above 1.
    const double e = spread * (double(i) / (steps - 1) - 0.35);
    roundedRect(cr, x + dx - e, y + dy - e, w + 2 * e, h + 2 * e, r + std::max(0.0, e));
    cairo_set_source_rgba(cr, 0.08, 0.04, 0.02, alpha / steps * 1.6);
    cairo_fill(cr);
  }
}

void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  // Draws a unit circle in a scaled space, so one round gradient serves any ellipse. Neither
  // radius may be 0, because Cairo rejects a matrix it cannot invert and the context then stops
  // drawing.
  Saved s(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.08, 0.04, 0.02, alpha);
  cairo_pattern_add_color_stop_rgba(g, 0.6, 0.08, 0.04, 0.02, alpha * 0.6);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.08, 0.04, 0.02, 0);
  circle(cr, 0, 0, 1);
  fillWith(cr, g);
}

void verticalGradient(cairo_t* cr, double x, double y, double w, double h, Colour top,
                      Colour bottom) {
  // The rectangle is added to the current path and the whole path is filled, so the caller must
  // not have an unfinished path waiting.
  cairo_rectangle(cr, x, y, w, h);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  stop(g, 0, top);
  stop(g, 1, bottom);
  fillWith(cr, g);
}

// The gradient ends exactly at the disc's edge, so passing an outer colour with low alpha gives a
// disc that fades out.
void radialFill(cairo_t* cr, double cx, double cy, double r, Colour inner, Colour outer) {
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  stop(g, 0, inner);
  stop(g, 1, outer);
  circle(cr, cx, cy, r);
  fillWith(cr, g);
}

void sphere(cairo_t* cr, double cx, double cy, double r, Colour light, Colour dark) {
  // The gradient starts from a small circle up and to the left of the centre, which places the
  // highlight there. Its outer circle is 5% larger than the ball, so the rim stops just short of
  // the full dark colour.
  cairo_pattern_t* g =
      cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r * 1.05);
  stop(g, 0, light);
  stop(g, 1, dark);
  circle(cr, cx, cy, r);
  fillWith(cr, g);
}

void gloss(cairo_t* cr, double x, double y, double w, double h, double r, double alpha) {
  // The shape ends at 48% of the height and the gradient reaches zero at 50%, so the highlight has
  // almost vanished at its lower edge and no hard line shows there.
  roundedRect(cr, x + w * 0.08, y + h * 0.06, w * 0.84, h * 0.42, r * 0.8);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h * 0.5);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.95, alpha);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.95, 0);
  fillWith(cr, g);
}

// ---------------------------------------------------------------- light
namespace {
// The vignette's shape comes from `shape`; it darkens everything inside `area`.
void vignetteShaped(cairo_t* cr, Rect shape, Rect area, double strength) {
  Saved s(cr);
  // The clip is set before the transform, so it stays in the caller's units. After the transform,
  // shape spans -1 to 1 on both axes and the round gradient stretches to its proportions.
  cairo_rectangle(cr, area.x, area.y, area.w, area.h);
  cairo_clip(cr);
  cairo_translate(cr, shape.cx(), shape.cy());
  cairo_scale(cr, shape.w / 2, shape.h / 2);
  // The radius of 1.5 reaches past the corners, which lie about 1.41 from the centre. The middle
  // of a side is at 1, roughly two thirds of the way out, so sides are darkened less than corners.
  // The pad mode repeats the last stop outwards, which covers an area larger than shape.
  cairo_pattern_t* g = cairo_pattern_create_radial(0, -0.1, 0.0, 0, 0, 1.5);
  cairo_pattern_set_extend(g, CAIRO_EXTEND_PAD);
  cairo_pattern_add_color_stop_rgba(g, 0.0, 0.06, 0.03, 0.02, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.45, 0.06, 0.03, 0.02, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.75, 0.06, 0.03, 0.02, strength * 0.55);
  cairo_pattern_add_color_stop_rgba(g, 1.0, 0.06, 0.03, 0.02, strength);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
}
}  // namespace

// Shape and area are the same rectangle here, so the corners of the darkened area are the darkest
// points.
void vignette(cairo_t* cr, double x, double y, double w, double h, double strength) {
  vignetteShaped(cr, Rect{x, y, w, h}, Rect{x, y, w, h}, strength);
}

void lightGlow(cairo_t* cr, double cx, double cy, double r, Colour c, double alpha) {
  Saved s(cr);
  // The screen operator can only brighten what is underneath, so overlapping glows build up
  // without leaving dark edges. The Saved scope puts the normal operator back for the caller.
  cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  stop(g, 0, c, alpha);
  stop(g, 0.35, c, alpha * 0.45);
  stop(g, 1, c, 0);
  circle(cr, cx, cy, r);
  fillWith(cr, g);
}

// ---------------------------------------------------------------- surfaces
void woodGrain(cairo_t* cr, double x, double y, double w, double h, Colour base, uint64_t seed,
               bool vertical) {
  // The clip is needed because the waves and knots below may run over the edge of the piece.
  Saved s(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  Rng rng(seed);
  // len runs along the grain and across runs over it. One loop can then serve both directions, and
  // only the plotting swaps the axes.
  const double len = vertical ? h : w, across = vertical ? w : h;
  // Gives about one line for each 3.5 units, and at least three: a shelf edge 7 high gets 3, a
  // board 35 wide gets 10.
  const int lines = std::max(3, int(across / 3.5));
  for (int i = 0; i < lines; ++i) {
    // Each line is placed at random inside its own strip of width across / lines. The lines
    // therefore stay spread over the whole piece, where free positions would bunch up.
    const double off = (i + rng.range(0.1, 0.9)) * across / lines;
    const double amp = rng.range(0.3, 1.6), freq = rng.range(0.02, 0.06), ph = rng.range(0, 6.28);
    const bool dark = rng.uniform() < 0.65;
    set(cr, dark ? withAlpha(darker(base, 0.5), rng.range(0.10, 0.22))
                 : withAlpha(lighter(base, 0.4), rng.range(0.08, 0.16)));
    cairo_set_line_width(cr, rng.range(0.5, 1.3));
    // The wave is drawn as short straight pieces of 4 units. The comparison with 0 below is exact
    // because t starts at 0 and only grows.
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
  // One knot per 6000 square units, rounded down: a 100 by 130 piece gets two and a thin shelf
  // edge none.
  for (int k = 0; k < knots; ++k) {
    const double kx = x + rng.range(0.15, 0.85) * w, ky = y + rng.range(0.1, 0.9) * h;
    Saved s2(cr);
    cairo_translate(cr, kx, ky);
    // Stretches the knot along the grain. The scale stays in force while the rings are stroked, so
    // their lines are stretched with them.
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
  // The clip lets the pattern loops run past the right and bottom edges, so they need no special
  // case for cells that are cut off. The base gradient goes first, then the pattern, then the
  // speckle and the shading that each wall gets.
  Saved s(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  verticalGradient(cr, x, y, w, h, lighter(c, 0.06), darker(c, 0.12));
  // The seed combines a name, the colour packed into 24 bits and the pattern. Walls that differ in
  // colour or pattern get different details, and the same wall repeats exactly.
  const uint64_t seed = seedOf("wall") ^
                        uint64_t(int(c.r * 255) << 16 | int(c.g * 255) << 8 | int(c.b * 255)) ^
                        uint64_t(pattern);
  Rng rng(seed);
  switch (pattern) {
    case WallPattern::Plain:
      break;
    case WallPattern::Stripes: {
      // Each repeat is 36 wide: a dark band of 18, then 18 of bare wall with a thin light line
      // down its middle, centred 27 from the start of the repeat.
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
      // Rows lie 0.9 of a step apart and odd rows shift by half a step, which staggers the motifs.
      // Both loops go one step beyond the wall so that motifs cut by the right and bottom edges
      // are still drawn.
      for (double py = y + step / 2; py < y + h + step; py += step * 0.9, ++row) {
        for (double px = x + (row % 2 ? step / 2 : 0); px < x + w + step; px += step) {
          Saved m(cr);
          cairo_translate(cr, px, py);
          set(cr, withAlpha(lighter(c, 0.45), 0.22));
          // A small four-petal motif around a dot.
          for (int k = 0; k < 4; ++k) {
            // Each petal gets a scope of its own; without it the rotations and scales of the four
            // would pile up. The petal is a circle moved 5 units out and stretched along its own
            // axis.
            Saved p(cr);
            cairo_rotate(cr, deg(45 + 90 * k));
            cairo_translate(cr, 0, -5);
            cairo_scale(cr, 1.6, 3.4);
            circle(cr, 0, 0, 1);
            cairo_fill(cr);
          }
          circle(cr, 0, 0, 1.8);
          set(cr, withAlpha(darker(c, 0.3), 0.3));
          cairo_fill(cr);
          // Half a step across and 0.45 of a step down is midway between this row and the next, so
          // the small dots fill the gaps between motifs.
          circle(cr, step / 2, step * 0.45, 1.1);
          set(cr, withAlpha(lighter(c, 0.45), 0.18));
          cairo_fill(cr);
        }
      }
      break;
    }
    case WallPattern::Bricks: {
      const double bh = 15, bw = 34;
      // This gradient is the mortar. The bricks are inset by 1.2 on each side, which leaves joints
      // 2.4 wide where it shows through.
      verticalGradient(cr, x, y, w, h, darker(mix(c, pal::stone, 0.5), 0.25),
                       darker(mix(c, pal::stone, 0.5), 0.4));
      int row = 0;
      for (double by = y; by < y + h; by += bh, ++row) {
        // Odd rows start half a brick further left, giving a running bond; the part outside the
        // wall is clipped away.
        for (double bx = x - (row % 2 ? bw / 2 : 0); bx < x + w; bx += bw) {
          Colour bc =
              mix(c, rng.uniform() < 0.5 ? darker(c, 0.2) : lighter(c, 0.12), rng.uniform());
          roundedRect(cr, bx + 1.2, by + 1.2, bw - 2.4, bh - 2.4, 2);
          cairo_pattern_t* g = cairo_pattern_create_linear(0, by, 0, by + bh);
          stop(g, 0, lighter(bc, 0.08));
          stop(g, 1, darker(bc, 0.1));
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
        // Passing a fresh random number as the seed gives each board its own grain. This uses up
        // one draw per board, so the boards after it depend on it too.
        woodGrain(cr, bx, y, bw, h, bc, rng.next());
        set(cr, withAlpha(darker(c, 0.6), 0.7));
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
      cairo_rectangle(cr, x, y, w, h);
      cairo_fill(cr);
      for (double ty = y; ty < y + h; ty += ts) {
        for (double tx = x; tx < x + w; tx += ts) {
          Colour tc = mix(c, lighter(c, 0.12), rng.uniform());
          // Tiles are inset by 1 on each side, so the light colour filled in beforehand shows
          // through as grout 2 wide.
          roundedRect(cr, tx + 1, ty + 1, ts - 2, ts - 2, 2.5);
          cairo_pattern_t* g = cairo_pattern_create_linear(tx, ty, tx + ts, ty + ts);
          stop(g, 0, lighter(tc, 0.12));
          stop(g, 1, darker(tc, 0.08));
          fillWith(cr, g);
          set(cr, withAlpha(pal::white, 0.18));
          roundedRect(cr, tx + 3, ty + 3, ts * 0.4, 2.2, 1);
          cairo_fill(cr);
        }
      }
      break;
    }
  }
  // A generator of its own keeps the speckles in place when a pattern above changes how many
  // random numbers it draws.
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
  // Screen position follows 1 / depth. With h = 100, d is 250 and C is 350: depth 1.4 gives 350 /
  // 1.4 = 250 below vpy, which is y, and depth 1 gives 350, which is y + 100. Changing 1.4 in one
  // place only would pull the floor off its edges.
  auto sy = [&](double depth) { return vpy + C / depth; };
  auto sx = [&](double worldX, double depth) { return vpx + worldX * (1.4 / depth); };
  // worldX is measured at the far edge: a line at far-edge offset u lands at u * 1.4 in front.
  const Colour farC = darker(c, 0.2), nearC = lighter(c, 0.06);
  verticalGradient(cr, x, y, w, h, farC, nearC);
  // Only the red channel enters the seed, so two floors of one kind that differ just in green or
  // blue share the same random layout.
  Rng rng(seedOf("floor") + uint64_t(kind) * 31 + uint64_t(c.r * 1000));
  switch (kind) {
    case FloorKind::Planks: {
      const double pw = 22;  // plank width at the far edge
      // The far edge shows the most world units, half the floor's width on each side of the
      // middle. The extra two planks make sure the fan reaches beyond both edges, and the clip
      // removes the rest.
      const double half = w / 2 + pw * 2;
      for (double u = -half; u < half; u += pw) {
        Colour pc = mix(c, rng.uniform() < 0.5 ? darker(c, 0.14) : lighter(c, 0.08), rng.uniform());
        // Each plank is a trapezoid whose sides run towards the vanishing point: 22 wide at the
        // wall and 22 * 1.4 = 30.8 at the front.
        cairo_move_to(cr, sx(u, 1.4), y);
        cairo_line_to(cr, sx(u + pw, 1.4), y);
        cairo_line_to(cr, sx(u + pw, 1.0), y + h);
        cairo_line_to(cr, sx(u, 1.0), y + h);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
        stop(g, 0, darker(pc, 0.22));
        stop(g, 1, lighter(pc, 0.05));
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
        // Both ends share one depth, so the joint is level on screen. The range 1.05 to 1.35 keeps
        // it away from the front and back edges of the floor.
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
        // The depths are evenly spaced, and dividing by depth makes the nearer rows taller. With h
        // = 100 the back row is 12.5 high and the front row about 21.9.
        const double d0 = 1.4 - 0.4 * r / rows, d1 = 1.4 - 0.4 * (r + 1) / rows;
        // Starting the colour counter at the row number shifts it by one per row, so neighbours
        // differ along a row as well as between rows.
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
      // Places one row of diamonds at a fixed depth, about 37% of the way down the floor. Adding
      // 13 centres each in its 26-wide slot, and the vertical scale of 0.45 flattens it as if seen
      // at an angle.
      for (double u = -half; u < half; u += 26) {
        Saved m(cr);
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
  // The order matters: the rail lies over the wall, the floor starts where the wall ends, and the
  // skirting comes last because it covers the bottom 12 units of the wall and so hides the join.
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
  skirting(cr, 0, floorTop - 12, kRoomW, 12);
}

// Darkens what is already on the canvas, so call it after the rest of the room; anything painted
// later misses the shading.
void roomFinish(cairo_t* cr) {
  // Shaped around the part of the picture the screen shows, laid over the whole picture.
  vignetteShaped(cr, Rect{kRoomVisibleLeft - 10, kRoomVisibleTop - 20, 340, kRoomH - 24},
                 Rect{0, 0, kRoomW, kRoomH}, 0.5);
}

// ---------------------------------------------------------------- doors
namespace {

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

// The four-panel, plank or iron face of a door leaf, drawn into a quad (so it works both
// flat and swung open).
void leafFace(cairo_t* cr, const Quad& q, DoorStyle style, Colour wood, bool arched, double shade) {
  // Builds the leaf's outline without painting it. It is a function because the path is needed
  // twice: for the fill and clip, and again for the final outline after the details have used the
  // path up.
  auto leafPath = [&] {
    if (!arched) {
      q.rect(cr, 0, 0, 1, 1);
      return;
    }
    q.moveTo(cr, 0, 1);
    q.lineTo(cr, 0, 0.22);
    // The arch is made of short lines in u and v, not a Cairo arc, so that it skews with a swung
    // leaf. i = 0 gives (0, 0.22), i = 8 the top at (0.5, 0) and i = 16 gives (1, 0.22).
    for (int i = 0; i <= 16; ++i) {
      const double a = kPi - kPi * i / 16;
      q.lineTo(cr, 0.5 + 0.5 * std::cos(a), 0.22 - 0.22 * std::sin(a));
    }
    q.lineTo(cr, 1, 1);
    cairo_close_path(cr);
  };
  // An iron door ignores the wood colour: with a weight of 0 the mix returns pal::iron unchanged.
  Colour base = style == DoorStyle::Iron ? mix(pal::iron, wood, 0.0) : wood;
  base = darker(base, shade);
  double x0, y0, x1, y1;
  q.at(0, 0, x0, y0);
  q.at(1, 1, x1, y1);
  leafPath();
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
  stop(g, 0, lighter(base, 0.1));
  stop(g, 1, darker(base, 0.15));
  fillWith(cr, g, true);
  {
    Saved s(cr);
    // The clip holds the grooves and straps inside the leaf. The path is then dropped, as
    // otherwise the first detail's stroke would also trace the leaf's outline.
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
          // Only the upper panel is glazed. The lower one falls through to the recessed wooden
          // panel below, as do all four panels of the other style.
          if (glass && i == 0) {
            q.rect(cr, p.u0, p.v0, p.u1, p.v1);
            double gx0, gy0, gx1, gy1;
            q.at(p.u0, p.v0, gx0, gy0);
            q.at(p.u1, p.v1, gx1, gy1);
            cairo_pattern_t* gg = cairo_pattern_create_linear(gx0, gy0, gx1, gy1);
            stop(gg, 0, mix(pal::sky, pal::white, 0.35));
            stop(gg, 0.5, darker(pal::sky, 0.25));
            stop(gg, 1, mix(pal::sky, pal::navy, 0.5));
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
        // Starts at 1 because five boards have four seams between them; the outer edges get the
        // leaf's outline at the end.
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
          // The strap starts at the hinge edge, u = 0, and stops at 0.9. The last rivet sits at
          // 0.06 + 4 * 0.2 = 0.86, still on the metal.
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
        // Nine rivets run down each side, from v = 0.03 to 0.97, in the margin outside the
        // rectangle drawn above. They go through q.at, so their places follow the quad while the
        // balls stay round.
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
  // Restoring the Cairo state does not restore the path, so leftovers from the details are cleared
  // before the outline is built again.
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
  // The wave keeps the hilltops between 0.52 and 0.60 of the height. The sky ends at 0.62, so the
  // hills overlap it and no gap can open; raising the amplitude much would break that.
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
  // The frame is 8.5% of the width but at least 6. A door 100 wide gets 8.5 on each side and an
  // opening of 83. Its height loses f only once, because there is no frame along the floor.
  const double f = std::max(6.0, w * 0.085);
  const double ox = x + f, oy = y + f, ow = w - 2 * f, oh = h - f;
  const Colour frameC = style == DoorStyle::Iron ? pal::slate : darker(wood, 0.25);
  // The frame's outline and the opening inside it share one shape: square, or with a round
  // top whose centre sits at y + w / 2 for both.
  auto doorway = [&](double left, double top, double width, double bottom) {
    // The arched form does not use top. The height follows from the shared centre and each shape's
    // own half width: the outer curve peaks at y and the inner one at y + f, so the frame is
    // equally thick all the way round.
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
  stop(g, 0, lighter(frameC, 0.12));
  stop(g, 0.5, frameC);
  stop(g, 1, darker(frameC, 0.15));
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
    // The gap is left at the sides and the top, where the dark fill shows around the leaf. The
    // bottom corners have none, so the leaf stands on the floor.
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
        // The clip has cut away the leaf's own square outline along the curve, so the arch is
        // stroked here. The clip is still active, and only the inner half of the line shows.
        openingPath();
        set(cr, withAlpha(darker(frameC, 0.6), 1));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
      }
    }
    const Colour metal = style == DoorStyle::Iron ? pal::steel : pal::brass;
    const double s = std::max(3.0, ow * 0.07);
    // Handle and hinges are drawn after the clip has ended, because the hinges reach 2 units over
    // the frame.
    escutcheonAndHandle(cr, ox + ow * 0.85, oy + oh * 0.55, s, metal);
    // Hinges on the left.
    for (double v : {0.12, 0.85}) {
      roundedRect(cr, ox - 2, oy + oh * v, 6, oh * 0.07, 1.5);
      fillOutline(cr, darker(metal, 0.2), darker(metal, 0.65), 1);
    }
    return;
  }

  // Open: bright outside in the opening, light spilling onto the floor, leaf swung inwards
  // towards the viewer on the left hinge.
  {
    Saved s(cr);
    openingPath();
    cairo_clip(cr);
    // For an arch the view starts at y, f higher than for a square door, and is made f taller to
    // match. Its lower edge is at oy + oh in both cases.
    outsideView(cr, ox, arched ? y : oy, ow, oh + (arched ? f : 0));
    // The jamb's inner edge, lit.
    cairo_rectangle(cr, ox + ow - 4, oy, 4, oh);
    set(cr, withAlpha(lighter(frameC, 0.5), 0.7));
    cairo_fill(cr);
  }
  {
    // Light on the floor in front of the door.
    Saved s(cr);
    const double fy = y + h;
    // The patch widens and slides to the right as it comes forward, away from the leaf that hangs
    // out on the left.
    cairo_move_to(cr, ox, fy);
    cairo_line_to(cr, ox + ow, fy);
    cairo_line_to(cr, ox + ow * 1.45, fy + h * 0.32);
    cairo_line_to(cr, ox + ow * 0.05, fy + h * 0.32);
    cairo_close_path(cr);
    cairo_pattern_t* lg = cairo_pattern_create_linear(0, fy, 0, fy + h * 0.32);
    stop(lg, 0, pal::daylight, 0.65);
    stop(lg, 1, pal::daylight, 0.0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
    fillWith(cr, lg);
  }
  lightGlow(cr, ox + ow / 2, oy + oh * 0.5, std::max(ow, oh) * 0.75, pal::daylight, 0.35);
  // The swung leaf: hinge edge on the opening's left side; free edge nearer to us, so taller.
  const double sw = ow * 0.55;
  const double topY = arched ? y + w / 2 - ow / 2 : oy;
  // The corners go in Quad's order: hinge top, free top, free bottom, hinge bottom. u = 0 is
  // therefore the hinge at ox and u = 1 the free edge to its left, which mirrors the face and
  // keeps u = 0.85 near the free edge for the handle.
  Quad q{{ox, ox - sw, ox - sw, ox}, {topY, topY - oh * 0.07, oy + oh + oh * 0.06, oy + oh}};
  // Shadow the leaf casts on the wall behind it.
  cairo_move_to(cr, q.x[0], q.y[0]);
  cairo_line_to(cr, q.x[1] - 6, q.y[1] + 8);
  cairo_line_to(cr, q.x[2] - 6, q.y[2]);
  cairo_line_to(cr, q.x[3], q.y[3]);
  cairo_close_path(cr);
  set(cr, withAlpha(pal::black, 0.28));
  cairo_fill(cr);
  leafFace(cr, q, style, wood, arched, 0.28);
  // Leaf thickness at the free edge, catching the light.
  cairo_move_to(cr, q.x[1], q.y[1]);
  cairo_line_to(cr, q.x[1] + 4, q.y[1] + 1.5);
  cairo_line_to(cr, q.x[2] + 4, q.y[2] - 1.5);
  cairo_line_to(cr, q.x[2], q.y[2]);
  cairo_close_path(cr);
  fillOutline(cr, lighter(wood, 0.25), darker(wood, 0.6), 1.2);
  // Handle on the inside face, near the free edge.
  double hx, hy;
  q.at(0.85, 0.55, hx, hy);
  const double s = std::max(3.0, ow * 0.07);
  sphere(cr, hx, hy, s * 0.55, lighter(pal::brass, 0.5), darker(pal::brass, 0.3));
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
    // The light and the turned leaf are painted over the closed leaf that door has just drawn,
    // handle included. Clipping to the opening preserves the frame around it.
    cairo_clip(cr);
    verticalGradient(cr, ox, top, ow, oh + (oy - top), lighter(light, 0.6), light);
    lightGlow(cr, ox + ow, oy + oh * 0.5, oh * 0.6, light, 0.9);
    // The leaf, hinged on the left, its free edge swung away: narrower and a little shorter.
    const double a = std::min(1.0, std::max(0.0, amount));
    // At amount 0 the leaf fills the opening; at 1 its free edge stands 45% of the way across.
    // With an opening 80 wide and amount 0.5 the edge is at ox + 58, leaving a gap of 22.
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
    // The strip straddles the free edge by 3 on each side and fades from nothing on the leaf to
    // bright in the gap, which softens the hard edge.
    cairo_rectangle(cr, fx - 3, top, 6, oh);
    cairo_pattern_t* g = cairo_pattern_create_linear(fx - 3, 0, fx + 3, 0);
    stop(g, 0, light, 0);
    stop(g, 1, light, 0.8);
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
  stop(lg, 0, light, 0.6);
  stop(lg, 1, light, 0);
  fillWith(cr, lg);
}

// ---------------------------------------------------------------- props
void framedPicture(cairo_t* cr, double x, double y, double w, double h, Colour frame,
                   const std::function<void(cairo_t*, double, double)>& inner) {
  const double f = std::max(5.0, std::min(w, h) * 0.1);
  softShadow(cr, x, y, w, h, 2, 7, 0.4, 3, 5);
  cairo_rectangle(cr, x, y, w, h);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w, y + h);
  stop(g, 0, lighter(frame, 0.35));
  stop(g, 0.45, frame);
  stop(g, 1, darker(frame, 0.3));
  fillWith(cr, g, true);
  set(cr, darker(frame, 0.6));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_rectangle(cr, x + f * 0.4, y + f * 0.4, w - f * 0.8, h - f * 0.8);
  set(cr, withAlpha(darker(frame, 0.4), 0.6));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  const double ix = x + f, iy = y + f, iw = w - 2 * f, ih = h - 2 * f;
  {
    Saved s(cr);
    cairo_rectangle(cr, ix, iy, iw, ih);
    cairo_clip(cr);
    // inner draws with its origin at the top left of the picture area and is told the area's size.
    // The clip stops it painting over the frame, and the scope undoes the state it changes.
    cairo_translate(cr, ix, iy);
    if (inner) {
      inner(cr, iw, ih);
    } else {
      verticalGradient(cr, 0, 0, iw, ih * 0.65, mix(pal::sky, pal::cream, 0.3),
                       mix(pal::rose, pal::candle, 0.5));
      radialFill(cr, iw * 0.7, ih * 0.32, ih * 0.12, pal::paper, withAlpha(pal::candle, 0.8));
      // The hills go back to front. Each layer starts 0.12 lower than the last, at 0.55, 0.67 and
      // 0.79 of the height, and holds less dusk: 0.6, 0.35, then 0.1. Farther hills therefore look
      // hazier.
      for (int layer = 0; layer < 3; ++layer) {
        const Colour hc = mix(pal::moss, pal::dusk, 0.6 - layer * 0.25);
        cairo_move_to(cr, 0, ih);
        for (int i = 0; i <= 10; ++i) {
          const double t = i / 10.0;
          cairo_line_to(cr, iw * t,
                        ih * (0.55 + layer * 0.12 + 0.06 * std::sin(t * 5 + layer * 2.1)));
        }
        cairo_line_to(cr, iw, ih);
        cairo_close_path(cr);
        set(cr, hc);
        cairo_fill(cr);
      }
      // A lone tree.
      set(cr, darker(pal::moss, 0.5));
      cairo_rectangle(cr, iw * 0.25 - 1, ih * 0.55, 2, ih * 0.2);
      cairo_fill(cr);
      circle(cr, iw * 0.25, ih * 0.52, ih * 0.1);
      cairo_fill(cr);
    }
    // Varnish: a faint diagonal sheen.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, iw * 0.5, 0);
    cairo_line_to(cr, 0, ih * 0.6);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.07);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, ix, iy, iw, ih);
  set(cr, darker(frame, 0.65));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

void shelf(cairo_t* cr, double x, double y, double w, Colour wood) {
  softShadow(cr, x, y, w, 8, 1, 5, 0.35, 0, 5);
  // The brackets are drawn first, from y + 6 downwards, so that the board, which ends at y + 7,
  // hides their tops.
  for (double bx : {x + w * 0.15, x + w * 0.85}) {
    cairo_move_to(cr, bx - 3, y + 6);
    cairo_line_to(cr, bx + 3, y + 6);
    cairo_line_to(cr, bx + 3, y + 20);
    cairo_curve_to(cr, bx + 3, y + 12, bx - 1, y + 8, bx - 3, y + 8);
    cairo_close_path(cr);
    fillOutline(cr, darker(wood, 0.15), 1.5);
  }
  cairo_rectangle(cr, x, y - 3, w, 3);
  fillOutline(cr, lighter(wood, 0.25), 1.2);
  cairo_rectangle(cr, x, y, w, 7);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + 7);
  stop(g, 0, wood);
  stop(g, 1, darker(wood, 0.2));
  fillWith(cr, g, true);
  set(cr, darker(wood, 0.6));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The whole part of x goes into the seed, which gives shelves at different places different
  // grain.
  woodGrain(cr, x, y, w, 7, wood, seedOf("shelf") + uint64_t(x), false);
}

void books(cairo_t* cr, double x, double baseY, double w, uint64_t seed, double maxH) {
  Rng rng(seed);
  const Colour cols[] = {pal::burgundy, pal::navy, pal::moss,   pal::mustard, pal::plum,
                         pal::teal,     pal::rust, pal::walnut, pal::slate};
  double bx = x;
  // Stops when 5 units or less are left, so no sliver of a book appears. The width is cut to the
  // space left, and the last book cannot pass x + w.
  while (bx < x + w - 5) {
    const double bw = std::min(rng.range(6, 12), x + w - bx);
    const double bh = rng.range(0.62, 1.0) * maxH;
    // The range has to match the array: nine colours, indices 0 to 8.
    const Colour c = cols[rng.integer(0, 8)];
    // The random draw stands first in the test, so it is used up for each book, with or without
    // room to lean. Swapping the two conditions would change the books that follow.
    const bool lean = rng.uniform() < 0.12 && bx + bw + 8 < x + w;
    Saved s(cr);
    if (lean) {
      // Turns the book clockwise about its lower left corner, so the top moves to the right. That
      // is why leaning needs spare room and why the next book then starts 7 units further on.
      cairo_translate(cr, bx, baseY);
      cairo_rotate(cr, deg(12));
      cairo_translate(cr, -bx, -baseY);
    }
    cairo_rectangle(cr, bx, baseY - bh, bw, bh);
    cairo_pattern_t* g = cairo_pattern_create_linear(bx, 0, bx + bw, 0);
    stop(g, 0, lighter(c, 0.15));
    stop(g, 0.6, c);
    stop(g, 1, darker(c, 0.25));
    fillWith(cr, g, true);
    set(cr, darker(c, 0.6));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    set(cr, withAlpha(pal::gold, 0.75));
    cairo_rectangle(cr, bx + 1, baseY - bh + bh * 0.12, bw - 2, 1.2);
    cairo_rectangle(cr, bx + 1, baseY - bh * 0.18, bw - 2, 1.2);
    cairo_fill(cr);
    if (rng.uniform() < 0.5) {
      cairo_rectangle(cr, bx + 1.5, baseY - bh * 0.6, bw - 3, bh * 0.14);
      set(cr, withAlpha(pal::parchment, 0.55));
      cairo_fill(cr);
    }
    bx += bw + (lean ? 7 : 0.4);
  }
}

void table(cairo_t* cr, double x, double y, double w, double h, Colour wood) {
  // y is the front edge of the table top and y + h the floor; the visible surface rises another 10
  // above y. Legs, apron and top are painted in that order, each covering the upper end of the one
  // before.
  groundShadow(cr, x + w / 2, y + h, w * 0.6, 9, 0.4);
  const double legW = std::max(5.0, w * 0.06), apron = std::min(14.0, h * 0.2);
  // The second leg subtracts its own width, so both stand 6% of the width in from their side.
  for (double lx : {x + w * 0.06, x + w * 0.94 - legW}) {
    cairo_move_to(cr, lx, y + 4);
    cairo_line_to(cr, lx + legW, y + 4);
    cairo_line_to(cr, lx + legW * 0.8, y + h);
    cairo_line_to(cr, lx + legW * 0.2, y + h);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(lx, 0, lx + legW, 0);
    stop(g, 0, lighter(wood, 0.1));
    stop(g, 1, darker(wood, 0.3));
    fillWith(cr, g, true);
    set(cr, darker(wood, 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  // Apron under the top.
  cairo_rectangle(cr, x + w * 0.04, y + 4, w * 0.92, apron);
  cairo_pattern_t* ga = cairo_pattern_create_linear(0, y, 0, y + apron);
  stop(ga, 0, darker(wood, 0.35));
  stop(ga, 1, darker(wood, 0.15));
  fillWith(cr, ga, true);
  set(cr, darker(wood, 0.6));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Top: a thin surface seen from above plus its front edge.
  cairo_move_to(cr, x + 8, y - 10);
  cairo_line_to(cr, x + w - 8, y - 10);
  cairo_line_to(cr, x + w, y);
  cairo_line_to(cr, x, y);
  cairo_close_path(cr);
  cairo_pattern_t* gt = cairo_pattern_create_linear(0, y - 10, 0, y);
  stop(gt, 0, darker(wood, 0.05));
  stop(gt, 1, lighter(wood, 0.15));
  fillWith(cr, gt, true);
  set(cr, darker(wood, 0.6));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The grain starts 4 units in from x and is 8 narrower than the top, because it is a plain
  // rectangle laid on a surface that narrows towards the back.
  woodGrain(cr, x + 4, y - 10, w - 8, 10, wood, seedOf("table") + uint64_t(w), false);
  cairo_rectangle(cr, x, y, w, 6);
  fillOutline(cr, wood, darker(wood, 0.6), 1.5);
  set(cr, withAlpha(lighter(wood, 0.5), 0.5));
  cairo_rectangle(cr, x + 1, y + 1, w - 2, 1);
  cairo_fill(cr);
}

void plant(cairo_t* cr, double cx, double baseY, double size) {
  const double potH = size * 0.38, potW = size * 0.46;
  groundShadow(cr, cx, baseY, potW * 0.75, 4, 0.35);
  // Leaves behind the pot rim.
  Rng rng(seedOf("plant") + uint64_t(size * 10));
  const double stemY = baseY - potH;
  const int n = 9;
  for (int i = 0; i < n; ++i) {
    // Nine leaves fan out 19 degrees apart around straight up: i = 0 is at -166, i = 4 at -90 and
    // i = 8 at -14, each moved by up to 6 at random.
    const double a = deg(-90 + (i - (n - 1) / 2.0) * 19 + rng.range(-6, 6));
    const double len = size * rng.range(0.45, 0.68);
    Saved s(cr);
    cairo_translate(cr, cx, stemY + 2);
    // The leaf below is drawn pointing up, along negative y. The added quarter turn makes an angle
    // of -90 degrees mean no rotation.
    cairo_rotate(cr, a + kPi / 2);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.28, -len * 0.3, len * 0.2, -len * 0.8, 0, -len);
    cairo_curve_to(cr, -len * 0.2, -len * 0.8, -len * 0.28, -len * 0.3, 0, 0);
    const Colour lc = i % 2 ? pal::leaf : mix(pal::moss, pal::leaf, 0.4);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, -len);
    stop(g, 0, darker(lc, 0.25));
    stop(g, 1, lighter(lc, 0.15));
    fillWith(cr, g, true);
    set(cr, darker(lc, 0.55));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, -2);
    cairo_line_to(cr, 0, -len * 0.85);
    set(cr, withAlpha(lighter(lc, 0.35), 0.6));
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
  }
  // Pot.
  const Colour terracotta = {0.74, 0.40, 0.26};
  cairo_move_to(cr, cx - potW / 2, stemY + potH * 0.18);
  cairo_line_to(cr, cx + potW / 2, stemY + potH * 0.18);
  cairo_line_to(cr, cx + potW * 0.38, baseY);
  cairo_line_to(cr, cx - potW * 0.38, baseY);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - potW / 2, 0, cx + potW / 2, 0);
  stop(g, 0, lighter(terracotta, 0.15));
  stop(g, 1, darker(terracotta, 0.3));
  fillWith(cr, g, true);
  set(cr, darker(terracotta, 0.6));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // The rim is wider than the pot and comes last. It covers the leaves' lower ends, which start 2
  // units below stemY, and the pot's upper edge.
  roundedRect(cr, cx - potW * 0.56, stemY, potW * 1.12, potH * 0.22, 2);
  fillOutline(cr, lighter(terracotta, 0.08), darker(terracotta, 0.6), 1.6);
}

void lamp(cairo_t* cr, double cx, double baseY, double h, bool on) {
  const double shadeW = h * 0.62, shadeH = h * 0.38;
  const double shadeTop = baseY - h;
  // The glow goes under the lamp, so the base and shade stay solid in front of it.
  if (on) lightGlow(cr, cx, shadeTop + shadeH * 0.8, h * 1.3, pal::candle, 0.55);
  groundShadow(cr, cx, baseY, h * 0.3, 3.5, 0.35);
  // Base and stem.
  cairo_rectangle(cr, cx - 1.6, shadeTop + shadeH, 3.2, h - shadeH - 6);
  fillOutline(cr, pal::brass, darker(pal::brass, 0.6), 1);
  // The ellipse is built under a scale, which is undone before painting. Cairo stores path points
  // already transformed, so the shape stays flat while its outline keeps an even width.
  cairo_save(cr);
  cairo_translate(cr, cx, baseY - 4);
  cairo_scale(cr, h * 0.2, 5);
  circle(cr, 0, 0, 1);
  cairo_restore(cr);
  fillOutline(cr, pal::brass, darker(pal::brass, 0.6), 1.3);
  // Shade.
  cairo_move_to(cr, cx - shadeW * 0.3, shadeTop);
  cairo_line_to(cr, cx + shadeW * 0.3, shadeTop);
  cairo_line_to(cr, cx + shadeW * 0.5, shadeTop + shadeH);
  cairo_line_to(cr, cx - shadeW * 0.5, shadeTop + shadeH);
  cairo_close_path(cr);
  const Colour sc = on ? mix(pal::cream, pal::candle, 0.5) : mix(pal::parchment, pal::walnut, 0.3);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - shadeW / 2, 0, cx + shadeW / 2, 0);
  stop(g, 0, lighter(sc, 0.2));
  stop(g, 0.5, sc);
  stop(g, 1, darker(sc, 0.2));
  fillWith(cr, g, true);
  set(cr, darker(sc, 0.55));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  if (on) {
    Saved s(cr);
    // The cone of light is screened over the finished stem and base, brightening them without
    // hiding them. It fades to nothing at baseY.
    cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
    cairo_move_to(cr, cx - shadeW * 0.5, shadeTop + shadeH);
    cairo_line_to(cr, cx + shadeW * 0.5, shadeTop + shadeH);
    cairo_line_to(cr, cx + shadeW * 0.9, baseY + 4);
    cairo_line_to(cr, cx - shadeW * 0.9, baseY + 4);
    cairo_close_path(cr);
    cairo_pattern_t* lg = cairo_pattern_create_linear(0, shadeTop + shadeH, 0, baseY);
    stop(lg, 0, pal::candle, 0.35);
    stop(lg, 1, pal::candle, 0.0);
    fillWith(cr, lg);
  }
}

void hangingLamp(cairo_t* cr, double cx, double y, double w, bool on) {
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, cx, -10);
  cairo_line_to(cr, cx, y - w * 0.45);
  cairo_stroke(cr);
  if (on) lightGlow(cr, cx, y + 2, w * 2.2, pal::candle, 0.5);
  cairo_move_to(cr, cx - w / 2, y);
  cairo_curve_to(cr, cx - w / 2, y - w * 0.45, cx + w / 2, y - w * 0.45, cx + w / 2, y);
  cairo_close_path(cr);
  const Colour sc = pal::teal;
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - w / 2, 0, cx + w / 2, 0);
  stop(g, 0, lighter(sc, 0.2));
  stop(g, 1, darker(sc, 0.3));
  fillWith(cr, g, true);
  set(cr, darker(sc, 0.6));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, y);
  cairo_scale(cr, w * 0.18, w * 0.1);
  circle(cr, 0, 0.2, 1);
  cairo_restore(cr);
  set(cr, on ? pal::paper : pal::parchment);
  cairo_fill(cr);
}

void window(cairo_t* cr, double x, double y, double w, double h, bool night, Colour curtain) {
  const double f = std::max(5.0, w * 0.07);
  softShadow(cr, x, y, w, h, 2, 6, 0.3, 2, 4);
  cairo_rectangle(cr, x, y, w, h);
  fillOutline(cr, pal::cream, darker(pal::parchment, 0.55), 2);
  const double ix = x + f, iy = y + f, iw = w - 2 * f, ih = h - 2 * f;
  {
    Saved s(cr);
    cairo_rectangle(cr, ix, iy, iw, ih);
    cairo_clip(cr);
    if (night) {
      verticalGradient(cr, ix, iy, iw, ih, pal::night, mix(pal::navy, pal::dusk, 0.5));
      Rng rng(seedOf("stars") + uint64_t(w * 7 + h));
      // One star per 220 square units, so glass of 110 by 100 gets 50. The height factor of 0.7
      // keeps them out of the lowest part of the sky.
      for (int i = 0; i < int(iw * ih / 220); ++i) {
        circle(cr, ix + rng.uniform() * iw, iy + rng.uniform() * ih * 0.7, rng.range(0.4, 1.1));
        cairo_set_source_rgba(cr, 1, 1, 0.9, rng.range(0.4, 0.9));
        cairo_fill(cr);
      }
      lightGlow(cr, ix + iw * 0.7, iy + ih * 0.28, iw * 0.4, {0.8, 0.85, 1.0}, 0.4);
      radialFill(cr, ix + iw * 0.7, iy + ih * 0.28, iw * 0.1, pal::paper, {0.85, 0.85, 0.8});
    } else {
      verticalGradient(cr, ix, iy, iw, ih, mix(pal::sky, pal::navy, 0.15),
                       mix(pal::sky, pal::daylight, 0.6));
      set(cr, withAlpha(pal::white, 0.8));
      // The three circles overlap, being 0.1 of the width apart with a radius of 0.08. They are
      // filled as one path, so the translucent white does not build up where they cross.
      for (int i = 0; i < 3; ++i) {
        circle(cr, ix + iw * (0.25 + i * 0.1), iy + ih * 0.3, iw * 0.08);
      }
      cairo_fill(cr);
      cairo_move_to(cr, ix, iy + ih);
      cairo_line_to(cr, ix, iy + ih * 0.78);
      cairo_curve_to(cr, ix + iw * 0.3, iy + ih * 0.68, ix + iw * 0.6, iy + ih * 0.82, ix + iw,
                     iy + ih * 0.72);
      cairo_line_to(cr, ix + iw, iy + ih);
      cairo_close_path(cr);
      set(cr, mix(pal::sage, pal::sky, 0.3));
      cairo_fill(cr);
    }
    // Glass reflections.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    // The slanted band is drawn inside the clip and before the glazing bars, so the bars look as
    // if they stand in front of the glass.
    cairo_move_to(cr, ix + iw * 0.1, iy + ih);
    cairo_line_to(cr, ix + iw * 0.45, iy);
    cairo_line_to(cr, ix + iw * 0.6, iy);
    cairo_line_to(cr, ix + iw * 0.25, iy + ih);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  // Glazing bars.
  set(cr, pal::cream);
  cairo_rectangle(cr, ix + iw / 2 - 2, iy, 4, ih);
  cairo_rectangle(cr, ix, iy + ih / 2 - 2, iw, 4);
  cairo_fill(cr);
  cairo_rectangle(cr, ix, iy, iw, ih);
  set(cr, darker(pal::parchment, 0.5));
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  // Sill.
  roundedRect(cr, x - 6, y + h - 2, w + 12, 7, 2);
  fillOutline(cr, pal::cream, darker(pal::parchment, 0.55), 1.6);
  // Rod and curtains.
  cairo_rectangle(cr, x - 16, y - 12, w + 32, 4);
  fillOutline(cr, pal::brass, darker(pal::brass, 0.6), 1.2);
  for (int side = 0; side < 2; ++side) {
    const double cw = w * 0.24;
    // Each curtain hangs 14 units outside the window on its own side; the right one subtracts its
    // width to end at x + w + 14.
    const double cx0 = side == 0 ? x - 14 : x + w + 14 - cw;
    cairo_move_to(cr, cx0, y - 10);
    cairo_line_to(cr, cx0 + cw, y - 10);
    if (side == 0) {
      cairo_curve_to(cr, cx0 + cw * 0.9, y + h * 0.5, cx0 + cw * 0.3, y + h * 0.7, cx0 + cw * 0.7,
                     y + h + 14);
      cairo_line_to(cr, cx0, y + h + 14);
    } else {
      cairo_line_to(cr, cx0 + cw, y + h + 14);
      cairo_line_to(cr, cx0 + cw * 0.3, y + h + 14);
      cairo_curve_to(cr, cx0 + cw * 0.7, y + h * 0.7, cx0 + cw * 0.1, y + h * 0.5, cx0, y - 10);
    }
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(cx0, 0, cx0 + cw, 0);
    // Seven stops alternate between light and dark across the cloth, which reads as folds. The
    // gradient is tied to cx0, so both curtains show the same rhythm.
    for (int k = 0; k <= 6; ++k) {
      stop(g, k / 6.0, k % 2 ? darker(curtain, 0.25) : lighter(curtain, 0.1));
    }
    fillWith(cr, g, true);
    set(cr, darker(curtain, 0.6));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
}

void clock(cairo_t* cr, double cx, double cy, double r, int hour, int minute, Colour rim,
           bool numerals) {
  softShadow(cr, cx - r, cy - r, 2 * r, 2 * r, r, 6, 0.4, 2, 4);
  sphere(cr, cx, cy, r, lighter(rim, 0.4), darker(rim, 0.35));
  circle(cr, cx, cy, r);
  set(cr, darker(rim, 0.6));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  const double fr = r * 0.84;
  radialFill(cr, cx, cy, fr, pal::paper, pal::parchment);
  circle(cr, cx, cy, fr);
  set(cr, darker(rim, 0.5));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  for (int i = 0; i < 60; ++i) {
    // Angles run clockwise from twelve, so x uses the sine and y the negated cosine. i = 15 gives
    // 90 degrees, which is the three o'clock side.
    const double a = deg(i * 6);
    const bool hourTick = i % 5 == 0, major = i % 15 == 0 && !numerals;
    // Small faces show only the hour ticks, because sixty marks would merge into a ring.
    if (!hourTick && r < 22) continue;
    // Numerals sit just inside the ticks, so the ticks stay short there.
    const double r0 = fr * (major      ? 0.74
                            : hourTick ? (numerals ? 0.88 : 0.8)
                                       : 0.9),
                 r1 = fr * 0.94;
    cairo_move_to(cr, cx + std::sin(a) * r0, cy - std::cos(a) * r0);
    cairo_line_to(cr, cx + std::sin(a) * r1, cy - std::cos(a) * r1);
    set(cr, pal::ink);
    cairo_set_line_width(cr, major      ? std::max(1.5, r * 0.07)
                             : hourTick ? std::max(1.0, r * 0.04)
                                        : 0.6);
    cairo_stroke(cr);
  }
  if (numerals) {
    for (int n = 1; n <= 12; ++n) {
      const double a = deg(n * 30);
      centredText(cr, std::to_string(n), cx + std::sin(a) * fr * 0.7, cy - std::cos(a) * fr * 0.7,
                  fr * 0.22, pal::ink, Font::SerifBold);
    }
  }
  // The hand is drawn pointing up, with a tail of 12% of its length behind the centre, and then
  // turned. The scope ends with the call, so the next hand starts from an unturned context.
  auto hand = [&](double angle, double len, double width, Colour c) {
    Saved s(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -width / 2, len * 0.12);
    cairo_line_to(cr, -width * 0.3, -len);
    cairo_line_to(cr, 0, -len - width);
    cairo_line_to(cr, width * 0.3, -len);
    cairo_line_to(cr, width / 2, len * 0.12);
    cairo_close_path(cr);
    set(cr, c);
    cairo_fill(cr);
  };
  // The hour hand also moves with the minutes: 15:30 gives (3 + 0.5) * 30 = 105 degrees, and the
  // minute hand stands at 180.
  const double ha = deg(((hour % 12) + minute / 60.0) * 30), ma = deg(minute * 6);
  {
    // A faint shadow under the hands so they read against the face.
    Saved s(cr);
    cairo_translate(cr, 1, 1.5);
    hand(ha, fr * 0.5, std::max(2.5, r * 0.12), withAlpha(pal::black, 0.2));
    hand(ma, fr * 0.76, std::max(1.8, r * 0.08), withAlpha(pal::black, 0.2));
  }
  hand(ha, fr * 0.5, std::max(2.5, r * 0.12), pal::ink);
  hand(ma, fr * 0.76, std::max(1.8, r * 0.08), pal::ink);
  sphere(cr, cx, cy, std::max(1.8, r * 0.08), lighter(rim, 0.3), darker(rim, 0.4));
}

void note(cairo_t* cr, double x, double y, double w, double h,
          const std::vector<std::string>& lines, double angleDeg, Colour paperColour) {
  Saved s(cr);
  // Rotates about the middle of the paper, then puts the origin at its top left corner. Everything
  // below can work in 0..w and 0..h and ignore the angle.
  cairo_translate(cr, x + w / 2, y + h / 2);
  cairo_rotate(cr, deg(angleDeg));
  cairo_translate(cr, -w / 2, -h / 2);
  softShadow(cr, 0, 0, w, h, 1, 5, 0.35, 2, 3);
  // Paper with a slightly curled bottom-right corner.
  const double curl = std::min(w, h) * 0.12;
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, w, 0);
  cairo_line_to(cr, w, h - curl);
  cairo_line_to(cr, w - curl, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, h);
  stop(g, 0, lighter(paperColour, 0.2));
  stop(g, 1, darker(paperColour, 0.08));
  fillWith(cr, g, true);
  set(cr, darker(paperColour, 0.45));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_move_to(cr, w, h - curl);
  cairo_line_to(cr, w - curl * 0.9, h - curl * 0.8);
  cairo_line_to(cr, w - curl, h);
  cairo_close_path(cr);
  fillOutline(cr, darker(paperColour, 0.15), darker(paperColour, 0.45), 1.0);
  // Counts at least one line, so that an empty list does not divide by zero below.
  const size_t n = std::max<size_t>(1, lines.size());
  // The lines share 80% of the height, and the cap stops a short note from shouting. On paper 100
  // high, four lines get 20 each, while a single line gets 32, not 80.
  const double lineH = std::min(h * 0.8 / n, h * 0.32);
  const double size = lineH * 0.78;
  // Faint ruled lines.
  for (double ly = lineH * 0.9 + h * 0.1; ly < h - 4; ly += lineH) {
    cairo_move_to(cr, 3, ly + size * 0.15);
    cairo_line_to(cr, w - 3, ly + size * 0.15);
    set(cr, withAlpha(pal::sky, 0.35));
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
  }
  const double top = (h - lineH * n) / 2;
  for (size_t i = 0; i < lines.size(); ++i) {
    useFont(cr, Font::Hand, size);
    double tw = textWidth(cr, lines[i]);
    double sz = size;
    if (tw > w * 0.86) {
      sz = size * w * 0.86 / tw;
      useFont(cr, Font::Hand, sz);
      tw = textWidth(cr, lines[i]);
    }
    // The line number is added to the seed, so two identical lines on one note wobble differently.
    handText(cr, lines[i], (w - tw) / 2, top + lineH * (i + 0.78), sz, pal::ink,
             seedOf(lines[i]) + i);
  }
  // A pin.
  sphere(cr, w / 2, 3.5, 3.2, lighter(pal::burgundy, 0.5), darker(pal::burgundy, 0.3));
}

void keypadBox(cairo_t* cr, double x, double y, double w, double h) {
  softShadow(cr, x, y, w, h, 4, 7, 0.45, 2, 4);
  roundedRect(cr, x, y, w, h, std::min(w, h) * 0.1);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w, y + h);
  stop(g, 0, lighter(pal::steel, 0.3));
  stop(g, 0.5, pal::steel);
  stop(g, 1, darker(pal::steel, 0.35));
  fillWith(cr, g, true);
  set(cr, darker(pal::iron, 0.45));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  roundedRect(cr, x + 2.5, y + 2.5, w - 5, h - 5, std::min(w, h) * 0.08);
  set(cr, withAlpha(pal::white, 0.3));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Screws.
  const double sr = std::max(1.2, std::min(w, h) * 0.035);
  for (double u : {0.0, 1.0}) {
    for (double v : {0.0, 1.0}) {
      // u and v of 0 and 1 pick the four corners. The inset is the same on each side, since u = 1
      // gives x + w - 2.4 * sr, the mirror image of x + 2.4 * sr.
      const double sx = x + sr * 2.4 + u * (w - sr * 4.8), sy = y + sr * 2.4 + v * (h - sr * 4.8);
      sphere(cr, sx, sy, sr, lighter(pal::steel, 0.4), darker(pal::iron, 0.2));
      cairo_move_to(cr, sx - sr * 0.7, sy - sr * 0.2);
      cairo_line_to(cr, sx + sr * 0.7, sy + sr * 0.2);
      set(cr, darker(pal::iron, 0.4));
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
    }
  }
  // Display strip with a red "locked" light.
  const double dx = x + w * 0.16, dy = y + h * 0.1, dw = w * 0.68, dh = h * 0.16;
  roundedRect(cr, dx, dy, dw, dh, 2);
  fillOutline(cr, {0.10, 0.14, 0.12}, darker(pal::iron, 0.5), 1.2);
  set(cr, withAlpha({0.4, 0.9, 0.6}, 0.25));
  cairo_rectangle(cr, dx + 2, dy + dh * 0.35, dw * 0.55, dh * 0.3);
  cairo_fill(cr);
  sphere(cr, dx + dw - dh * 0.5, dy + dh * 0.5, dh * 0.28, {1, 0.5, 0.4}, {0.7, 0.08, 0.05});
  lightGlow(cr, dx + dw - dh * 0.5, dy + dh * 0.5, dh * 0.9, {1, 0.3, 0.2}, 0.5);
  // 3 x 4 keys.
  const double gx = x + w * 0.16, gy = y + h * 0.33, gw = w * 0.68, gh = h * 0.58;
  const double kw = gw / 3, kh = gh / 4;
  const char* labels = "123456789*0#";
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 3; ++c) {
      // Each key takes the middle 76% of its cell, leaving 12% free on each side. The same shape
      // is drawn first 0.8 lower in black, as the key's shadow.
      const double kx = gx + c * kw + kw * 0.12, ky = gy + r * kh + kh * 0.12;
      const double bw = kw * 0.76, bh = kh * 0.76;
      roundedRect(cr, kx, ky + 0.8, bw, bh, bh * 0.25);
      set(cr, withAlpha(pal::black, 0.35));
      cairo_fill(cr);
      roundedRect(cr, kx, ky, bw, bh, bh * 0.25);
      cairo_pattern_t* kg = cairo_pattern_create_linear(0, ky, 0, ky + bh);
      stop(kg, 0, lighter(pal::iron, 0.35));
      stop(kg, 1, pal::iron);
      fillWith(cr, kg, true);
      set(cr, darker(pal::iron, 0.5));
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      // Labels are left out on keys less than 6 high, where a digit would be unreadable. The index
      // runs row by row, so row 3, column 1 gives 10, the 0 key.
      if (bh >= 6) {
        centredText(cr, std::string(1, labels[r * 3 + c]), kx + bw / 2, ky + bh / 2, bh * 0.62,
                    pal::cream, Font::SansBold);
      }
    }
  }
}

void keyhole(cairo_t* cr, double cx, double cy, double size) {
  const double r = size * 0.26;
  // The round hole and the wedge are filled as one path. The wedge starts inside the circle, at
  // 0.15 of the size above cy while the circle reaches 0.06 below it, so no seam appears between
  // them.
  circle(cr, cx, cy - size * 0.2, r);
  cairo_move_to(cr, cx - r * 0.55, cy - size * 0.15);
  cairo_line_to(cr, cx + r * 0.55, cy - size * 0.15);
  cairo_line_to(cr, cx + r * 0.9, cy + size * 0.5);
  cairo_line_to(cr, cx - r * 0.9, cy + size * 0.5);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.06, 0.03, 0.02, 1);
  cairo_fill(cr);
}

void padlock(cairo_t* cr, double cx, double cy, double size, Colour metal) {
  const double bw = size, bh = size * 0.8;
  // Shackle.
  cairo_new_path(cr);
  // The arc goes from left over the top to right and continues down the right leg; the left leg is
  // a separate piece. Both legs end below the body's top edge, and the body painted later hides
  // their ends.
  cairo_arc(cr, cx, cy - bh * 0.5, bw * 0.3, kPi, 2 * kPi);
  cairo_line_to(cr, cx + bw * 0.3, cy - bh * 0.3);
  cairo_move_to(cr, cx - bw * 0.3, cy - bh * 0.3);
  cairo_line_to(cr, cx - bw * 0.3, cy - bh * 0.5);
  cairo_set_line_width(cr, size * 0.16 + 2);
  set(cr, darker(pal::steel, 0.55));
  // Strokes the same path twice: the dark pass is 2 units wider than the light one, which leaves
  // an edge of 1 unit on each side.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, size * 0.16);
  set(cr, lighter(pal::steel, 0.2));
  cairo_stroke(cr);
  roundedRect(cr, cx - bw / 2, cy - bh / 2, bw, bh, size * 0.14);
  cairo_pattern_t* g =
      cairo_pattern_create_linear(cx - bw / 2, cy - bh / 2, cx + bw / 2, cy + bh / 2);
  stop(g, 0, lighter(metal, 0.4));
  stop(g, 0.5, metal);
  stop(g, 1, darker(metal, 0.35));
  fillWith(cr, g, true);
  set(cr, darker(metal, 0.65));
  cairo_set_line_width(cr, std::max(1.0, size * 0.06));
  cairo_stroke(cr);
  keyhole(cr, cx, cy + bh * 0.02, bh * 0.5);
}

void key(cairo_t* cr, double cx, double cy, double length, double angleDeg, Colour metal) {
  Saved s(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, deg(angleDeg));
  const double L = length, t = std::max(1.5, L * 0.08);
  const double bowR = L * 0.2;
  // The key is built from overlapping pieces. It is stroked first and filled second, so the fill
  // hides the lines where pieces cross and leaves just the outer half of the outline.
  auto shape = [&] {
    // Bow: a ring with three lobes, then the shaft and the bit.
    cairo_new_path(cr);
    circle(cr, -L / 2 + bowR, 0, bowR);
    for (int k = 0; k < 3; ++k) {
      const double a = deg(120 * k + 180);
      circle(cr, -L / 2 + bowR + std::cos(a) * bowR * 0.75, std::sin(a) * bowR * 0.75, bowR * 0.45);
    }
    cairo_rectangle(cr, -L / 2 + bowR * 1.6, -t / 2, L - bowR * 1.6, t);
    cairo_rectangle(cr, L / 2 - L * 0.22, t / 2, L * 0.08, L * 0.16);
    cairo_rectangle(cr, L / 2 - L * 0.1, t / 2, L * 0.1, L * 0.22);
    circle(cr, -L / 2 + bowR * 1.8, 0, t * 0.9);
  };
  shape();
  set(cr, darker(metal, 0.65));
  cairo_set_line_width(cr, std::max(1.5, L * 0.05));
  cairo_stroke(cr);
  shape();
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -L * 0.2, 0, L * 0.2);
  stop(g, 0, lighter(metal, 0.45));
  stop(g, 0.5, metal);
  stop(g, 1, darker(metal, 0.3));
  cairo_set_source(cr, g);
  // The pieces all wind the same way, so this rule fills their overlaps too. The even-odd rule
  // would leave holes there.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The hole in the ring is a dark disc, not a real opening, so the background does not show
  // through it.
  circle(cr, -L / 2 + bowR, 0, bowR * 0.45);
  set(cr, darker(metal, 0.7));
  cairo_fill(cr);
}

void box(cairo_t* cr, double x, double y, double w, double h, Colour wood, bool lid) {
  groundShadow(cr, x + w / 2, y + h, w * 0.6, 6, 0.4);
  roundedRect(cr, x, y, w, h, 3);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  stop(g, 0, lighter(wood, 0.1));
  stop(g, 1, darker(wood, 0.2));
  fillWith(cr, g, true);
  set(cr, darker(wood, 0.6));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  woodGrain(cr, x + 2, y + 2, w - 4, h - 4, wood, seedOf("box") + uint64_t(w * 3 + h), false);
  if (lid) {
    cairo_move_to(cr, x + 1, y + h * 0.3);
    cairo_line_to(cr, x + w - 1, y + h * 0.3);
    set(cr, darker(wood, 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 1, y + h * 0.3 + 1.5);
    cairo_line_to(cr, x + w - 1, y + h * 0.3 + 1.5);
    set(cr, withAlpha(lighter(wood, 0.4), 0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // Metal corners.
  const double c = std::min(w, h) * 0.16;
  for (int i = 0; i < 4; ++i) {
    // The remainder picks left or right and the quotient top or bottom, while sx and sy point the
    // triangle inwards. i = 1 is the top right corner, with sx = -1 and sy = 1.
    const double px = i % 2 ? x + w : x, py = i / 2 ? y + h : y;
    const double sx = i % 2 ? -1 : 1, sy = i / 2 ? -1 : 1;
    cairo_move_to(cr, px, py);
    cairo_line_to(cr, px + sx * c, py);
    cairo_line_to(cr, px, py + sy * c);
    cairo_close_path(cr);
    fillOutline(cr, pal::brass, darker(pal::brass, 0.6), 1);
  }
  if (lid) {
    roundedRect(cr, x + w / 2 - c * 0.45, y + h * 0.3 - c * 0.3, c * 0.9, c * 1.2, 1.5);
    fillOutline(cr, pal::brass, darker(pal::brass, 0.6), 1);
    keyhole(cr, x + w / 2, y + h * 0.3 + c * 0.3, c * 0.6);
  }
}

void rug(cairo_t* cr, double cx, double cy, double rx, double ry, Colour colour) {
  Saved s(cr);
  groundShadow(cr, cx, cy + 2, rx * 1.05, ry * 1.1, 0.25);
  cairo_translate(cr, cx, cy);
  // From here the rug is a unit circle, and line widths are fractions of its radii. With rx = 100
  // and ry = 30 the 0.06 ring is 6 wide at the sides and 1.8 at the front and back, as a flat rug
  // would look.
  cairo_scale(cr, rx, ry);
  circle(cr, 0, 0, 1);
  set(cr, colour);
  cairo_fill(cr);
  circle(cr, 0, 0, 0.86);
  set(cr, pal::mustard);
  cairo_set_line_width(cr, 0.06);
  cairo_stroke(cr);
  circle(cr, 0, 0, 0.6);
  set(cr, darker(colour, 0.25));
  cairo_fill(cr);
  circle(cr, 0, 0, 0.3);
  set(cr, mix(colour, pal::mustard, 0.5));
  cairo_fill(cr);
  circle(cr, 0, 0, 1);
  set(cr, darker(colour, 0.6));
  cairo_set_line_width(cr, 0.03);
  cairo_stroke(cr);
}

void cabinet(cairo_t* cr, double x, double baseY, double w, double h, int drawers, Colour wood) {
  const double y = baseY - h;
  groundShadow(cr, x + w / 2, baseY, w * 0.62, 7, 0.45);
  // Feet.
  for (double fx : {x + 5, x + w - 13}) {
    cairo_rectangle(cr, fx, baseY - 6, 8, 6);
    fillOutline(cr, darker(wood, 0.2), 1.2);
  }
  // Carcass and top.
  cairo_rectangle(cr, x + 2, y + 6, w - 4, h - 12);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
  stop(g, 0, lighter(wood, 0.12));
  stop(g, 1, darker(wood, 0.2));
  fillWith(cr, g, true);
  set(cr, darker(wood, 0.6));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  roundedRect(cr, x - 3, y, w + 6, 7, 2);
  fillOutline(cr, lighter(wood, 0.15), darker(wood, 0.6), 1.6);
  // A count of 0 or less is treated as one drawer, which also keeps the division below valid.
  const int n = std::max(1, drawers);
  // The drawers share the height left after 11 units at the top and 11 at the bottom: h = 100 with
  // three drawers gives 26 each.
  const double top = y + 11, dh = (h - 22) / n;
  for (int i = 0; i < n; ++i) {
    const double dy = top + i * dh;
    roundedRect(cr, x + 7, dy + 1.5, w - 14, dh - 3, 2);
    cairo_pattern_t* dg = cairo_pattern_create_linear(0, dy, 0, dy + dh);
    stop(dg, 0, lighter(wood, 0.18));
    stop(dg, 1, darker(wood, 0.05));
    fillWith(cr, dg, true);
    set(cr, darker(wood, 0.6));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    woodGrain(cr, x + 8, dy + 2.5, w - 16, dh - 5, wood, seedOf("drawer") + uint64_t(i * 13 + w),
              false);
    const double ky = dy + dh / 2;
    // Wide drawers get two knobs, narrow ones a single knob in the middle.
    if (w > 70) {
      for (double kx : {x + w * 0.3, x + w * 0.7}) {
        sphere(cr, kx, ky, std::min(3.2, dh * 0.14), lighter(pal::brass, 0.5),
               darker(pal::brass, 0.3));
      }
    } else {
      sphere(cr, x + w / 2, ky, std::min(3.2, dh * 0.14), lighter(pal::brass, 0.5),
             darker(pal::brass, 0.3));
    }
  }
}

void safe(cairo_t* cr, double x, double y, double w, double h, bool open) {
  groundShadow(cr, x + w / 2, y + h, w * 0.6, 6, 0.45);
  roundedRect(cr, x, y, w, h, 4);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w, y + h);
  stop(g, 0, lighter(pal::slate, 0.2));
  stop(g, 1, darker(pal::slate, 0.35));
  fillWith(cr, g, true);
  set(cr, darker(pal::slate, 0.65));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  const double m = std::min(w, h) * 0.1;
  const double ix = x + m, iy = y + m, iw = w - 2 * m, ih = h - 2 * m;
  if (open) {
    roundedRect(cr, ix, iy, iw, ih, 2);
    cairo_pattern_t* ig = cairo_pattern_create_linear(0, iy, 0, iy + ih);
    stop(ig, 0, rgb(0x141418));
    stop(ig, 1, rgb(0x2A2A30));
    fillWith(cr, ig);
    cairo_rectangle(cr, ix + 2, iy + ih * 0.55, iw - 4, 2.5);
    set(cr, pal::steel);
    cairo_fill(cr);
    // The door, swung towards us on its left hinge.
    cairo_move_to(cr, ix, iy);
    // The open door reaches past the body on the left, so the caller has to leave room there. For
    // a safe 100 by 100, the inset is 10 and the inner width 80, which puts the free edge at x -
    // 26.
    cairo_line_to(cr, ix - iw * 0.45, iy - ih * 0.06);
    cairo_line_to(cr, ix - iw * 0.45, iy + ih * 1.06);
    cairo_line_to(cr, ix, iy + ih);
    cairo_close_path(cr);
    fillOutline(cr, darker(pal::slate, 0.1), darker(pal::slate, 0.65), 1.8);
    sphere(cr, ix - iw * 0.3, iy + ih * 0.5, std::min(iw, ih) * 0.08, lighter(pal::steel, 0.4),
           darker(pal::iron, 0.2));
    return;
  }
  roundedRect(cr, ix, iy, iw, ih, 2);
  set(cr, withAlpha(darker(pal::slate, 0.5), 0.8));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // Dial with ticks, and a lever handle.
  const double r = std::min(iw, ih) * 0.24, cx = ix + iw * 0.42, cy = iy + ih * 0.5;
  sphere(cr, cx, cy, r, lighter(pal::steel, 0.45), darker(pal::steel, 0.3));
  circle(cr, cx, cy, r);
  set(cr, darker(pal::iron, 0.4));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  for (int i = 0; i < 20; ++i) {
    const double a = deg(i * 18);
    // Each fifth tick starts closer to the centre and is therefore longer. All twenty go into one
    // path and share the single stroke after the loop.
    const double r0 = r * (i % 5 == 0 ? 0.62 : 0.75);
    cairo_move_to(cr, cx + std::sin(a) * r0, cy - std::cos(a) * r0);
    cairo_line_to(cr, cx + std::sin(a) * r * 0.9, cy - std::cos(a) * r * 0.9);
  }
  set(cr, pal::ink);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  sphere(cr, cx, cy, r * 0.3, lighter(pal::iron, 0.4), darker(pal::iron, 0.2));
  const double hx = ix + iw * 0.8;
  cairo_rectangle(cr, hx - 2, cy - ih * 0.22, 4, ih * 0.44);
  fillOutline(cr, pal::steel, darker(pal::iron, 0.4), 1.2);
  sphere(cr, hx, cy, 3.5, lighter(pal::steel, 0.4), darker(pal::iron, 0.2));
}

void chalkboard(cairo_t* cr, double x, double y, double w, double h,
                const std::vector<std::string>& lines) {
  softShadow(cr, x, y, w, h, 2, 6, 0.4, 2, 4);
  cairo_rectangle(cr, x, y, w, h);
  fillOutline(cr, pal::oak, darker(pal::oak, 0.6), 2);
  const double f = std::max(4.0, std::min(w, h) * 0.07);
  cairo_rectangle(cr, x + f, y + f, w - 2 * f, h - 2 * f);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w, y + h);
  stop(g, 0, rgb(0x35473C));
  stop(g, 1, rgb(0x223028));
  fillWith(cr, g);
  // Old smudges of wiped chalk.
  Rng rng(seedOf("chalk") + uint64_t(w + h));
  for (int i = 0; i < 6; ++i) {
    Saved s(cr);
    cairo_translate(cr, x + f + rng.uniform() * (w - 2 * f), y + f + rng.uniform() * (h - 2 * f));
    cairo_scale(cr, rng.range(10, 24), rng.range(4, 8));
    circle(cr, 0, 0, 1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.04);
    cairo_fill(cr);
  }
  const size_t n = std::max<size_t>(1, lines.size());
  // Works like the layout in note, but inside the frame. A board 100 by 100 has f = 7 and 86
  // usable units: three lines get about 24.4 each, and a single line is capped at 34.4.
  const double lineH = std::min((h - 2 * f) * 0.85 / n, (h - 2 * f) * 0.4);
  const double top = y + (h - lineH * n) / 2;
  for (size_t i = 0; i < lines.size(); ++i) {
    useFont(cr, Font::Hand, lineH * 0.75);
    double tw = textWidth(cr, lines[i]);
    double sz = lineH * 0.75;
    if (tw > (w - 2 * f) * 0.9) {
      sz *= (w - 2 * f) * 0.9 / tw;
      useFont(cr, Font::Hand, sz);
      tw = textWidth(cr, lines[i]);
    }
    // The fixed 77 takes the place of the line number, so equal lines on one board share the same
    // wobble.
    handText(cr, lines[i], x + (w - tw) / 2, top + lineH * (i + 0.8), sz,
             withAlpha(pal::paper, 0.92), seedOf(lines[i]) + 77);
  }
  // Chalk ledge with a stub of chalk.
  cairo_rectangle(cr, x + f, y + h - f, w - 2 * f, 3);
  set(cr, darker(pal::oak, 0.3));
  cairo_fill(cr);
  roundedRect(cr, x + w * 0.7, y + h - f - 2.5, 10, 3, 1.5);
  set(cr, pal::paper);
  cairo_fill(cr);
}

void candle(cairo_t* cr, double cx, double baseY, double h, bool lit) {
  const double w = h * 0.22;
  // Painted before the candle so that the wax and the holder stay solid against the light.
  if (lit) lightGlow(cr, cx, baseY - h - w * 0.6, h * 1.6, pal::candle, 0.6);
  cairo_save(cr);
  cairo_translate(cr, cx, baseY - 2);
  cairo_scale(cr, w * 1.4, 3);
  circle(cr, 0, 0, 1);
  cairo_restore(cr);
  fillOutline(cr, pal::brass, darker(pal::brass, 0.6), 1.2);
  cairo_rectangle(cr, cx - w / 2, baseY - h, w, h - 3);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - w / 2, 0, cx + w / 2, 0);
  stop(g, 0, pal::paper);
  stop(g, 1, darker(pal::cream, 0.15));
  fillWith(cr, g, true);
  set(cr, darker(pal::cream, 0.45));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_move_to(cr, cx, baseY - h);
  cairo_line_to(cr, cx, baseY - h - w * 0.35);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // What follows is only the flame; an unlit candle ends with its wick.
  if (!lit) return;
  const double fy = baseY - h - w * 0.3;
  // Two mirrored curves run from the tip to the base and back, making a teardrop. The base lies
  // slightly below the top of the wick, so the flame appears to hold on to it.
  cairo_move_to(cr, cx, fy - w * 1.4);
  cairo_curve_to(cr, cx + w * 0.5, fy - w * 0.6, cx + w * 0.45, fy, cx, fy);
  cairo_curve_to(cr, cx - w * 0.45, fy, cx - w * 0.5, fy - w * 0.6, cx, fy - w * 1.4);
  cairo_pattern_t* fg = cairo_pattern_create_linear(0, fy - w * 1.4, 0, fy);
  stop(fg, 0, rgb(0xFFF2C0));
  stop(fg, 0.6, rgb(0xFFC050));
  stop(fg, 1, rgb(0xE06020));
  fillWith(cr, fg);
}

void plaque(cairo_t* cr, double x, double y, double w, double h, const std::string& text,
            Colour metal) {
  softShadow(cr, x, y, w, h, 3, 4, 0.4, 1.5, 2.5);
  roundedRect(cr, x, y, w, h, std::min(w, h) * 0.18);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w, y + h);
  stop(g, 0, lighter(metal, 0.45));
  stop(g, 0.5, metal);
  stop(g, 1, darker(metal, 0.3));
  fillWith(cr, g, true);
  set(cr, darker(metal, 0.65));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  const double sz = h * 0.58;
  useFont(cr, Font::SerifBold, sz);
  double tw = textWidth(cr, text);
  // Shrinks the text only when it is wider than 80% of the plate; short words keep the size set by
  // the height.
  double size = tw > w * 0.8 ? sz * w * 0.8 / tw : sz;
  // A light copy, moved slightly down and to the right, lies under the dark text. It looks like
  // the lit lower edge of engraved letters, so it has to be drawn first.
  centredText(cr, text, x + w / 2 + 0.6, y + h / 2 + 0.8, size, withAlpha(lighter(metal, 0.6), 0.8),
              Font::SerifBold);
  centredText(cr, text, x + w / 2, y + h / 2, size, darker(metal, 0.7), Font::SerifBold);
}

// ---------------------------------------------------------------- buttons
void roundButton(cairo_t* cr, double cx, double cy, double r, Colour face, Colour rim) {
  // Shadow: a few widening, fading discs below the button.
  for (int i = 0; i < 6; ++i) {
    circle(cr, cx + 0.4, cy + r * 0.07 + 0.6, r + i * 0.35);
    cairo_set_source_rgba(cr, 0.06, 0.03, 0.02, 0.09);
    cairo_fill(cr);
  }
  // Rim.
  cairo_pattern_t* rg = cairo_pattern_create_linear(cx, cy - r, cx, cy + r);
  stop(rg, 0, lighter(rim, 0.55));
  stop(rg, 0.5, rim);
  stop(rg, 1, darker(rim, 0.45));
  circle(cr, cx, cy, r);
  fillWith(cr, rg);
  // The radius is reduced by half the line width, which keeps the stroke inside the button's own
  // radius.
  circle(cr, cx, cy, r - 0.5);
  set(cr, darker(rim, 0.65));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // Face: a dome lit from above.
  const double fr = r * 0.84;
  // The gradient's inner circle lies half a face radius above the centre, which puts the bright
  // spot near the top. The outer circle is 10% larger than the face, so the edge does not reach
  // full dark.
  cairo_pattern_t* fg = cairo_pattern_create_radial(cx, cy - fr * 0.5, fr * 0.1, cx, cy, fr * 1.1);
  stop(fg, 0, lighter(face, 0.3));
  stop(fg, 1, darker(face, 0.35));
  circle(cr, cx, cy, fr);
  fillWith(cr, fg);
  circle(cr, cx, cy, fr);
  set(cr, darker(face, 0.6));
  cairo_set_line_width(cr, std::max(0.8, r * 0.04));
  cairo_stroke(cr);
  // Gloss across the top half.
  Saved s(cr);
  // The ellipse spans from 0.87 to 0.03 of the face radius above the centre, so the shine stays on
  // the upper half and does not touch the rim.
  cairo_translate(cr, cx, cy - fr * 0.45);
  cairo_scale(cr, fr * 0.72, fr * 0.42);
  cairo_pattern_t* gg = cairo_pattern_create_linear(0, -1, 0, 1);
  cairo_pattern_add_color_stop_rgba(gg, 0, 1, 1, 0.95, 0.38);
  cairo_pattern_add_color_stop_rgba(gg, 1, 1, 1, 0.95, 0.0);
  circle(cr, 0, 0, 1);
  fillWith(cr, gg);
}

void pillButton(cairo_t* cr, double x, double y, double w, double h, Colour face,
                const std::string& text, double textSize, Colour textColour, Colour rim) {
  const double r = h / 2;
  for (int i = 0; i < 5; ++i) {
    roundedRect(cr, x + 1 - i * 0.3, y + 2 - i * 0.2, w - 2 + i * 0.6, h - 2 + i * 0.5, r);
    cairo_set_source_rgba(cr, 0.06, 0.03, 0.02, 0.1);
    cairo_fill(cr);
  }
  // x, y, w and h describe the whole footprint. The body is 2 narrower and 3 shorter than that,
  // which leaves room below for most of the shadow.
  const double bx = x + 1, by = y + 0.5, bw = w - 2, bh = h - 3;
  roundedRect(cr, bx, by, bw, bh, bh / 2);
  cairo_pattern_t* rg = cairo_pattern_create_linear(0, by, 0, by + bh);
  stop(rg, 0, lighter(rim, 0.55));
  stop(rg, 0.5, rim);
  stop(rg, 1, darker(rim, 0.45));
  fillWith(cr, rg, true);
  set(cr, darker(rim, 0.65));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // The visible rim is a tenth of the body's height but at least 2: h = 43 gives a body of 40 and
  // a rim of 4.
  const double in = std::max(2.0, bh * 0.1);
  const double fx = bx + in, fy = by + in, fw = bw - 2 * in, fh = bh - 2 * in;
  roundedRect(cr, fx, fy, fw, fh, fh / 2);
  cairo_pattern_t* fg = cairo_pattern_create_linear(0, fy, 0, fy + fh);
  stop(fg, 0, lighter(face, 0.25));
  stop(fg, 0.55, face);
  stop(fg, 1, darker(face, 0.3));
  fillWith(cr, fg, true);
  set(cr, darker(face, 0.6));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  roundedRect(cr, fx + fh * 0.3, fy + 1, fw - fh * 0.6, fh * 0.42, fh * 0.21);
  cairo_pattern_t* gg = cairo_pattern_create_linear(0, fy, 0, fy + fh * 0.45);
  cairo_pattern_add_color_stop_rgba(gg, 0, 1, 1, 0.95, 0.35);
  cairo_pattern_add_color_stop_rgba(gg, 1, 1, 1, 0.95, 0.0);
  fillWith(cr, gg);
  // An empty text gives a blank button, for callers that draw their own symbol on it.
  if (!text.empty()) {
    label(cr, text, fx + fw / 2, fy + fh / 2, textSize, textColour, darker(face, 0.65),
          Font::SansBold, std::max(1.0, textSize * 0.08));
  }
}

// ---------------------------------------------------------------- text
void useFont(cairo_t* cr, Font f, double size) {
  // Fonts are looked up by family name. On a machine without them the font system substitutes
  // another, and text widths and the finished pictures change. The defaults set here are what
  // Font::Sans uses.
  const char* family = "DejaVu Sans";
  cairo_font_slant_t slant = CAIRO_FONT_SLANT_NORMAL;
  cairo_font_weight_t weight = CAIRO_FONT_WEIGHT_NORMAL;
  switch (f) {
    case Font::Sans:
      break;
    case Font::SansBold:
      weight = CAIRO_FONT_WEIGHT_BOLD;
      break;
    case Font::Serif:
      family = "DejaVu Serif";
      break;
    case Font::SerifBold:
      family = "DejaVu Serif";
      weight = CAIRO_FONT_WEIGHT_BOLD;
      break;
    case Font::SerifItalic:
      family = "DejaVu Serif";
      slant = CAIRO_FONT_SLANT_ITALIC;
      break;
    case Font::Hand:
      // A slanted, condensed serif passes for handwriting; handText adds the unevenness.
      family = "DejaVu Serif Condensed";
      slant = CAIRO_FONT_SLANT_ITALIC;
      break;
  }
  cairo_select_font_face(cr, family, slant, weight);
  cairo_set_font_size(cr, size);
}

// Measures with the font currently set in the context, so call useFont first. It returns the
// advance, not the inked width, so trailing spaces count.
double textWidth(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  return e.x_advance;
}

namespace {
void centredOrigin(cairo_t* cr, const std::string& text, double cx, double cy, double& ox,
                   double& oy) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  // Centres the inked box, not the advance. With a left bearing of 1, a width of 20 and cx = 50,
  // the text starts at 39. Height is taken from the actual letters too, so words with and without
  // descenders get different baselines around the same cy.
  ox = cx - (e.x_bearing + e.width / 2);
  oy = cy - (e.y_bearing + e.height / 2);
}
}  // namespace

void label(cairo_t* cr, const std::string& text, double cx, double cy, double size, Colour fill,
           Colour outline, Font font, double outlineW) {
  Saved s(cr);
  useFont(cr, font, size);
  double ox, oy;
  centredOrigin(cr, text, cx, cy, ox, oy);
  // Drop shadow, outline, then the fill on top.
  cairo_move_to(cr, ox + size * 0.04, oy + size * 0.07);
  cairo_text_path(cr, text.c_str());
  // Half of the stroke lies inside the letters and is covered by the fill. Doubling the width
  // leaves outlineW visible outside.
  cairo_set_line_width(cr, outlineW * 2);
  set(cr, withAlpha(pal::black, 0.35 * outline.a));
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_move_to(cr, ox, oy);
  cairo_text_path(cr, text.c_str());
  set(cr, outline);
  cairo_stroke_preserve(cr);
  set(cr, fill);
  cairo_fill(cr);
}

void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                 Colour fill, Font font) {
  Saved s(cr);
  useFont(cr, font, size);
  double ox, oy;
  centredOrigin(cr, text, cx, cy, ox, oy);
  // The current point is the baseline start worked out for this font and size, so both must be set
  // before centredOrigin measures.
  cairo_move_to(cr, ox, oy);
  set(cr, fill);
  cairo_show_text(cr, text.c_str());
}

std::vector<std::string> utf8Chars(const std::string& text) {
  std::vector<std::string> chars;
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = text[i];
    // The lead byte tells how long the character is: 0xC3 0xA9 becomes one piece of two bytes. The
    // text is expected to be valid UTF-8; if it breaks off in the middle of a character, substr
    // simply returns the bytes that are left.
    const size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    chars.push_back(text.substr(i, n));
    i += n;
  }
  return chars;
}

void handText(cairo_t* cr, const std::string& text, double x, double y, double size, Colour ink,
              uint64_t seed) {
  Saved s(cr);
  useFont(cr, Font::Hand, size);
  set(cr, ink);
  Rng rng(seed);
  double pen = x;
  for (const std::string& ch : utf8Chars(text)) {
    // The character is measured before its own tilt is applied, and the pen moves on by the plain
    // advance. The wobble therefore does not add up along the line, and the width stays close to
    // what callers measured to centre it.
    cairo_text_extents_t e;
    cairo_text_extents(cr, ch.c_str(), &e);
    // Each character gets its own scope, so its shift of up to 5% of the size and its tilt of up
    // to 4 degrees do not carry over to the next.
    Saved g(cr);
    cairo_translate(cr, pen, y + rng.range(-0.05, 0.05) * size);
    cairo_rotate(cr, deg(rng.range(-4, 4)));
    cairo_move_to(cr, 0, 0);
    cairo_show_text(cr, ch.c_str());
    pen += e.x_advance;
  }
}

void segmentDigits(cairo_t* cr, const std::string& digits, double x, double y, double h, Colour on,
                   Colour off) {
  // Segments a..g: top, top-right, bottom-right, bottom, bottom-left, top-left, middle.
  static const unsigned char kMask[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                          0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  // All sizes follow from the height: h = 100 gives digits 55 wide, bars 11 thick and a gap of
  // 2.75 at each end of a bar.
  const double w = h * 0.55, t = h * 0.11, g = t * 0.25;
  double px = x;
  for (char ch : digits) {
    // The mask stays 0 for characters that are neither a digit nor a minus sign, which draws all
    // seven bars in the off colour. A space draws no bars but still takes up a full place.
    unsigned char mask = 0;
    if (ch >= '0' && ch <= '9')
      mask = kMask[ch - '0'];
    else if (ch == '-')
      mask = 0x40;
    auto seg = [&](double x0, double y0, double x1, double y1, bool lit) {
      // A hexagonal bar from (x0,y0) to (x1,y1).
      const bool horiz = y0 == y1;
      cairo_new_path(cr);
      if (horiz) {
        cairo_move_to(cr, x0 + g, y0);
        cairo_line_to(cr, x0 + t / 2 + g, y0 - t / 2);
        cairo_line_to(cr, x1 - t / 2 - g, y0 - t / 2);
        cairo_line_to(cr, x1 - g, y0);
        cairo_line_to(cr, x1 - t / 2 - g, y0 + t / 2);
        cairo_line_to(cr, x0 + t / 2 + g, y0 + t / 2);
      } else {
        cairo_move_to(cr, x0, y0 + g);
        cairo_line_to(cr, x0 + t / 2, y0 + t / 2 + g);
        cairo_line_to(cr, x0 + t / 2, y1 - t / 2 - g);
        cairo_line_to(cr, x0, y1 - g);
        cairo_line_to(cr, x0 - t / 2, y1 - t / 2 - g);
        cairo_line_to(cr, x0 - t / 2, y0 + t / 2 + g);
      }
      cairo_close_path(cr);
      set(cr, lit ? on : off);
      cairo_fill(cr);
    };
    // These are the centre lines of the bars. They lie half a bar's thickness inside the cell, so
    // the outer edges of the bars meet its borders.
    const double l = px + t / 2, r = px + w - t / 2, top = y + t / 2, mid = y + h / 2,
                 bot = y + h - t / 2;
    if (ch != ' ') {
      seg(l, top, r, top, mask & 0x01);
      seg(r, top, r, mid, mask & 0x02);
      seg(r, mid, r, bot, mask & 0x04);
      seg(l, bot, r, bot, mask & 0x08);
      seg(l, mid, l, bot, mask & 0x10);
      seg(l, top, l, mid, mask & 0x20);
      seg(l, mid, r, mid, mask & 0x40);
    }
    px += w + t * 1.2;
  }
  // A transparent on colour gets no glow. The glow is centred on the whole row, including the
  // spacing after the last digit, and its radius uses at least the digit height, so a short row is
  // still lit.
  if (on.a > 0) {
    lightGlow(cr, x + (px - x) / 2, y + h / 2, std::max(px - x, h) * 0.7, on, 0.18);
  }
}

}  // namespace art::kit
