#include "rooms/table/room_table.h"

namespace game {

void declareItemChainRooms(RoomTable& table) {}

}  // namespace game
