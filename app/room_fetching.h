#pragma once
// Where the rooms' pictures come in while the game runs (the browser build): no room opens
// before its pictures are in, and they are asked for ahead of the player.
#include "engine/engine.h"

namespace game {

// Wires the engine's scenes to `packs`:
// - a change to a room whose pictures are not all in waits behind "Loading the room… N%",
//   asked for first, and so does any other scene while the files the screens share are not
//   in (the page's packs say which); the menu and a room already in never wait;
// - the room the player goes on with (the last one unlocked) is asked for from the start;
// - the level select asks for every room it shows unlocked, a room for the one after it;
// - once the player has left a room they played, the rest is fetched in the background.
void followRoomFetching(qm::Engine& engine, qm::ScenePacks& packs);

}  // namespace game
