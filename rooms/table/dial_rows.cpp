// The dial rooms: a spot of the main view opens four rings, outermost first, that turn into
// line and show the number the code pad wants.
#include "rooms/table/room_table.h"

namespace game {

// Each block fills one table entry through the reference that declare returns, so the assignments
// land in the table itself; a copy would lose them. The braces end each reference before the next
// room is declared.
void declareDialRooms(RoomTable& table) {
  // One-letter names keep a movable row readable as a pattern from rim to centre: {F, T, F, F}
  // lets only the second ring turn.
  constexpr bool T = true, F = false;
  {
    RoomEntry& r = table.declare(4, Family::Dial);
    r.views = {{"1_Door.jpg"}};
    r.exitView = "2_Door.jpg";
    r.answer = "30";
    r.rules = {padRule(at(x(0, 100), y(70, 150))),
               actionRule(at(x(220, 300), y(150, 250)), Action::OpenDial)};
    // Position ties this row to rings below: entry 2 is true, so circle_03.png turns and the other
    // three stay fixed. Reordering one list means reordering the other, and the hint has to agree
    // too.
    r.dial.movable = {F, T, F, F};
    r.dial.rings = {"circle_04.png", "circle_03.png", "circle_02.png", "circle_01.png"};
    r.hint =
        "Only the second ring of the brass dial turns. Turn it until the big number is whole "
        "again.";
  }
  {
    RoomEntry& r = table.declare(6, Family::Dial);
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    r.answer = "9";
    // The pad and dial spots meet at y 100, and bounds are excluded: a touch at (50, 99) brings
    // the pad, (50, 101) opens the dial, and (50, 100) does neither.
    r.rules = {padRule(at(x(0, 100), y(50, 100))),
               actionRule(at(x(0, 100), y(100, 200)), Action::OpenDial)};
    r.dial.movable = {T, T, F, F};
    // The last name has a zero that the other three lack; names are used as written, so they can't
    // be evened out without renaming the pictures.
    r.dial.rings = {"circle_4.png", "circle_3.png", "circle_2.png", "circle_01.png"};
    r.hint =
        "The two outer rings of the blue dial turn. Join the vine and the arrow up again, "
        "then read the number.";
  }
  {
    RoomEntry& r = table.declare(15, Family::Dial);
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    r.answer = "20";
    // Narrower than the dial's spot below it: a touch at (20, 120) falls in neither, because the
    // pad begins at x 50 and the dial at y 160.
    r.rules = {padRule(at(x(50, 100), y(80, 160))),
               actionRule(at(x(0, 100), y(160, 250)), Action::OpenDial)};
    r.dial.movable = {F, T, T, T};
    r.dial.rings = {"circle_04.png", "circle_03.png", "circle_02.png", "circle_01.png"};
    r.hint =
        "Leave the outer ring be: turn the three inner rings until the vine runs smoothly "
        "and the number appears.";
    // No other dial room sets this trait.
    r.traits.levelEndAdvert = true;
  }
  {
    RoomEntry& r = table.declare(17, Family::Dial);
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    r.answer = "4938";
    r.rules = {padRule(at(x(220, 300), y(100, 180))),
               actionRule(at(x(220, 320), y(180, 250)), Action::OpenDial)};
    r.dial.movable = {F, T, T, F};
    r.dial.rings = {"c_4.png", "c_3.png", "c_2.png", "c_1.png"};
    // Same order as rings. The rim and centre can't be turned, so their shared -135 sets the angle
    // at which the picture comes together, and the two rings between them have to be brought to
    // it.
    r.dial.start = {-135, 0, -45, -135};
    r.departure = Departure::SponsorsAlert;
    r.hint =
        "The outer ring and the centre never move. Turn the two rings between them to "
        "complete the four digits.";
  }
  {
    RoomEntry& r = table.declare(22, Family::Dial);
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    r.answer = "3";
    r.rules = {padRule(at(x(0, 100), y(100, 170))),
               actionRule(at(x(0, 100), y(170, 250)), Action::OpenDial)};
    // With no fixed ring to line up against, the rings alone don't show which way is up, which is
    // why the hint names the star at the top.
    r.dial.movable = {T, T, T, T};
    r.dial.rings = {"circle_04.png", "circle_03.png", "circle_02.png", "circle_01.png"};
    r.dial.start = {45, -45, 135, -90};
    r.hint =
        "Every ring of the stone dial turns. Turn each one upright, star at the top, and "
        "read the digit.";
  }
  {
    RoomEntry& r = table.declare(27, Family::Dial);
    r.views = {{"door_01.jpg"}};
    r.exitView = "door_02.jpg";
    r.answer = "985";
    // Ten units separate this spot from the dial's, so touches from y 150 to 160 do nothing.
    r.rules = {padRule(at(x(240, 300), y(70, 150))),
               actionRule(at(x(230, 320), y(160, 250)), Action::OpenDial)};
    r.dial.movable = {F, T, F, F};
    r.dial.rings = {"circles_04.png", "circles_03.png", "circles_02.png", "circles_01.png"};
    r.hint =
        "One ring of the gilt dial turns. Turn it until the tall digits join up with the "
        "fixed middle and rim.";
  }
  {
    RoomEntry& r = table.declare(28, Family::Dial);
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    r.answer = "56";
    r.rules = {padRule(at(x(220, 300), y(70, 150))),
               actionRule(at(x(220, 320), y(160, 250)), Action::OpenDial)};
    r.dial.movable = {F, T, T, F};
    r.dial.rings = {"circle_04.png", "circle_03.png", "circle_02.png", "circle_01.png"};
    // The fixed rim and centre stand 180 apart (55 - -125), and neither can move, so that
    // difference belongs to the solved picture. Changing just one of them would leave a dial that
    // can't be lined up.
    r.dial.start = {-125, 0, 0, 55};
    r.hint =
        "The rim and the centre are fixed. Turn the two middle rings until the arrow and the "
        "vine line up.";
  }
  {
    RoomEntry& r = table.declare(31, Family::Dial);
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    r.answer = "32";
    r.rules = {padRule(at(x(220, 300), y(70, 150))),
               actionRule(at(x(220, 320), y(150, 270)), Action::OpenDial)};
    r.dial.movable = {F, T, T, T};
    r.dial.rings = {"circle_4.png", "circle_3.png", "circle_2.png", "circle_1.png"};
    r.hint =
        "The outer ring stays put. Turn the three inner rings of the brass dial until the "
        "engraved number reads true.";
  }
  {
    RoomEntry& r = table.declare(32, Family::Dial);
    r.views = {{"1_Door.jpg"}};
    r.exitView = "2_Door.jpg";
    r.answer = "1202";
    r.rules = {padRule(at(x(190, 270), y(80, 170))),
               actionRule(at(x(0, 100), y(160, 270)), Action::OpenDial)};
    r.dial.movable = {T, T, T, F};
    r.dial.rings = {"c_04.png", "c_03.png", "c_02.png", "c_01.png"};
    // Only the centre is fixed, so its 0 is the reference for the three rings that start turned
    // away.
    r.dial.start = {175, -90, 90, 0};
    r.hint =
        "Turn the three outer rings of the wooden wheel until its spokes meet and the number "
        "reads straight.";
  }
  {
    RoomEntry& r = table.declare(33, Family::Dial);
    r.views = {{"1_Door.jpg"}};
    r.exitView = "2_Door.jpg";
    r.answer = "6734";
    r.rules = {padRule(at(x(230, 300), y(70, 150))),
               actionRule(at(x(0, 100), y(160, 270)), Action::OpenDial)};
    r.dial.movable = {T, T, T, T};
    r.dial.rings = {"circle_04.png", "circle_03.png", "circle_02.png", "circle_01.png"};
    r.dial.start = {20, -10, 65, -113};
    // Among the dial rooms, only this one and room 17 depart from the ordinary level-complete
    // step.
    r.departure = Departure::FeedbackAlert;
    r.hint =
        "Every ring of the carved stone disc turns. Put the carving back in one piece, then "
        "read the top row first.";
  }
  {
    RoomEntry& r = table.declare(34, Family::Dial);
    r.views = {{"1_Door.jpg"}};
    r.exitView = "2_Door.jpg";
    r.answer = "6";
    r.rules = {padRule(at(x(0, 100), y(70, 170))),
               actionRule(at(x(0, 100), y(170, 270)), Action::OpenDial)};
    r.dial.movable = {F, T, T, T};
    r.dial.rings = {"circle_4.png", "circle_3.png", "circle_2.png", "circle_1.png"};
    // The rim's -90 can't be undone by the player; the inner rings have to come round to it from
    // 0.
    r.dial.start = {-90, 0, 0, 0};
    r.hint =
        "The outer ring of the star dial is fixed. Turn the three inner rings until the "
        "picture joins up.";
  }
  {
    RoomEntry& r = table.declare(41, Family::Dial);
    r.views = {{"doorclose.jpg"}};
    r.exitView = "dooropen.jpg";
    r.answer = "8";
    // Both spots cover y 80 to 130, but their x ranges (220 to 300 and 40 to 150) keep them apart.
    r.rules = {padRule(at(x(220, 300), y(50, 130))),
               actionRule(at(x(40, 150), y(80, 200)), Action::OpenDial)};
    r.dial.movable = {F, T, T, F};
    // Numbered upwards here, while the rooms above count down from 4. The place in the list
    // decides which ring a picture becomes, not the number in its name.
    r.dial.rings = {"Wheelpuzzle1.png", "Wheelpuzzle2.png", "Wheelpuzzle3.png", "Wheelpuzzle4.png"};
    r.hint =
        "The rim and hub of the ship's wheel never move. Turn the two spoke rings until a "
        "number appears.";
  }
  {
    RoomEntry& r = table.declare(42, Family::Dial);
    r.views = {{"doorclose.jpg"}};
    r.exitView = "dooropen.jpg";
    r.answer = "71";
    r.rules = {padRule(at(x(190, 270), y(30, 120))),
               actionRule(at(x(0, 100), y(50, 200)), Action::OpenDial)};
    r.dial.movable = {T, T, T, T};
    r.dial.rings = {"Chairpuzzle1.png", "Chairpuzzle2.png", "Chairpuzzle3.png", "Chairpuzzle4.png"};
    // Unlike start, these turns are applied at every opening, as the hint tells the player. Left
    // untouched, the rings stand at 180, 150, 90 and -42 from their first position after two
    // openings; the last one turns the opposite way.
    r.dial.atOpening = {90, 75, 45, -21};
    r.hint =
        "The cushion's rings turn further each time you open it. Line them all up again and "
        "read the number.";
  }
}

}  // namespace game
