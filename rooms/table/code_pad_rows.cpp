// The code-pad rooms: the answer stands in the room's pictures; a tap on the lock brings the
// code pad. Room 1 adds two close-ups and the shirt that leads from one to the other.
#include "rooms/table/room_table.h"

namespace game {

void declareCodePadRooms(RoomTable& table) {
  {
    // The left of the room leads to the wardrobe, where leaving puts the shirt in the bar;
    // with the shirt selected, the right of the room leads to the misted mirror.
    RoomEntry& r = table.declare(1, Family::CodePad);
    r.views = {{"1_Door.jpg"}, {"2_Door.jpg"}, {"3_Door.jpg"}};
    r.exitView = "4_Door.jpg";
    r.answer = "15";
    r.items = {{"shirt", "shirt.jpg", 1}};
    const HitRect pad = at(x(200, 250), y(60, 150));
    ViewRule toWardrobe = viewRule(0, at(x(0, 120), y(50, 300)), 1);
    toWardrobe.need = Need::ItemHidden;
    toWardrobe.needItem = "shirt";
    ViewRule toMirror = viewRule(0, at(x(250, 320), y(50, 300)), 2);
    toMirror.need = Need::ItemShownAndSelected;
    toMirror.needItem = "shirt";
    toMirror.uses = {"shirt"};
    ViewRule back = viewRule(1, at(x(0, 120), y(50, 200)), 0);
    back.gives = {"shirt"};
    r.rules = {padRule(pad, 0), padRule(pad, 1), padRule(pad, 2), toWardrobe, toMirror, back};
    r.hint = "The wardrobe holds something to wipe with. What is the misty mirror hiding?";
    r.traits.levelEndAdvert = true;
  }
  {
    RoomEntry& r = table.declare(2, Family::CodePad);
    r.views = {{"1_Door.jpg"}};
    r.exitView = "2_Door.jpg";
    r.answer = "4143";
    r.rules = {padRule(at(x(0, 100), y(100, 200)))};
    r.hint =
        "Count the books, vases, candles and apples, in the order the framed sampler shows "
        "them.";
  }
  {
    RoomEntry& r = table.declare(5, Family::CodePad);
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    r.answer = "97586";
    r.rules = {padRule(at(x(180, 250), y(100, 180)))};
    r.hint = "Work out every sum on the blackboard, from top to bottom.";
    r.traits.levelEndAdvert = true;
  }
  {
    RoomEntry& r = table.declare(11, Family::CodePad);
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    r.answer = "10";
    r.rules = {padRule(at(x(190, 260), y(90, 160)))};
    r.hint = "What hour does the old clock show?";
  }
  {
    RoomEntry& r = table.declare(13, Family::CodePad);
    r.views = {{"door_01.jpg"}};
    r.exitView = "door_02.jpg";
    r.answer = "1215";
    r.rules = {padRule(at(x(225, 300), y(100, 170)))};
    r.hint = "The date circled on the calendar, written month first, then the day.";
  }
  {
    RoomEntry& r = table.declare(16, Family::CodePad);
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    r.answer = "3503";
    r.rules = {padRule(at(x(0, 80), y(100, 200)))};
    r.hint = "Someone typed the code out in words. Read the page in the typewriter.";
  }
  {
    RoomEntry& r = table.declare(18, Family::CodePad);
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    r.answer = "1";
    r.rules = {padRule(at(x(30, 100), y(70, 150)))};
    r.hint = "The numbers on the wall keep falling by two. Which one comes next?";
  }
  {
    RoomEntry& r = table.declare(26, Family::CodePad);
    r.views = {{"1_Door.jpg"}};
    r.exitView = "2_Door.jpg";
    r.answer = "20";
    r.rules = {padRule(at(x(80, 250), y(50, 200)))};
    r.hint = "How many flowers stand in all the vases together?";
  }
  {
    RoomEntry& r = table.declare(35, Family::CodePad);
    r.views = {{"DoorClose.jpg"}};
    r.exitView = "DoorOpen.jpg";
    r.answer = "5";
    r.rules = {padRule(at(x(180, 270), y(90, 200)))};
    r.hint = "Triangle, square... how many sides does the missing shape have?";
    r.traits.levelEndAdvert = true;
  }
}

}  // namespace game
