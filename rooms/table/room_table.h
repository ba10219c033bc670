#pragma once
// The room table: rooms 1 to N, each declared once by its family's rows file. The game builds
// every room scene from it and the art tool draws every file it names. How many rooms there
// are is how many rows there are; the last row is the last room, whose door and home key lead
// to the promotion screen.
#include <deque>
#include <string>
#include <vector>

#include "rooms/table/room_entry.h"

namespace game {

constexpr int kFirstRoom = 1;
// Scene names hold at most three digits.
constexpr int kMaxRoomNumber = 999;

class RoomTable {
 public:
  // A new entry for room `number`; a second declaration of the same room, or a number outside
  // 1 to 999, is recorded as a problem (and gets an entry that nothing reads).
  RoomEntry& declare(int number, Family family);
  // Sorts the rows, records a problem for each room missing below the last one and for each
  // row whose payload is not its family's, and makes the last row the final room. roomTable()
  // calls it once every rows file has declared its rooms.
  void close();
  // Room `number`, or nullptr when it is not declared.
  const RoomEntry* find(int number) const;
  // In room order once closed. A deque, so that the rows files' references stay valid while
  // the table fills.
  const std::deque<RoomEntry>& entries() const { return entries_; }
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  std::deque<RoomEntry> entries_;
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
// How many rooms the game has: the number of the last row.
inline int roomCount() {
  return roomTable().entries().empty() ? 0 : roomTable().entries().back().number;
}

// The room number of scene "level<N>" (1 to roomCount()), or 0 for any other scene.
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
