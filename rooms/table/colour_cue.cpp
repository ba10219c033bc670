/*
 * Holds one table of signs, with a cue, a name and an outline in each row, and answers three
 * lookups from it. The outline and the name are found by cue, and the cue by name, so a new sign
 * needs just its enum value and one row here. The references and pointers handed out point into
 * the table, which lives as long as the program.
 */
#include "rooms/table/colour_cue.h"

#include <cmath>

namespace game {

namespace {
constexpr float kPi = 3.14159265f;

std::vector<CuePoint> circle() {
  // 24 points, one every 15 degrees, at radius 0.5 so that the circle touches its box: i = 6 gives
  // (0, 0.5), the bottom, as y runs downwards.
  std::vector<CuePoint> p;
  for (int i = 0; i < 24; ++i)
    p.push_back({0.5f * std::cos(i * kPi / 12), 0.5f * std::sin(i * kPi / 12)});
  return p;
}

struct Row {
  ColourCue cue;
  const char* name;
  std::vector<CuePoint> outline;
};
// Each sign fills a good share of its box, and no two have the same outline, so that a small
// one still reads.
const Row kCues[] = {
    {ColourCue::None, "none", {}},
    {ColourCue::Triangle, "triangle", {{0, -0.5f}, {0.5f, 0.45f}, {-0.5f, 0.45f}}},
    {ColourCue::Circle, "circle", circle()},
    {ColourCue::Diamond,
     "diamond",
     {{0, -0.5f},
      {0.25f, -0.25f},
      {0.5f, 0},
      {0.25f, 0.25f},
      {0, 0.5f},
      {-0.25f, 0.25f},
      {-0.5f, 0},
      {-0.25f, -0.25f}}},
    {ColourCue::Cross,
     "cross",
     {{-0.16f, -0.5f},
      {0.16f, -0.5f},
      {0.16f, -0.16f},
      {0.5f, -0.16f},
      {0.5f, 0.16f},
      {0.16f, 0.16f},
      {0.16f, 0.5f},
      {-0.16f, 0.5f},
      {-0.16f, 0.16f},
      {-0.5f, 0.16f},
      {-0.5f, -0.16f},
      {-0.16f, -0.16f}}},
    {ColourCue::Square, "square", {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}},
    {ColourCue::Tick,
     "tick",
     {{-0.5f, 0}, {-0.28f, -0.2f}, {-0.12f, 0.08f}, {0.3f, -0.5f}, {0.5f, -0.32f}, {-0.1f, 0.45f}}},
};

const Row& rowOf(ColourCue cue) {
  for (const Row& r : kCues)
    if (r.cue == cue) return r;
  // A cue without a row is treated as None, so None has to stay the first row.
  return kCues[0];
}
}  // namespace

const std::vector<CuePoint>& cueOutline(ColourCue cue) {
  return rowOf(cue).outline;
}

const char* cueName(ColourCue cue) {
  return rowOf(cue).name;
}

// The match is exact, letter case included, and "none" counts as a name. On false, `out` is left
// as it was.
bool cueNamed(const std::string& name, ColourCue* out) {
  for (const Row& r : kCues) {
    if (name != r.name) continue;
    *out = r.cue;
    return true;
  }
  return false;
}

}  // namespace game
