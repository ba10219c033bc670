#pragma once
// Plain value types shared by the engine and the platform layer.
#include <cstdint>

namespace qm {

struct Point {
  float x = 0, y = 0;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  bool operator!=(const Color& o) const { return !(*this == o); }
};

// Content-unit rectangle: left, top, width, height.
struct Box {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(float px, float py) const {
    return px >= x && px <= x + w && py >= y && py <= y + h;
  }
};

// The canvas every scene is laid out on, in content units. What lies outside it shows only in
// a window's margins.
constexpr Box kCanvas{0, 0, 320, 480};

}  // namespace qm
