#pragma once
// The display tree as JSON, so any state can be checked from outside.
#include <nlohmann/json.hpp>

#include "engine/display.h"

namespace qm {
// An array of objects in drawing order: id, parent id, kind, picture path or text, stage
// position of the anchor, size, rotation, opacity, visibility (through the ancestors too),
// highlight and name.
nlohmann::json dumpTree(DisplayObject& root);
}  // namespace qm
