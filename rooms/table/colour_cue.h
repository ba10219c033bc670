#pragma once
// The second sign a colour carries where a player must tell colours apart: the same sign on
// the clue (drawn by the art tool) and on the choice that answers it (drawn by the game), so
// that no room asks for colour vision alone.
#include <string>
#include <vector>

namespace game {

enum class ColourCue { None, Triangle, Circle, Diamond, Cross, Square, Tick };

struct CuePoint {
  float x, y;
};

// The sign's outline, one closed polygon in a box of side 1 centred on (0, 0), y downwards.
// None has no points.
const std::vector<CuePoint>& cueOutline(ColourCue cue);
const char* cueName(ColourCue cue);
// The cue of that name; false when there is none.
bool cueNamed(const std::string& name, ColourCue* out);

}  // namespace game
