#pragma once
// The paths of a room's pictures as its row in the room table names them, so that every
// painter declares exactly the files the game loads. One place for every family.
#include <string>

#include "rooms/table/asset_contract.h"
#include "rooms/table/room_table.h"

namespace art::room_files {

inline std::string roomPath(int room, const std::string& file) {
  return game::asset_contract::roomFile(room, file);
}
// View `index` of the room; 0 is the main view.
inline std::string viewPath(int room, int index) {
  return roomPath(room, game::findRoom(room)->views.at(index).file);
}
inline std::string mainViewPath(int room) {
  return viewPath(room, 0);
}
inline std::string exitViewPath(int room) {
  return roomPath(room, game::findRoom(room)->exitView);
}

}  // namespace art::room_files
