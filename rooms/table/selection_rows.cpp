#include "rooms/table/room_table.h"

namespace game {

void declareSelectionRooms(RoomTable& table) {}

}  // namespace game
