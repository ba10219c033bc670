#pragma once
// The templates of the room families that have a puzzle device of their own. Every other
// room is the plain room template built from its entry.
#include <memory>

#include "rooms/framework/room_scene.h"

namespace game {

// The scene of a room on its family's template (what scene "level<N>" is built with).
std::unique_ptr<RoomScene> makeRoom(const RoomEntry& entry);

std::unique_ptr<RoomScene> makeDialRoom(const RoomEntry& entry);
std::unique_ptr<RoomScene> makeSliderRoom(const RoomEntry& entry);
std::unique_ptr<RoomScene> makeSortingRoom(const RoomEntry& entry);
std::unique_ptr<RoomScene> makePanelRoom(const RoomEntry& entry);

}  // namespace game
