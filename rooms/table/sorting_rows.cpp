#include "rooms/table/room_table.h"

namespace game {

void declareSortingRooms(RoomTable& table) {}

}  // namespace game
