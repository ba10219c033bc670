// The slider rooms: a spot of the main view opens four strips that line up into one picture
// showing the number the code pad wants.
#include "rooms/table/room_table.h"

namespace game {

void declareSliderRooms(RoomTable& table) {
  {
    RoomEntry& r = table.declare(7, Family::Slider);
    SliderPayload& slider = r.carry<SliderPayload>();
    r.views = {{"door_01.jpg"}};
    r.exitView = "door_02.jpg";
    // The sail's 55 comes first and the hull's 77 second, as the top-to-bottom reading in the hint
    // gives them.
    r.answer = "5577";
    // The rectangles do not overlap: the lock's ends at y 200 and the chest's begins at y 210, so
    // no tap falls under both rules although their x ranges cross.
    r.rules = {
        actionRule(at(x(120, 220), y(210, 300)), Action::OpenSlider).labelled("Puzzle chest"),
        padRule(at(x(110, 210), y(100, 200))).labelled("Code lock")};
    slider.movable = {false, true, false, false};
    slider.strips = {"panel_01.jpg", "panel_02.jpg", "panel_03.jpg", "panel_04.jpg"};
    r.views[0].description =
        "A harbour study with teal walls under a hanging lamp. On the left the door. In the middle "
        "the code lock, and below it a wooden puzzle chest whose front is a picture in four "
        "upright slats: a square-rigged boat whose sail and hull carry digits, cut across by the "
        "second slat's edges so that they do not join. On the right a curtained window over a "
        "potted plant.";
    // The positions at which the picture is whole. The loose second strip fits at 70 while the
    // three fixed ones stand at 170, so a redrawn strip may need a new number here.
    slider.inLine = {170, 70, 170, 170};
    slider.face =
        "Four upright slats side by side make one picture: a square-rigged boat with digits on its "
        "sail and on its hull, every digit cut in half by an edge of the second slat.";
    slider.reads = "55 on the sail and 77 on the hull";
    r.hint =
        "One strip of the boat picture slides. Line up the sail and the hull, then read them "
        "top to bottom.";
    r.clue =
        "The boat picture in the chest is cut into four strips. Slide the loose one until sail and "
        "hull line up, then read the sail's number, then the hull's.";
  }
  {
    RoomEntry& r = table.declare(10, Family::Slider);
    SliderPayload& slider = r.carry<SliderPayload>();
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    r.answer = "97";
    r.rules = {
        actionRule(at(x(120, 220), y(210, 300)), Action::OpenSlider).labelled("Puzzle chest"),
        padRule(at(x(220, 300), y(100, 200))).labelled("Code lock")};
    slider.movable = {false, true, false, false};
    slider.strips = {"panel_01.jpg", "panel_02.jpg", "panel_03.jpg", "panel_04.jpg"};
    r.views[0].description =
        "A sunny attic with yellow walls. On the left an arched door. In the middle a shelf of "
        "books, a framed landscape under it, and below that a wooden puzzle chest whose front is a "
        "picture in four upright slats: a hot-air balloon with a band of digits, cut across by the "
        "second slat's edges so that they do not join. The code lock hangs right of the picture; a "
        "standing lamp on the right.";
    // The loose strip fits at 50 here, not at room 7's 70: the number belongs to the picture and
    // cannot be carried over from another room.
    slider.inLine = {170, 50, 170, 170};
    slider.face =
        "Four upright slats side by side make one picture: a hot-air balloon with a band of digits "
        "round it, every digit cut in half by an edge of the second slat.";
    slider.reads = "97";
    r.hint = "Slide the broken strip until the balloon is whole again, then read its number.";
    r.clue =
        "The balloon picture in the chest is cut into strips. Slide the broken strip until the "
        "balloon is whole: the number on it is the code.";
    r.traits.levelEndAdvert = true;
    // The final room gets this from close(), but room 10 is not the last row, so it has to ask for
    // it itself.
    r.traits.homeLeadsToPromo = true;
  }
  {
    RoomEntry& r = table.declare(19, Family::Slider);
    SliderPayload& slider = r.carry<SliderPayload>();
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    // One digit for each panel from left to right: nine stars, one moon, five birds and two boats
    // give 9152.
    r.answer = "9152";
    r.rules = {
        actionRule(at(x(120, 220), y(220, 300)), Action::OpenSlider).labelled("Puzzle chest"),
        padRule(at(x(220, 300), y(70, 150))).labelled("Code lock")};
    // No strip is loose in this room, so inLine is 170 throughout and the puzzle is counting
    // alone.
    slider.movable = {false, false, false, false};
    slider.strips = {"panel_1.jpg", "panel_2.jpg", "panel_3.jpg", "panel_4.jpg"};
    r.views[0].description =
        "A dim purple study at night. On the left the door. In the middle a curtained night window "
        "with the moon, and below it a wooden puzzle chest whose front is a night picture over a "
        "lake, in four panels. The code lock hangs on the right, over a lit candle on a small "
        "table.";
    slider.inLine = {170, 170, 170, 170};
    // The digits are counted rather than written in the picture, so this text gives the amounts
    // and slider.reads is left unset.
    slider.face =
        "Four panels side by side of one night picture over a lake, with the caption HOW MANY? "
        "under them. The first panel holds nine stars, the second one moon, the third five birds, "
        "the fourth two boats.";
    r.hint = "Count the things in each panel of the night picture, from left to right.";
    r.clue =
        "The night picture in the chest is four panels. Count the things in each panel, left to "
        "right: one digit each.";
  }
}

}  // namespace game
