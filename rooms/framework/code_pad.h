#pragma once
// The code pad: ten digit keys, Clear and Enter over a panel, parked off screen until the
// room slides it in. Only the exact answer, compared as text, shows the exit picture.
#include <string>

#include "engine/display.h"

namespace game::utility {

constexpr float kPadParkedOffset = 320 + 200;  // _W + 200: right of the screen and margins

// The pad group (its x is the offset), built parked, with its touch handling.
qm::GroupPtr getNumPad(const std::string& answer);
// The display text of a pad built by getNumPad.
std::string padDisplay(const qm::GroupPtr& pad);

}  // namespace game::utility
