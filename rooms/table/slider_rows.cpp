// The slider rooms: a spot of the main view opens four strips that line up into one picture
// showing the number the code pad wants.
#include "rooms/table/room_table.h"

namespace game {

// Each room pairs a rule that opens the strips with one that slides in the code pad. The first
// rule that holds acts, but the two rectangles never meet, so their order does not matter: in room
// 7 the pad ends at y 200 and the strips start at y 210.
void declareSliderRooms(RoomTable& table) {
  {
    RoomEntry& r = table.declare(7, Family::Slider);
    r.views = {{"door_01.jpg"}};
    r.exitView = "door_02.jpg";
    r.answer = "5577";
    r.rules = {actionRule(at(x(120, 220), y(210, 300)), Action::OpenSlider),
               padRule(at(x(110, 210), y(100, 200)))};
    // The flags and the strips share an index, so only panel_02.jpg moves here; reorder both lists
    // together.
    r.slider.movable = {false, true, false, false};
    r.slider.strips = {"panel_01.jpg", "panel_02.jpg", "panel_03.jpg", "panel_04.jpg"};
    r.hint =
        "One strip of the boat picture slides. Line up the sail and the hull, then read them "
        "top to bottom.";
  }
  {
    RoomEntry& r = table.declare(10, Family::Slider);
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    r.answer = "97";
    r.rules = {actionRule(at(x(120, 220), y(210, 300)), Action::OpenSlider),
               padRule(at(x(220, 300), y(100, 200)))};
    r.slider.movable = {false, true, false, false};
    r.slider.strips = {"panel_01.jpg", "panel_02.jpg", "panel_03.jpg", "panel_04.jpg"};
    r.hint = "Slide the broken strip until the balloon is whole again, then read its number.";
    r.traits.levelEndAdvert = true;
    r.traits.homeLeadsToPromo = true;
  }
  {
    RoomEntry& r = table.declare(19, Family::Slider);
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    r.answer = "9152";
    r.rules = {actionRule(at(x(120, 220), y(220, 300)), Action::OpenSlider),
               padRule(at(x(220, 300), y(70, 150)))};
    // No strip moves in this room: the picture is there to be counted, one digit of the answer for
    // each strip.
    r.slider.movable = {false, false, false, false};
    r.slider.strips = {"panel_1.jpg", "panel_2.jpg", "panel_3.jpg", "panel_4.jpg"};
    r.hint = "Count the things in each panel of the night picture, from left to right.";
  }
}

}  // namespace game
