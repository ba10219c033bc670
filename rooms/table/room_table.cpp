/*
 * Builds the table of rooms once, by running the family functions over one RoomTable and sorting
 * the result by room number, and turns scene names into room numbers. A bad declaration does not
 * stop the build: it is noted as a problem and its fields go into a spare entry outside the table.
 */
#include "rooms/table/room_table.h"

#include <algorithm>

namespace game {

RoomEntry& RoomTable::declare(int number, Family family) {
  if (number < kFirstRoom || number > kLastRoom) {
    problems_.push_back("room " + std::to_string(number) + " is outside 1 to 50");
    discarded_ = RoomEntry{};
    return discarded_;
  }
  if (find(number)) {
    problems_.push_back("room " + std::to_string(number) + " is declared twice");
    // Emptied first, so the caller does not fill in fields over those of an earlier rejected room.
    discarded_ = RoomEntry{};
    return discarded_;
  }
  // Reserved up front so that references handed out stay valid while the table fills.
  if (entries_.capacity() < kLastRoom) entries_.reserve(kLastRoom);
  // Numbers are unique and within 1 to 50, so the reserved space is never outgrown.
  entries_.emplace_back();
  RoomEntry& e = entries_.back();
  e.number = number;
  e.family = family;
  return e;
}

const RoomEntry* RoomTable::find(int number) const {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [number](const RoomEntry& e) { return e.number == number; });
  return it == entries_.end() ? nullptr : &*it;
}

int roomOfScene(const std::string& sceneName) {
  const std::string prefix = "level";
  // A leading zero is refused, so "level7" gives 7 but "level07" gives 0.
  if (sceneName.rfind(prefix, 0) != 0 || sceneName.size() == prefix.size() ||
      sceneName.size() > prefix.size() + 2 || sceneName[prefix.size()] == '0')
    return 0;
  int n = 0;
  for (size_t i = prefix.size(); i < sceneName.size(); ++i) {
    if (sceneName[i] < '0' || sceneName[i] > '9') return 0;
    n = n * 10 + (sceneName[i] - '0');
  }
  return n >= kFirstRoom && n <= kLastRoom ? n : 0;
}

const RoomTable& roomTable() {
  static const RoomTable table = [] {
    RoomTable t;
    declareCodePadRooms(t);
    declareDialRooms(t);
    declareSliderRooms(t);
    declareCloseUpRooms(t);
    declareSortingRooms(t);
    declareItemChainRooms(t);
    declareSelectionRooms(t);
    declareThreeViewRooms(t);
    declarePanelViewRooms(t);
    // Sorting moves entries between places, so a reference from declare() must not be used after
    // this.
    std::sort(t.entries_.begin(), t.entries_.end(),
              [](const RoomEntry& a, const RoomEntry& b) { return a.number < b.number; });
    return t;
  }();
  return table;
}

}  // namespace game
