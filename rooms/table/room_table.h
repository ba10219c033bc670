#pragma once
// The room table: rooms 1 to 50, each declared once by its family's rows file. The game builds
// every room scene from it and the art tool draws every file it names.
#include <string>
#include <vector>

#include "rooms/table/room_entry.h"

namespace game {

constexpr int kFirstRoom = 1, kLastRoom = 50;

class RoomTable {
 public:
  // A new entry for room `number`; a second declaration of the same room, or a number outside
  // 1 to 50, is recorded as a problem (and gets an entry that nothing reads).
  RoomEntry& declare(int number, Family family);
  // Room `number`, or nullptr when it is not declared.
  const RoomEntry* find(int number) const;
  const std::vector<RoomEntry>& entries() const { return entries_; }
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  std::vector<RoomEntry> entries_;
  RoomEntry discarded_;
  std::vector<std::string> problems_;
  friend const RoomTable& roomTable();
};

// The whole table, built once on first use.
const RoomTable& roomTable();
// Room `number`, or nullptr.
inline const RoomEntry* findRoom(int number) {
  return roomTable().find(number);
}

// The room number of scene "level<N>" (1 to 50), or 0 for any other scene.
int roomOfScene(const std::string& sceneName);

// Each family's rows file adds its rooms.
void declareCodePadRooms(RoomTable& table);
void declareDialRooms(RoomTable& table);
void declareSliderRooms(RoomTable& table);
void declareCloseUpRooms(RoomTable& table);
void declareSortingRooms(RoomTable& table);
void declareItemChainRooms(RoomTable& table);
void declareSelectionRooms(RoomTable& table);
void declareThreeViewRooms(RoomTable& table);
void declarePanelViewRooms(RoomTable& table);

}  // namespace game
