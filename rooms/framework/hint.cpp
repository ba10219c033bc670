/*
 * Gathers the hints into one table on the first call and hands out references into it, which stay
 * valid afterwards.
 */
#include "rooms/framework/hint.h"

#include <vector>

#include "rooms/table/room_table.h"

namespace game::hint {

namespace {
const char* kGeneral = "Look around the room carefully: every clue you need is in its pictures.";

}  // namespace

const std::string& text(int room) {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> all(roomCount() + 1);
    for (int n = 0; n <= roomCount(); ++n) {
      const RoomEntry* e = findRoom(n);
      all[n] = e && *e->hint ? e->hint : kGeneral;
    }
    return all;
  }();
  // Entry 0 serves numbers outside the range, so the index stays within the table.
  return texts[room >= kFirstRoom && room <= roomCount() ? room : 0];
}

}  // namespace game::hint
