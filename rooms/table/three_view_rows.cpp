#include "rooms/table/room_table.h"

namespace game {

void declareThreeViewRooms(RoomTable& table) {}

}  // namespace game
