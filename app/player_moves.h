#pragma once
// What a player can do in a room, read off what the room shows at this moment, and played as
// real touches and keys. The room checker (app/room_checker.h) explores rooms with these.
#include <string>
#include <vector>

#include "engine/engine.h"

namespace game {

class RoomScene;

// One input event of a move.
struct Gesture {
  bool key = false;  // the back key pressed and released; else one touch phase
  qm::TouchPhase phase = qm::TouchPhase::Began;
  float x = 0, y = 0;
};

struct Move {
  enum Kind {
    Tap,      // a tap on a room view (a hit rectangle, or none)
    Item,     // a tap on an item of the bar (select or deselect)
    Back,     // the back key
    Pad,      // a code typed on the pad, or its Clear
    Panel,    // the panel's items set to one combination, or its OK
    Overlay,  // a ring turned or a strip slid, or the overlay's OK
    Drop,     // a sorting item dragged somewhere
    Door,     // a tap on the open door
  };
  Kind kind = Tap;
  std::string says;  // what the player does, in the words of the report and the guide
  std::vector<Gesture> gestures;
};

// How far the panel moves go: every combination of the panel's items while there are at most
// this many, else the answer and each combination one item away from it.
constexpr size_t kPanelCombinationBound = 64;

// Every move the room on screen offers, in a fixed order.
std::vector<Move> movesIn(RoomScene& room);

// Plays the move on the engine, then runs the clock until nothing moves by itself (tweens,
// timers, a scene reload).
void play(qm::Engine& e, const Move& move);
void settle(qm::Engine& e);

// What a player could tell apart on screen: every visible object of the scene (its picture,
// text, place, angle and highlight), the scene's name, the room's panel flag and the alerts;
// and what the room remembers unseen (RoomScene::unseenState), without which two different
// states would pass for one.
std::string observe(qm::Engine& e);

// Whether the room shows its main view with nothing open over it (no close-up, pad, panel,
// rings or strips).
bool atMainView(RoomScene& room);

}  // namespace game
