/*
 * Walks the tree once, turning each object into a flat JSON record that names its parent by number
 * instead of nesting inside it.
 */
#include "engine/tree_dump.h"

#include <map>
#include <nlohmann/json.hpp>

namespace qm {

std::string dumpTree(DisplayObject& root, int indent, const FocusTarget* focused) {
  nlohmann::json out = nlohmann::json::array();
  std::map<const DisplayObject*, int> ids;
  walk(root, [&](DisplayObject& o, int) {
    // Taken before the insertion below, so ids run 0, 1, 2 in visiting order.
    int id = static_cast<int>(ids.size());
    ids[&o] = id;
    nlohmann::json j;
    j["id"] = id;
    // Null for an object whose parent has no number yet, such as a given root that sits inside a
    // larger tree.
    j["parent"] =
        o.parent() && ids.count(o.parent()) ? nlohmann::json(ids[o.parent()]) : nlohmann::json();
    j["kind"] = kindName(o.kind());
    if (o.kind() == Kind::Picture) j["path"] = static_cast<Picture&>(o).path();
    if (o.kind() == Kind::Text) j["text"] = static_cast<Text&>(o).text;
    Point p = o.worldPosition();
    j["x"] = p.x;
    j["y"] = p.y;
    j["width"] = o.width;
    j["height"] = o.height;
    j["rotation"] = o.rotation;
    j["alpha"] = o.alpha;
    j["visible"] = o.effectivelyVisible();
    j["highlight"] = o.exposure;
    if (!o.name.empty()) j["name"] = o.name;
    if (!o.label.empty()) j["label"] = o.label;
    if (focused && focused->object.get() == &o) {
      j["focus"] = true;
      // A negative spot means the object as a whole has the focus, so no box is written.
      if (focused->spot >= 0) {
        const Box& b = focused->box;
        j["focusBox"] = {b.x, b.y, b.w, b.h};
      }
    }
    out.push_back(j);
  });
  return out.dump(indent);
}

}  // namespace qm
