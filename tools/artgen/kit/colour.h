#pragma once
// Colours, the palette and the fixed-seed randomness every texture uses.
#include <cairo.h>

#include <cstdint>
#include <string>

namespace art::kit {

// ---------------------------------------------------------------- colour
struct Colour {
  double r, g, b, a = 1.0;
};
Colour rgb(int hex, double alpha = 1.0);    // rgb(0xC8A060)
Colour mix(Colour a, Colour b, double t);   // t=0 -> a, t=1 -> b
Colour lighter(Colour c, double t = 0.25);  // towards warm white
Colour darker(Colour c, double t = 0.3);    // towards warm near-black
Colour withAlpha(Colour c, double a);
void set(cairo_t* cr, Colour c);
// A colour stop on a cairo gradient.
void addStop(cairo_pattern_t* p, double at, Colour c, double alphaScale = 1.0);

// The palette: warm woods and papers, deep muted wall colours, brass, candle light.
namespace pal {
inline const Colour ink = {0.16, 0.11, 0.09};  // outlines and handwriting
inline const Colour night = {0.10, 0.09, 0.16};
inline const Colour cream = {0.97, 0.92, 0.80};
inline const Colour parchment = {0.93, 0.85, 0.67};
inline const Colour paper = {0.98, 0.95, 0.87};
inline const Colour walnut = {0.36, 0.22, 0.13};
inline const Colour oak = {0.62, 0.42, 0.24};
inline const Colour honey = {0.80, 0.58, 0.32};
inline const Colour mahogany = {0.45, 0.18, 0.13};
inline const Colour brass = {0.82, 0.64, 0.30};
inline const Colour gold = {0.95, 0.78, 0.38};
inline const Colour copper = {0.72, 0.40, 0.22};
inline const Colour iron = {0.27, 0.27, 0.29};
inline const Colour steel = {0.55, 0.57, 0.60};
inline const Colour stone = {0.62, 0.58, 0.52};
inline const Colour brick = {0.62, 0.30, 0.22};
inline const Colour teal = {0.17, 0.40, 0.42};
inline const Colour sage = {0.52, 0.62, 0.48};
inline const Colour moss = {0.30, 0.42, 0.25};
inline const Colour leaf = {0.36, 0.58, 0.30};
inline const Colour plum = {0.38, 0.20, 0.33};
inline const Colour burgundy = {0.50, 0.15, 0.18};
inline const Colour rust = {0.72, 0.35, 0.20};
inline const Colour mustard = {0.82, 0.64, 0.22};
inline const Colour navy = {0.15, 0.20, 0.34};
inline const Colour slate = {0.33, 0.38, 0.44};
inline const Colour dusk = {0.42, 0.36, 0.52};
inline const Colour rose = {0.80, 0.50, 0.50};
inline const Colour sky = {0.62, 0.78, 0.88};
inline const Colour candle = {1.00, 0.84, 0.52};    // warm light
inline const Colour daylight = {1.00, 0.97, 0.86};  // the outside through an open door
inline const Colour white = {1, 1, 1};
inline const Colour black = {0, 0, 0};
}  // namespace pal

// ---------------------------------------------------------------- deterministic randomness
// A small fixed-seed generator (splitmix64). Give each texture its own seed.
class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
  uint64_t next();
  double uniform();                    // [0, 1)
  double range(double lo, double hi);  // [lo, hi)
  int integer(int lo, int hi);         // [lo, hi]

 private:
  uint64_t s_;
};
// A stable seed from a name, for "the same texture every time for this room".
uint64_t seedOf(const std::string& name);

}  // namespace art::kit
