#pragma once
// The code-pad rooms' data, one row per room: picture files, the lock's rectangle, answer,
// close-ups, items and the room's own view rules. The game builds the rooms from these rows
// and the art tool places each lock by the same rectangle. Plain data: no engine types.
#include <vector>

#include "rooms/framework/hit_rect.h"
#include "rooms/framework/view_rule.h"

namespace game {

struct CodePadRow {
  int number;
  const char* mainView;
  const char* exitView;
  HitRect pad;  // on every view of the room
  const char* answer;
  std::vector<const char*> closeUps;  // full-size close-ups after the main view
  struct Item {
    const char* file;
    const char* name;
    int slot;
  };
  std::vector<Item> items;
  std::vector<ViewRule> moves;  // the room's own view rules, tested before the pad
};

// Room 1: the left of the room leads to the wardrobe, where leaving puts the shirt in the
// bar; with the shirt selected, the right of the room leads to the misted mirror.
inline std::vector<ViewRule> roomOneMoves() {
  ViewRule toWardrobe = viewRule(0, {0, 120, 50, 300}, 1);
  toWardrobe.when = ViewRule::When::ItemHidden;
  toWardrobe.item = "shirt";
  ViewRule toMirror = viewRule(0, {250, 320, 50, 300}, 2);
  toMirror.when = ViewRule::When::ItemShownAndSelected;
  toMirror.item = "shirt";
  toMirror.useItem = true;
  ViewRule back = viewRule(1, {0, 120, 50, 200}, 0);
  back.item = "shirt";
  back.pickUp = true;
  return {toWardrobe, toMirror, back};
}

inline const std::vector<CodePadRow>& codePadRows() {
  static const std::vector<CodePadRow> table = {
      {1,
       "1_Door.jpg",
       "4_Door.jpg",
       {200, 250, 60, 150},
       "15",
       {"2_Door.jpg", "3_Door.jpg"},
       {{"shirt.jpg", "shirt", 1}},
       roomOneMoves()},
      {2, "1_Door.jpg", "2_Door.jpg", {0, 100, 100, 200}, "4143", {}, {}, {}},
      {5, "1_door.jpg", "2_door.jpg", {180, 250, 100, 180}, "97586", {}, {}, {}},
      {11, "1_door.jpg", "2_door.jpg", {190, 260, 90, 160}, "10", {}, {}, {}},
      {13, "door_01.jpg", "door_02.jpg", {225, 300, 100, 170}, "1215", {}, {}, {}},
      {16, "1_door.jpg", "2_door.jpg", {0, 80, 100, 200}, "3503", {}, {}, {}},
      {18, "1_door.jpg", "2_door.jpg", {30, 100, 70, 150}, "1", {}, {}, {}},
      {26, "1_Door.jpg", "2_Door.jpg", {80, 250, 50, 200}, "20", {}, {}, {}},
      {35, "DoorClose.jpg", "DoorOpen.jpg", {180, 270, 90, 200}, "5", {}, {}, {}},
  };
  return table;
}

// The row of room `number`, or nullptr.
inline const CodePadRow* codePadRow(int number) {
  for (const CodePadRow& r : codePadRows())
    if (r.number == number) return &r;
  return nullptr;
}

}  // namespace game
