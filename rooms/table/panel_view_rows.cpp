#include "rooms/table/room_table.h"

namespace game {

void declarePanelViewRooms(RoomTable& table) {}

}  // namespace game
