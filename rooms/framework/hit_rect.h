#pragma once
// A room's hit rectangle: x1 < x < x2 and y1 < y < y2, both bounds excluded, so a touch that
// ends exactly on an edge is outside.
namespace game {

struct HitRect {
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  bool contains(float x, float y) const { return x1 < x && x < x2 && y1 < y && y < y2; }
  bool empty() const { return x2 <= x1 || y2 <= y1; }
};

}  // namespace game
