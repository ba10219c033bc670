#include "rooms/families.h"

namespace game {

std::unique_ptr<RoomScene> makePanelRoom(const RoomEntry& entry) {
  return std::make_unique<RoomScene>(entry);
}

}  // namespace game
