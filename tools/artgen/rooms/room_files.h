#pragma once
// The paths of a room's pictures as its row in the room table names them, so that every
// painter declares exactly the files the game loads. One place for every family.
//
// A painter that asks for a piece its room's row lacks (no row at all, no such view, no rule
// that slides the pad in) stops the art tool with a line naming the room and the piece.
#include <stdexcept>
#include <string>

#include "rooms/table/asset_contract.h"
#include "rooms/table/room_table.h"

namespace art::room_files {

// What the art tool reports, and stops on, when a room's art needs a piece its row lacks.
struct MissingPiece : std::runtime_error {
  MissingPiece(int room, const std::string& piece)
      : std::runtime_error("room " + std::to_string(room) + ": " + piece) {}
};

// The row of `room`.
inline const game::RoomEntry& rowOf(int room) {
  const game::RoomEntry* e = game::findRoom(room);
  if (!e) throw MissingPiece(room, "its art is drawn but the room table has no row for it");
  return *e;
}
// The row's rule doing `action` on `view`.
inline const game::ViewRule& ruleOf(int room, game::Action action, const char* actionName,
                                    int view = 0) {
  const game::ViewRule* r = rowOf(room).ruleFor(action, view);
  if (!r)
    throw MissingPiece(room, std::string("its row has no rule that does ") + actionName +
                                 " on view " + std::to_string(view));
  return *r;
}

inline std::string roomPath(int room, const std::string& file) {
  return game::asset_contract::roomFile(room, file);
}
// View `index` of the room; 0 is the main view.
inline std::string viewPath(int room, int index) {
  const game::RoomEntry& row = rowOf(room);
  if (index < 0 || size_t(index) >= row.views.size())
    throw MissingPiece(room, "its row has no view " + std::to_string(index) + " (it names " +
                                 std::to_string(row.views.size()) + ")");
  return roomPath(room, row.views[index].file);
}
inline std::string mainViewPath(int room) {
  return viewPath(room, 0);
}
inline std::string exitViewPath(int room) {
  const game::RoomEntry& row = rowOf(room);
  if (!*row.exitView) throw MissingPiece(room, "its row names no exitView");
  return roomPath(room, row.exitView);
}
// The view the exit picture is drawn from, in its solved state.
inline int exitFrom(int room) {
  return game::findRoom(room)->exitFrom;
}

}  // namespace art::room_files
