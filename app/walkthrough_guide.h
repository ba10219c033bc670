#pragma once
// The walkthrough guide that "Show Answer" opens: one page of our own, index.html, written
// at build time from the room table and the room checker's shortest solutions, so that it
// never disagrees with the rooms. Per room (section id "room<N>"): a small picture of the
// room as the player enters it and three steps, each behind its own button and hidden until
// asked for: the nudge (the room's hint), the clue (the row's clue) and the answer (the
// code, the panel's setting or the sorting, then the moves, in the checker's words).
// guide.css and guide.js (data/guide/) sit beside it; the pictures are rooms/room<N>.png.
#include <string>
#include <vector>

#include "app/room_checker.h"

namespace game {

// The page for these checked rooms.
std::string guidePage(const std::vector<RoomCheck>& rooms);

// The picture of room n, relative to the page.
std::string guidePicture(int room);

}  // namespace game
