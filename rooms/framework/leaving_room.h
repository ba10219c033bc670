#pragma once
// The advert rule's view of the room being left: its row's traits.
#include "rooms/table/room_entry.h"
#include "services/ads_management.h"

namespace game {

inline LeavingRoom leavingRoom(const RoomEntry& room) {
  return {room.traits.levelEndAdvert, room.traits.homeLeadsToPromo};
}

}  // namespace game
