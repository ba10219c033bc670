#pragma once
// The room checker: builds a room from its row with the real room code on the headless
// backend and explores, breadth first, every state a player can reach by their own moves
// (app/player_moves.h). A state is reached by replaying its moves from a freshly built room,
// so the real code runs every time. It then proves, for the room:
//   - the open door can be reached and taps from the start;
//   - from every reachable state it still can (no dead end), counting the restarts the room
//     makes itself (the sorting reload) and leaving the room to come back;
//   - every view and overlay reached has a way back to the main view, or on to the door, by
//     taps alone (a phone without a back key);
//   - no move throws or shows a missing picture or sound.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "app/player_moves.h"
#include "rooms/table/room_entry.h"

namespace game {

struct RoomCheck {
  int room = 0;
  size_t states = 0;                  // distinct states reached, the door's included
  size_t moves = 0;                   // moves tried
  size_t deadEnds = 0;                // states from which the door cannot be reached
  size_t noWayBack = 0;               // states off the main view with no way back by taps
  bool truncated = false;             // more states than the checker explores
  std::vector<Move> solution;         // a shortest way through the door
  std::vector<std::string> problems;  // what went wrong, with the moves that show it
  bool passed() const {
    return deadEnds == 0 && noWayBack == 0 && !truncated && problems.empty() && !solution.empty();
  }
};

// More states than any room of ours has by far.
constexpr size_t kStateLimit = 20000;

// Checks the room of `entry` (numbered as a room of the table) on `host`, a headless game.
// The room's scene is built from `entry` itself, so a row that is not in the table can be
// checked too. With `startShot`, the room as the player enters it is written there (a PNG at
// half size).
RoomCheck checkRoom(GameHost& host, const RoomEntry& entry, const std::string& startShot = "");

// "level7  slider: 14 states, 52 moves, 0 dead ends, solution in 5 moves: ..." and the
// problems, one a line.
std::string reportOf(const RoomCheck& check);

// The whole run of --check-rooms: every room of the table, or room `only` (0: all). Prints a
// line per room and a summary; returns 0 when every room passed, else 1. With `guideDir`,
// also writes the walkthrough guide there (app/walkthrough_guide.h); 2 when it cannot.
int checkRooms(const HostOptions& options, int only, const std::string& guideDir,
               std::ostream& out);

}  // namespace game
