/*
 * Measures and wraps text with the installed metrics object, or with a per-glyph estimate while
 * none is set.
 */
#include "engine/text_layout.h"

#include <sstream>

#include "engine/port/services.h"

namespace qm {

static TextMetrics* g_metrics = nullptr;
static float g_textScale = 1;

void setTextScale(float scale) {
  g_textScale = scale;
}
float textScale() {
  return g_textScale;
}

void setTextMetrics(TextMetrics* m) {
  g_metrics = m;
}

Point measureText(const std::string& text, float size, bool bold) {
  if (g_metrics) return g_metrics->measure(text, size, bold);
  size_t glyphs = 0;
  // Skips UTF-8 continuation bytes, so a two-byte "é" counts as one glyph, 5.6 units wide at size
  // 10 when not bold.
  for (unsigned char c : text) glyphs += (c & 0xC0) != 0x80;
  return {static_cast<float>(glyphs) * size * (bold ? 0.62f : 0.56f), size * 1.17f};
}

std::vector<std::string> wrapText(const std::string& text, float size, bool bold, float width) {
  std::vector<std::string> lines;
  std::istringstream paragraphs(text);
  std::string paragraph;
  while (std::getline(paragraphs, paragraph)) {
    std::istringstream words(paragraph);
    std::string word, line;
    while (words >> word) {
      std::string candidate = line.empty() ? word : line + " " + word;
      // A word wider than the whole line stays unbroken on a line of its own and overflows.
      if (!line.empty() && measureText(candidate, size, bold).x > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
    }
    lines.push_back(line);
  }
  // Empty text gives getline nothing to read, yet callers still get one line.
  if (lines.empty()) lines.push_back("");
  return lines;
}

}  // namespace qm
