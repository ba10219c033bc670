#pragma once
namespace game {
// The scene "levels": the scrollable grid of the 50 rooms and the way back to the menu.
void registerLevels();
}  // namespace game
