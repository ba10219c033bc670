#pragma once
namespace game {
// Rooms 1, 2, 5, 11, 13, 16, 18, 26 and 35: opened by the code pad alone.
void registerCodePadRooms();
}  // namespace game
