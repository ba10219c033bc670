/*
 * Collects the hint texts from the room table on the first call and afterwards answers by index.
 */
#include "rooms/framework/hint.h"

#include <array>

#include "rooms/table/room_table.h"

namespace game::hint {

namespace {
const char* kGeneral = "Look around the room carefully: every clue you need is in its pictures.";

}  // namespace

const std::string& text(int room) {
  static const std::array<std::string, kLastRoom + 1> texts = [] {
    std::array<std::string, kLastRoom + 1> all;
    for (int n = 0; n <= kLastRoom; ++n) {
      const RoomEntry* e = findRoom(n);
      // A room with no entry, or with an empty hint, gets the general text.
      all[n] = e && *e->hint ? e->hint : kGeneral;
    }
    return all;
  }();
  // Out-of-range numbers read slot 0 instead of indexing past the array.
  return texts[room >= kFirstRoom && room <= kLastRoom ? room : 0];
}

}  // namespace game::hint
