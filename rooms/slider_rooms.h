#pragma once
namespace game {
// Rooms 7, 10 and 19: four strips slid into line show the answer for the code pad.
void registerSliderRooms();
}  // namespace game
