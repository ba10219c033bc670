#pragma once
namespace game {
// Rooms 4, 6, 15, 17, 22, 27, 28, 31, 32, 33, 34, 41 and 42: turn the rings of the dial into
// line, read the answer, type it on the code pad.
void registerDialRooms();
}  // namespace game
