#pragma once
// A room's hit rectangle: x1 < x < x2 and y1 < y < y2, both bounds excluded, so a touch that
// ends exactly on an edge is outside.
namespace game {

// The two spans of a rectangle, typed so that x and y cannot be swapped:
// at(x(50, 100), y(50, 150)) reads as the rooms' "x 50-100, y 50-150".
struct XSpan {
  float from, to;
};
struct YSpan {
  float from, to;
};
constexpr XSpan x(float from, float to) {
  return {from, to};
}
constexpr YSpan y(float from, float to) {
  return {from, to};
}

struct HitRect {
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  bool contains(float px, float py) const { return x1 < px && px < x2 && y1 < py && py < y2; }
  bool empty() const { return x2 <= x1 || y2 <= y1; }
};

constexpr HitRect at(XSpan xs, YSpan ys) {
  return HitRect{xs.from, xs.to, ys.from, ys.to};
}

}  // namespace game
