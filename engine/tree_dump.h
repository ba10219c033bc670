#pragma once
// The display tree as JSON text, so any state can be checked from outside.
#include <string>

#include "engine/display.h"
#include "engine/focus.h"

namespace qm {
// An array of objects in drawing order: id, parent id, kind, picture path or text, stage
// position of the anchor, size, rotation, opacity, visibility (through the ancestors too),
// highlight and name; the object the focus ring is on has "focus": true (and, for a spot of
// it, "focusBox": [x, y, w, h]). indent as for JSON printers: -1 for one line, N for N spaces
// a level.
std::string dumpTree(DisplayObject& root, int indent = -1, const FocusTarget* focused = nullptr);
}  // namespace qm
