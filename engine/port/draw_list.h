#pragma once
// What the engine hands to a backend to draw: flat commands in content units.
// Shapes are already turned into stage-space polygons, so a backend only fills triangles,
// copies pictures and draws text.
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace qm {

class PictureHandle;

struct DrawCmd {
  enum Type { Picture, Polygon, Text, ClipPush, ClipPop } type = Polygon;
  // Picture and Text: unrotated destination box; rotation (degrees, clockwise) about pivot.
  Box box;
  Point pivot;
  float rotation = 0;
  float alpha = 1;
  bool additive = false;
  float exposure = 0;
  // May show in a window's margins; otherwise the backend cuts it off at the canvas edge.
  bool bleed = false;
  // Pictures: their pixels multiplied by this (a pressed button is darker).
  float shade = 1;
  std::shared_ptr<PictureHandle> picture;
  // Polygon: a convex-or-not fan is not assumed; `points` are triangles (3 points each).
  std::vector<Point> triangles;
  Color color;
  // Text
  std::string text;
  float fontSize = 0;
  bool bold = false;

  bool operator==(const DrawCmd& o) const;
};

using DrawList = std::vector<DrawCmd>;

}  // namespace qm
