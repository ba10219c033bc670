#include "rooms/table/room_table.h"

namespace game {

void declareCloseUpRooms(RoomTable& table) {}

}  // namespace game
