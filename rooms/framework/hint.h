#pragma once
// One hint per room, a short nudge towards the room's clue.
#include <string>

namespace game::hint {

// The hint of room n (1 to roomCount()); rooms outside that range get a general nudge.
const std::string& text(int room);

}  // namespace game::hint
