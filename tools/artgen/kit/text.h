#pragma once
// Fonts and text: labels, centred text, handwriting and segment digits.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/artgen/kit/colour.h"

namespace art::kit {

// ---------------------------------------------------------------- text
enum class Font { Sans, SansBold, Serif, SerifBold, SerifItalic, Hand };
void useFont(cairo_t* cr, Font f, double size);
// Width of `text` in the current font.
double textWidth(cairo_t* cr, const std::string& text);
// Big readable text centred on (cx, cy): fill colour with a darker outline of `outlineW`.
void label(cairo_t* cr, const std::string& text, double cx, double cy, double size,
           Colour fill = pal::cream, Colour outline = pal::ink, Font font = Font::SansBold,
           double outlineW = 3.0);
// Text centred on (cx,cy) with no outline.
void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                 Colour fill, Font font = Font::SansBold);
// Handwriting-like text: baseline at (x,y), a small deterministic wobble per letter.
// The text's characters, each a whole UTF-8 sequence (so "·" or "é" stays one letter).
std::vector<std::string> utf8Chars(const std::string& text);
void handText(cairo_t* cr, const std::string& text, double x, double y, double size,
              Colour ink = pal::ink, uint64_t seed = 1);
// Seven-segment style digits (a clue on a display); digits '0'..'9', '-' and ' '.
void segmentDigits(cairo_t* cr, const std::string& digits, double x, double y, double h,
                   Colour on = {1.0, 0.55, 0.25}, Colour off = {0.5, 0.25, 0.15, 0.16});

}  // namespace art::kit
