#pragma once
namespace game {
// The empty scene a room passes through to be built again from scratch.
void registerDummyScene();
}  // namespace game
