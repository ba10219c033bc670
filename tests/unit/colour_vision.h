#pragma once
// Colour-vision checks on drawn pictures: the three kinds of dichromacy simulated with the
// matrices of Machado, Oliveira and Fernandes (2009) at severity 1.0 on linear RGB, colour
// distance as CIEDE2000 (Little CMS), and whether a patch of a picture shows a given
// ColourCue sign.
#include <lcms2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/sdl/sdl_backend.h"
#include "rooms/table/colour_cue.h"

namespace colour_vision {

struct Rgb {
  double r = 0, g = 0, b = 0;  // sRGB, 0 to 1
};
struct Box {
  double x = 0, y = 0, w = 0, h = 0;
};

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
constexpr Vision kDichromacies[] = {Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia};
inline const char* visionName(Vision v) {
  switch (v) {
    case Vision::Protanopia:
      return "protanopia";
    case Vision::Deuteranopia:
      return "deuteranopia";
    case Vision::Tritanopia:
      return "tritanopia";
    case Vision::Normal:
      break;
  }
  return "normal vision";
}

inline double toLinear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
inline double toSrgb(double c) {
  c = std::clamp(c, 0.0, 1.0);
  return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

// What a dichromat sees of `c`.
inline Rgb simulate(Vision v, Rgb c) {
  using M = std::array<double, 9>;
  static const M kProtan = {0.152286, 1.052583,  -0.204868, 0.114503, 0.786281,
                            0.099216, -0.003882, -0.048116, 1.051998};
  static const M kDeutan = {0.367322, 0.860646,  -0.227968, 0.280085, 0.672501,
                            0.047413, -0.011820, 0.042940,  0.968881};
  static const M kTritan = {1.255528, -0.076749, -0.178779, -0.078411, 0.930809,
                            0.147602, 0.004733,  0.691367,  0.303900};
  if (v == Vision::Normal) return c;
  const M& m = v == Vision::Protanopia ? kProtan : v == Vision::Deuteranopia ? kDeutan : kTritan;
  const double l[3] = {toLinear(c.r), toLinear(c.g), toLinear(c.b)};
  double o[3];
  for (int i = 0; i < 3; ++i) o[i] = m[i * 3] * l[0] + m[i * 3 + 1] * l[1] + m[i * 3 + 2] * l[2];
  return {toSrgb(o[0]), toSrgb(o[1]), toSrgb(o[2])};
}

inline cmsCIELab lab(Rgb c) {
  const double r = toLinear(c.r), g = toLinear(c.g), b = toLinear(c.b);
  // sRGB primaries, D65 white.
  const cmsCIEXYZ xyz{0.4124 * r + 0.3576 * g + 0.1805 * b, 0.2126 * r + 0.7152 * g + 0.0722 * b,
                      0.0193 * r + 0.1192 * g + 0.9505 * b};
  const cmsCIEXYZ d65{0.95047, 1.0, 1.08883};
  cmsCIELab out;
  cmsXYZ2Lab(&d65, &out, &xyz);
  return out;
}

inline double ciede2000(Rgb a, Rgb b) {
  const cmsCIELab la = lab(a), lb = lab(b);
  return cmsCIE2000DeltaE(&la, &lb, 1, 1, 1);
}

inline double distance(Vision v, Rgb a, Rgb b) {
  return ciede2000(simulate(v, a), simulate(v, b));
}

// The mean colour of the pixels whose centres lie in the box (picture pixels).
inline Rgb meanColour(const qm::PixelImage& img, Box b) {
  double r = 0, g = 0, bl = 0;
  int n = 0;
  for (int y = int(b.y); y < int(std::ceil(b.y + b.h)); ++y) {
    for (int x = int(b.x); x < int(std::ceil(b.x + b.w)); ++x) {
      if (x + 0.5 < b.x || x + 0.5 > b.x + b.w || y + 0.5 < b.y || y + 0.5 > b.y + b.h) continue;
      const auto p = img.at(x, y);
      r += p.r;
      g += p.g;
      bl += p.b;
      ++n;
    }
  }
  if (n == 0) return {};
  return {r / n / 255, g / n / 255, bl / n / 255};
}

inline bool insideOutline(const std::vector<game::CuePoint>& poly, double x, double y) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const auto &p = poly[i], &q = poly[j];
    if ((p.y > y) != (q.y > y) && x < (q.x - p.x) * (y - p.y) / (q.y - p.y) + p.x) in = !in;
  }
  return in;
}

// A sign's pixels stand out this far (CIEDE2000) from the colour they are drawn on; a
// highlight or a shadow on the colour does not.
constexpr double kSignStandsOut = 40;
// A shaped colour's pixels lie this close to it; its outline and what is around it do not.
constexpr double kSameColour = 15;

// How well the patch `b` of the picture shows the sign `cue` filling it: the share of
// agreement (intersection over union) between the sign's shape and the pixels that stand
// out from the patch's background colour `around`. 0 when nothing stands out.
// With `shaped`, the sign is the patch of colour `around` itself: its pixels are those close
// to it rather than those far from it.
inline double cueMatch(const qm::PixelImage& img, Box b, game::ColourCue cue, Rgb around,
                       bool shaped = false) {
  const auto& outline = game::cueOutline(cue);
  if (outline.empty()) return 0;
  std::vector<double> far;
  std::vector<bool> want;
  for (int y = int(b.y); y < int(std::ceil(b.y + b.h)); ++y) {
    for (int x = int(b.x); x < int(std::ceil(b.x + b.w)); ++x) {
      const auto p = img.at(x, y);
      far.push_back(ciede2000({p.r / 255.0, p.g / 255.0, p.b / 255.0}, around));
      want.push_back(
          insideOutline(outline, (x + 0.5 - b.x) / b.w - 0.5, (y + 0.5 - b.y) / b.h - 0.5));
    }
  }
  int both = 0, either = 0;
  for (size_t i = 0; i < far.size(); ++i) {
    const bool shown = shaped ? far[i] < kSameColour : far[i] > kSignStandsOut;
    both += shown && want[i];
    either += shown || want[i];
  }
  return either ? double(both) / either : 0;
}

// The sign that the patch shows best, and how well.
inline game::ColourCue bestCue(const qm::PixelImage& img, Box b, Rgb around, double* score,
                               bool shaped = false) {
  using game::ColourCue;
  ColourCue best = ColourCue::None;
  *score = 0;
  for (ColourCue c : {ColourCue::Triangle, ColourCue::Circle, ColourCue::Diamond, ColourCue::Cross,
                      ColourCue::Square, ColourCue::Tick}) {
    const double s = cueMatch(img, b, c, around, shaped);
    if (s > *score) {
      *score = s;
      best = c;
    }
  }
  return best;
}

}  // namespace colour_vision
