// Every room of the table becomes scene "level<N>" on its family's template.
#include "game/context.h"
#include "rooms/families.h"
#include "rooms/table/room_table.h"

namespace game {

std::unique_ptr<RoomScene> makeRoom(const RoomEntry& e) {
  if (e.hasPanel()) return makePanelRoom(e);
  switch (e.family) {
    case Family::Dial:
      return makeDialRoom(e);
    case Family::Slider:
      return makeSliderRoom(e);
    case Family::Sorting:
      return makeSortingRoom(e);
    default:
      return std::make_unique<RoomScene>(e);
  }
}

void registerRooms() {
  for (const RoomEntry& e : roomTable().entries())
    engine().scenes().add("level" + std::to_string(e.number), [&e] { return makeRoom(e); });
}

}  // namespace game
