/*
 * Compares draw commands exactly, field by field with no tolerance, which also lets whole draw
 * lists be compared with ==.
 */
#include "engine/port/draw_list.h"

namespace qm {

static bool same(const Box& a, const Box& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool DrawCmd::operator==(const DrawCmd& o) const {
  // Pictures match by handle, not path, and fields the type does not use still count. Triangle
  // counts must agree before the loop below indexes both lists.
  if (type != o.type || alpha != o.alpha || additive != o.additive || exposure != o.exposure ||
      bleed != o.bleed || shade != o.shade || rotation != o.rotation || !same(box, o.box) ||
      pivot.x != o.pivot.x || pivot.y != o.pivot.y || picture != o.picture || color != o.color ||
      text != o.text || fontSize != o.fontSize || bold != o.bold ||
      triangles.size() != o.triangles.size()) {
    return false;
  }
  for (size_t i = 0; i < triangles.size(); ++i) {
    if (triangles[i].x != o.triangles[i].x || triangles[i].y != o.triangles[i].y) return false;
  }
  return true;
}

}  // namespace qm
