#pragma once
// Text measuring and wrapping in content units, through the platform's font metrics
// (an estimate when the platform has none).
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace qm {

class TextMetrics;
void setTextMetrics(TextMetrics* m);
Point measureText(const std::string& text, float size, bool bold);
std::vector<std::string> wrapText(const std::string& text, float size, bool bold, float width);
// How much larger than its given size the game draws every text (the large-text option);
// each layout multiplies its sizes by it and makes room for the result.
void setTextScale(float scale);
float textScale();

}  // namespace qm
