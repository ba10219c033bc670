/*
 * Blends colours linearly per channel and produces repeatable pseudo-random numbers. Tints go
 * through mix towards a warm end colour that borrows the input's alpha, so opacity survives. Each
 * draw advances the generator's state, so adding or reordering draws changes the later values from
 * that Rng.
 */
#include "tools/artgen/kit/colour.h"

#include <cmath>

namespace art::kit {

Colour rgb(int hex, double alpha) {
  return Colour{((hex >> 16) & 255) / 255.0, ((hex >> 8) & 255) / 255.0, (hex & 255) / 255.0,
                alpha};
}
Colour mix(Colour a, Colour b, double t) {
  return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
}
Colour lighter(Colour c, double t) {
  Colour w{1.0, 0.97, 0.90, c.a};
  return mix(c, w, t);
}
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
void addStop(cairo_pattern_t* p, double at, Colour c, double alphaScale) {
  cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, c.a * alphaScale);
}

// ---------------------------------------------------------------- randomness
uint64_t Rng::next() {
  uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
double Rng::uniform() {
  // The top 53 bits divided by 2^53 stay below 1.
  return double(next() >> 11) * (1.0 / 9007199254740992.0);
}
double Rng::range(double lo, double hi) {
  return lo + (hi - lo) * uniform();
}
int Rng::integer(int lo, int hi) {
  // integer(3, 7) takes the remainder by 5, which is 0 to 4, giving 3 to 7; hi must not be below
  // lo.
  return lo + int(next() % uint64_t(hi - lo + 1));
}
uint64_t seedOf(const std::string& name) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  return h;
}

}  // namespace art::kit
