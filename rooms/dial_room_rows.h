/*
 * Keeps the table of dial rooms and finds a row by room number. The table is built on the first
 * call and is const from then on, so pointers and references into it stay good while the program
 * runs. Within a row the four-element arrays go together by index: element k of movable, rings,
 * start and atOpening belongs to the same ring, counted from the outside in. Nothing here ties the
 * answer to the ring angles or pictures, so a change to one has to be matched by hand in the
 * others.
 */
#pragma once
// The dial rooms' data, one row per room: hit rectangles, ring flags, answer, picture files,
// ring angles. The game builds the rooms from these rows and the art tool draws the same
// files, so the two never disagree. Plain data: no engine types.
#include <array>
#include <vector>

#include "rooms/framework/departure.h"
#include "rooms/framework/hit_rect.h"

namespace game {

namespace dial_flags {
// One-letter names keep the rows narrow; a namespace of their own keeps them out of namespace
// game, and dialRows() pulls them in for its own body only.
constexpr bool T = true, F = false;
}  // namespace dial_flags

// The rows fill this by position, so a field moved here must move in the rows too. pad and dial
// share a type, as do start and atOpening, so swapping either pair still compiles.
struct DialRow {
  int number;
  // Bounds run x1, x2, y1, y2: room 4's {0, 100, 70, 150} is x from 0 to 100 and y from 70 to 150.
  HitRect pad;
  // Overlaps pad in none of the rows. Where the two meet, as at y = 100 in room 6, the shared edge
  // belongs to neither, since bounds are excluded.
  HitRect dial;
  // {F, T, F, F} lets only the second ring from the outside turn; the fixed ones light up when
  // touched.
  std::array<bool, 4> movable;
  // Text, because the code pad compares strings, not numbers.
  const char* answer;
  const char* mainView;
  const char* exitView;
  // Go by position, not by the digit in the name: most rows count down from 4, while rooms 41 and
  // 42 count up from 1.
  std::array<const char*, 4> rings;  // outermost first
  std::array<float, 4> start;        // angles at building
  // These add up: room 42's outer ring starts at 0, stands at 90 after the first opening and, if
  // nobody turns it, at 180 after the second.
  std::array<float, 4> atOpening;    // added to each ring at every opening
  Departure departure;
};

// Used for atOpening, zeros leave the rings as the player last turned them.
inline constexpr std::array<float, 4> kNoAngles = {0, 0, 0, 0};

inline const std::vector<DialRow>& dialRows() {
  using dial_flags::T, dial_flags::F;
  static const std::vector<DialRow> table = {
      {4,
       {0, 100, 70, 150},
       {220, 300, 150, 250},
       {F, T, F, F},
       "30",
       "1_Door.jpg",
       "2_Door.jpg",
       {"circle_04.png", "circle_03.png", "circle_02.png", "circle_01.png"},
       kNoAngles,
       kNoAngles,
       Departure::None},
      {6,
       {0, 100, 50, 100},
       {0, 100, 100, 200},
       {T, T, F, F},
       "9",
       "1_door.jpg",
       "2_door.jpg",
       {"circle_4.png", "circle_3.png", "circle_2.png", "circle_01.png"},
       kNoAngles,
       kNoAngles,
       Departure::None},
      {15,
       {50, 100, 80, 160},
       {0, 100, 160, 250},
       {F, T, T, T},
       "20",
       "1_door.jpg",
       "2_door.jpg",
       {"circle_04.png", "circle_03.png", "circle_02.png", "circle_01.png"},
       kNoAngles,
       kNoAngles,
       Departure::None},
      {17,
       {220, 300, 100, 180},
       {220, 320, 180, 250},
       {F, T, T, F},
       "4938",
       "1_door.jpg",
       "2_door.jpg",
       {"c_4.png", "c_3.png", "c_2.png", "c_1.png"},
       {-135, 0, -45, -135},
       kNoAngles,
       Departure::SponsorsAlert},
      {22,
       {0, 100, 100, 170},
       {0, 100, 170, 250},
       {T, T, T, T},
       "3",
       "1_door.jpg",
       "2_door.jpg",
       {"circle_04.png", "circle_03.png", "circle_02.png", "circle_01.png"},
       {45, -45, 135, -90},
       kNoAngles,
       Departure::None},
      {27,
       {240, 300, 70, 150},
       {230, 320, 160, 250},
       {F, T, F, F},
       "985",
       "door_01.jpg",
       "door_02.jpg",
       {"circles_04.png", "circles_03.png", "circles_02.png", "circles_01.png"},
       kNoAngles,
       kNoAngles,
       Departure::None},
      {28,
       {220, 300, 70, 150},
       {220, 320, 160, 250},
       {F, T, T, F},
       "56",
       "1_door.jpg",
       "2_door.jpg",
       {"circle_04.png", "circle_03.png", "circle_02.png", "circle_01.png"},
       {-125, 0, 0, 55},
       kNoAngles,
       Departure::None},
      {31,
       {220, 300, 70, 150},
       {220, 320, 150, 270},
       {F, T, T, T},
       "32",
       "1_door.jpg",
       "2_door.jpg",
       {"circle_4.png", "circle_3.png", "circle_2.png", "circle_1.png"},
       kNoAngles,
       kNoAngles,
       Departure::None},
      {32,
       {190, 270, 80, 170},
       {0, 100, 160, 270},
       {T, T, T, F},
       "1202",
       "1_Door.jpg",
       "2_Door.jpg",
       {"c_04.png", "c_03.png", "c_02.png", "c_01.png"},
       {175, -90, 90, 0},
       kNoAngles,
       Departure::None},
      {33,
       {230, 300, 70, 150},
       {0, 100, 160, 270},
       {T, T, T, T},
       "6734",
       "1_Door.jpg",
       "2_Door.jpg",
       {"circle_04.png", "circle_03.png", "circle_02.png", "circle_01.png"},
       {20, -10, 65, -113},
       kNoAngles,
       Departure::FeedbackAlert},
      {34,
       {0, 100, 70, 170},
       {0, 100, 170, 270},
       {F, T, T, T},
       "6",
       "1_Door.jpg",
       "2_Door.jpg",
       {"circle_4.png", "circle_3.png", "circle_2.png", "circle_1.png"},
       {-90, 0, 0, 0},
       kNoAngles,
       Departure::None},
      {41,
       {220, 300, 50, 130},
       {40, 150, 80, 200},
       {F, T, T, F},
       "8",
       "doorclose.jpg",
       "dooropen.jpg",
       {"Wheelpuzzle1.png", "Wheelpuzzle2.png", "Wheelpuzzle3.png", "Wheelpuzzle4.png"},
       kNoAngles,
       kNoAngles,
       Departure::None},
      {42,
       {190, 270, 30, 120},
       {0, 100, 50, 200},
       {T, T, T, T},
       "71",
       "doorclose.jpg",
       "dooropen.jpg",
       {"Chairpuzzle1.png", "Chairpuzzle2.png", "Chairpuzzle3.png", "Chairpuzzle4.png"},
       kNoAngles,
       {90, 75, 45, -21},
       Departure::None},
  };
  return table;
}

// The row of room `number`, or nullptr.
inline const DialRow* dialRow(int number) {
  // By reference, so that the address returned is that of the row in the table and not of a loop
  // copy.
  for (const DialRow& r : dialRows())
    if (r.number == number) return &r;
  // Reached for a number without a dial, such as 5, so the caller must test the result.
  return nullptr;
}

}  // namespace game
