#pragma once
// The slider rooms' data, one row per room: hit rectangles, strip flags, answer and picture
// files. The game builds the rooms from these rows and the art tool draws the same files.
// Plain data: no engine types.
#include <array>
#include <vector>

#include "rooms/framework/hit_rect.h"

namespace game {

struct SliderRow {
  int number;
  HitRect slider;  // opens the strips
  HitRect pad;     // slides the code pad in
  std::array<bool, 4> movable;
  const char* answer;
  const char* mainView;
  const char* exitView;
  std::array<const char*, 4> strips;
};

inline const std::vector<SliderRow>& sliderRows() {
  static const std::vector<SliderRow> table = {
      {7,
       {120, 220, 210, 300},
       {110, 210, 100, 200},
       {false, true, false, false},
       "5577",
       "door_01.jpg",
       "door_02.jpg",
       {"panel_01.jpg", "panel_02.jpg", "panel_03.jpg", "panel_04.jpg"}},
      {10,
       {120, 220, 210, 300},
       {220, 300, 100, 200},
       {false, true, false, false},
       "97",
       "1_door.jpg",
       "2_door.jpg",
       {"panel_01.jpg", "panel_02.jpg", "panel_03.jpg", "panel_04.jpg"}},
      {19,
       {120, 220, 220, 300},
       {220, 300, 70, 150},
       {false, false, false, false},
       "9152",
       "1_door.jpg",
       "2_door.jpg",
       {"panel_1.jpg", "panel_2.jpg", "panel_3.jpg", "panel_4.jpg"}},
  };
  return table;
}

// The row of room `number`, or nullptr.
inline const SliderRow* sliderRow(int number) {
  for (const SliderRow& r : sliderRows())
    if (r.number == number) return &r;
  return nullptr;
}

}  // namespace game
