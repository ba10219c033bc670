#pragma once
namespace game {
// Every scene the game can open, by name.
void registerScenes();
}  // namespace game
