#pragma once
// The scenes a whole-game test walks: the screens it names, then one scene per row of the room
// table. A room the game does not build is a failure of the test, never a room skipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/globals.h"
#include "rooms/table/room_table.h"

namespace every_scene {

inline std::vector<std::string> screensThenRooms(std::vector<std::string> screens) {
  for (const game::RoomEntry& e : game::roomTable().entries())
    screens.push_back("level" + std::to_string(e.number));
  return screens;
}

// Opens `name` as the level select would (levelInPlay first, for a room); false, with a
// failure, when the game has no such scene.
inline bool open(qm::Engine& e, const std::string& name) {
  if (!e.scenes().known(name)) {
    ADD_FAILURE() << "the game has no scene " << name;
    return false;
  }
  if (const int room = game::roomOfScene(name)) game::globals().levelInPlay = room;
  e.scenes().gotoScene(name);
  return true;
}

}  // namespace every_scene
