// The code-pad rooms: the answer stands in the room's pictures; a tap on the lock brings the
// code pad. Room 1 adds two close-ups and the shirt that leads from one to the other.
#include "rooms/table/room_table.h"

namespace game {

// Each block fills one table entry in a scope of its own, so `r` names a single room and no
// reference is carried past the next declare. `r` has to stay a reference, since a copy would take
// the settings and leave the table's entry bare. The views are listed before views[0] is
// described, because the index needs an element to land on. The answer is typed by hand, not
// worked out from the picture, so answer, description, hint and clue have to be changed together.
void declareCodePadRooms(RoomTable& table) {
  {
    // The left of the room leads to the wardrobe, where leaving puts the shirt in the bar;
    // with the shirt selected, the right of the room leads to the misted mirror.
    RoomEntry& r = table.declare(1, Family::CodePad);
    // Rules name a view by its place in this list: 0 is the bedroom, 1 the open wardrobe, 2 the
    // wiped mirror. A new picture put anywhere but last shifts the numbers in the rules and
    // descriptions below.
    r.views = {{"1_Door.jpg"}, {"2_Door.jpg"}, {"3_Door.jpg"}};
    r.views[0].description =
        "A bedroom under a hanging lamp. On the left a tall wardrobe stands ajar, a shirt sleeve "
        "hanging out of it. In the middle the closed door, with a code lock on the wall to its "
        "right. On the right a washstand with a bowl and a jug, under a tall mirror misted over.";
    r.views[1].description =
        "Inside the wardrobe: a folded pale blue shirt on the middle shelf, a green coat on a "
        "hanger above it, folded blankets below. The code lock and the door stand to the right.";
    r.views[2].description =
        "The mirror up close, wiped with the shirt: through a clear band in the mist a big 15 "
        "shows. The code lock and the door stand to the right.";
    r.exitView = "4_Door.jpg";
    r.answer = "15";
    // "shirt" is the key that ties the item to the rules: needItem, uses and gives below repeat it
    // letter for letter, so a new name has to go into each of them.
    r.items = {{"shirt", "shirt.jpg", 1}};
    r.items[0].label = "Shirt";
    // The lock hangs at the same spot in all three pictures, so one rectangle serves three pad
    // rules. It ends at x 250, just where the mirror's spot begins.
    const HitRect pad = at(x(200, 250), y(60, 150));
    // The whole path: a tap at (60, 100) in view 0 opens the wardrobe, the same tap in view 1
    // comes back with the shirt, and with the shirt selected a tap at (280, 100) brings view 2,
    // where the 15 shows.
    ViewRule toWardrobe = viewRule(0, at(x(0, 120), y(50, 300)), 1);
    // The wardrobe opens only while the shirt is not yet in the bar, so that it can't be collected
    // a second time.
    toWardrobe.need = Need::ItemHidden;
    toWardrobe.needItem = "shirt";
    ViewRule toMirror = viewRule(0, at(x(250, 320), y(50, 300)), 2);
    // Holding the shirt is not enough: it must also be the selected item, or the tap on the mirror
    // doesn't match this rule.
    toMirror.need = Need::ItemShownAndSelected;
    toMirror.needItem = "shirt";
    toMirror.uses = {"shirt"};
    // The way out of the wardrobe is also the pick-up: this one rule changes the view and gives
    // the shirt, so a player can't come back to the bedroom without it. Its spot stops at y 200,
    // while the wardrobe's own runs down to 300.
    ViewRule back = viewRule(1, at(x(0, 120), y(50, 200)), 0);
    back.gives = {"shirt"};
    toWardrobe.label = "Wardrobe";
    toMirror.label = "Misted mirror";
    back.label = "Folded shirt";
    // The list takes copies of the rules built above, so needs, gives and labels have to be
    // complete by this point; a later change to `toMirror`, say, would not reach the room. The pad
    // gets a rule for each view, which lets a player type the code straight from the mirror
    // picture.
    r.rules = {padRule(pad, 0).labelled("Code lock"),
               padRule(pad, 1).labelled("Code lock"),
               padRule(pad, 2).labelled("Code lock"),
               toWardrobe,
               toMirror,
               back};
    r.hint = "The wardrobe holds something to wipe with. What is the misty mirror hiding?";
    r.clue =
        "Under the mist of the mirror on the right. Take the shirt from the wardrobe on the left, "
        "select it and wipe the mirror with it: the number that shows is the code.";
    r.traits.levelEndAdvert = true;
  }
  {
    RoomEntry& r = table.declare(2, Family::CodePad);
    r.views = {{"1_Door.jpg"}};
    r.exitView = "2_Door.jpg";
    // Counts in the sampler's order of book, vase, candle, apple: 4 books, 1 vase, 4 candles, 3
    // apples give 4143.
    r.answer = "4143";
    r.rules = {padRule(at(x(0, 100), y(100, 200))).labelled("Code lock")};
    r.views[0].description =
        "A candle-lit parlour. High on the left wall a framed stitched sampler shows four pictures "
        "in a row with arrows between them, numbered 1 to 4: a book, a vase, a candle, an apple. "
        "Below it the code lock, and a potted fern on the floor. In the middle an arched wooden "
        "door. On the right a shelf holds four books and one vase, and a side table under it "
        "four lit candles and three apples.";
    r.hint =
        "Count the books, vases, candles and apples, in the order the framed sampler shows "
        "them.";
    r.clue =
        "The framed sampler numbers four kinds of thing: books, vases, candles, apples. Count each "
        "kind in the room and type the counts in the sampler's order.";
  }
  {
    RoomEntry& r = table.declare(5, Family::CodePad);
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    // One digit a sum, from the top: 4 + 5 = 9, 3 + 4 = 7, 2 + 3 = 5, 16 / 2 = 8, 12 / 2 = 6. A
    // new sum must also come to a single digit, or the clue's rule no longer holds.
    r.answer = "97586";
    r.rules = {padRule(at(x(180, 250), y(100, 180))).labelled("Code lock")};
    r.views[0].description =
        "A sunny schoolroom. A big blackboard on the left has five sums chalked one under another, "
        "each ending in an equals sign with no answer: 4 + 5, 3 + 4, 2 + 3, 16 divided by 2, and "
        "12 divided by 2. A paper pinned beside it reads A b C d E f. Right of it the code lock, "
        "then the door with a glass pane. A small table with books and a globe stands under "
        "the blackboard.";
    r.hint = "Work out every sum on the blackboard, from top to bottom.";
    r.clue =
        "The five sums on the blackboard. Work out each one, from top to bottom: each answer is "
        "one digit of the code.";
    r.traits.levelEndAdvert = true;
  }
  {
    RoomEntry& r = table.declare(11, Family::CodePad);
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    // The hour alone, from the short hand at 10. The minute hand stands at 12, so the hour is
    // exact and adds nothing to the code.
    r.answer = "10";
    r.rules = {padRule(at(x(190, 260), y(90, 160))).labelled("Code lock")};
    r.views[0].description =
        "A hallway by moonlight. On the left a grandfather clock has stopped: its hour hand points "
        "at 10, its minute hand at 12, and the pendulum hangs still. In the middle the door, with "
        "the code lock on the wall right of it. On the right a night window with the moon, and "
        "under it a note pinned over a chair: The code: the hour it stopped.";
    r.hint = "What hour does the old clock show?";
    r.clue =
        "The note under the window says the code is the hour the tall clock stopped at. Read where "
        "the clock's short hand points.";
  }
  {
    RoomEntry& r = table.declare(13, Family::CodePad);
    r.views = {{"door_01.jpg"}};
    r.exitView = "door_02.jpg";
    // Month 12, then day 15. Day first would give 1512, which is why the hint and the clue both
    // spell out the order.
    r.answer = "1215";
    r.rules = {padRule(at(x(225, 300), y(100, 170))).labelled("Code lock")};
    r.views[0].description =
        "A winter sitting room on a snowy morning. On the left a wall calendar shows a big 12 over "
        "the word DECEMBER, and the days of the month under it, from 1 to 31; the 15th is "
        "ringed in red. In the middle the door with a wreath; right of it a snowy window, the "
        "code lock under it and a small Christmas tree.";
    r.hint = "The date circled on the calendar, written month first, then the day.";
    r.clue =
        "One date on the December calendar is circled. Type the month as a number, then the day, "
        "with nothing between them.";
  }
  {
    RoomEntry& r = table.declare(16, Family::CodePad);
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    r.answer = "3503";
    r.rules = {padRule(at(x(0, 80), y(100, 200))).labelled("Code lock")};
    r.views[0].description =
        "A writer's study under a green desk lamp. On the left a small bookshelf, and the code "
        "lock under it. In the middle a plank door. On the right a framed sunset picture, and on "
        "the desk below it a typewriter holding a page typed one word a line: three, five, "
        "zero, three.";
    r.hint = "Someone typed the code out in words. Read the page in the typewriter.";
    r.clue =
        "The page in the typewriter spells the code out in words, one digit a line. Read it from "
        "top to bottom.";
  }
  {
    RoomEntry& r = table.declare(18, Family::CodePad);
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    // The tiles fall by two: 9, 7, 5, 3, and so 1. The code is a single digit.
    r.answer = "1";
    r.rules = {padRule(at(x(30, 100), y(70, 150))).labelled("Code lock")};
    r.views[0].description =
        "A candle-lit brick cellar. A row of five painted tiles over the door reads 9, 7, 5, 3 "
        "and a question mark. The code lock hangs on the left wall; an arched plank door stands "
        "in the middle between two wall candles, with a barrel on each side.";
    r.hint = "The numbers on the wall keep falling by two. Which one comes next?";
    r.clue =
        "The number tiles over the door fall by the same step each time. Work out the number that "
        "goes where the question mark is.";
  }
  {
    RoomEntry& r = table.declare(26, Family::CodePad);
    r.views = {{"1_Door.jpg"}};
    r.exitView = "2_Door.jpg";
    // Four vases of five flowers each: 4 x 5 = 20. The colours play no part.
    r.answer = "20";
    r.rules = {padRule(at(x(80, 250), y(50, 200))).labelled("Code lock")};
    r.views[0].description =
        "A bright morning room. A card on the left wall asks: How many flowers? In the middle a "
        "sunny window, the code lock right of it, and the door with a glass pane on the right. "
        "Along the long sideboard under the window stand four vases, each holding five "
        "flowers: red, white, blue and purple.";
    r.hint = "How many flowers stand in all the vases together?";
    r.clue =
        "The note asks how many flowers there are. Count every flower in all four vases together.";
  }
  {
    RoomEntry& r = table.declare(35, Family::CodePad);
    r.views = {{"DoorClose.jpg"}};
    r.exitView = "DoorOpen.jpg";
    // Each mark is the number of sides: triangle 3, square 4, so the pentagon's question mark
    // stands for 5.
    r.answer = "5";
    r.rules = {padRule(at(x(180, 270), y(90, 200))).labelled("Code lock")};
    r.views[0].description =
        "A games room at dusk. A poster over the door shows three shapes, each with a mark inside: "
        "a red triangle marked 3, a blue square marked 4 and a green pentagon marked with a "
        "question mark. Below it the red door, the code lock right of it, a potted plant on the "
        "left, a low table with a chess board and a standing lamp on the right.";
    r.hint = "Triangle, square... how many sides does the missing shape have?";
    r.clue =
        "The poster over the door numbers each shape by its sides. Count the sides of the last "
        "shape.";
    r.traits.levelEndAdvert = true;
  }
}

}  // namespace game
