// The dial rooms: a spot of the main view opens four rings, outermost first, that turn into
// line and show the number the code pad wants.
#include "rooms/table/room_table.h"

namespace game {

// The face the rooms of the first dials share.
constexpr const char* kVineFace =
    "A vine spirals out from the centre to the rim, a long arrow runs up through the middle, "
    "a star at the top of the rim marks up, and a big number lies over them; every ring's "
    "edge cuts them.";

// Each block declares one room and fills its dial payload. The lists movable, rings, start, inLine
// and atOpening share one order, outermost ring first, so entry 1 of each speaks of the same ring.
// Start and inLine are angles on one scale: a ring that turns must begin away from its inLine
// angle, or there is nothing to solve, and a fixed ring must begin on it, because the player can't
// correct it. The number on the dial, `reads`, has to agree with the room's answer, which the pad
// wants.
void declareDialRooms(RoomTable& table) {
  // Short names for this function only, so that the four flags of a dial line up as a row, in the
  // same order as its ring pictures.
  constexpr bool T = true, F = false;
  {
    RoomEntry& r = table.declare(4, Family::Dial);
    // The payload belongs to the room entry and is filled through this reference; a copy would
    // leave the room with an empty dial.
    DialPayload& dial = r.carry<DialPayload>();
    r.views = {{"1_Door.jpg"}};
    r.exitView = "2_Door.jpg";
    r.answer = "30";
    r.rules = {padRule(at(x(0, 100), y(70, 150))).labelled("Code lock"),
               actionRule(at(x(220, 300), y(150, 250)), Action::OpenDial).labelled("Brass dial")};
    // Only entry 1, the second ring from the outside, turns, as the hint tells the player.
    dial.movable = {F, T, F, F};
    // Here the highest number is the outermost ring and 01 the centre. The order of this list
    // decides, not the number in the name: rooms 41 and 42 count the other way.
    dial.rings = {"circle_04.png", "circle_03.png", "circle_02.png", "circle_01.png"};
    r.views[0].description =
        "A teal room under a hanging lamp. On the left a curtained window, the code lock on the "
        "wall above it. In the middle the door. On the right a round brass dial of four rings "
        "hangs on a wooden plaque, a small potted plant below it.";
    // The second ring is in line at 120 and no start is given, so it is the ring's picture that is
    // drawn out of line, not its first position. The three fixed rings are in line at 0, unturned.
    dial.inLine = {0, 120, 0, 0};
    // Seven rooms share this text: 4, 6, 15, 17, 22, 27 and 28. A change made for one dial's
    // picture changes the words for all of them, so a dial with a different face needs a text of
    // its own, as rooms 31 to 42 have.
    dial.face = kVineFace;
    dial.reads = "30";
    r.hint =
        "Only the second ring of the brass dial turns. Turn it until the big number is whole "
        "again.";
    r.clue =
        "The big number is painted across the brass dial on the right wall. Turn its second ring "
        "until the number is whole, and read it.";
  }
  {
    RoomEntry& r = table.declare(6, Family::Dial);
    DialPayload& dial = r.carry<DialPayload>();
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    r.answer = "9";
    // The lock and the dial hang one above the other: the pad's spot ends at y 100, where the
    // dial's begins. Moving one edge without the other would leave a dead strip or make the two
    // spots overlap.
    r.rules = {padRule(at(x(0, 100), y(50, 100))).labelled("Code lock"),
               actionRule(at(x(0, 100), y(100, 200)), Action::OpenDial).labelled("Blue dial")};
    dial.movable = {T, T, F, F};
    // The names mix "circle_4" with "circle_01". They are file names used as given, so evening
    // them out here would need the picture files renamed too.
    dial.rings = {"circle_4.png", "circle_3.png", "circle_2.png", "circle_01.png"};
    r.views[0].description =
        "A room with green striped walls. On the left the code lock, and under it a round blue "
        "dial of four rings in a gold rim. In the middle a door with a glass pane. On the right a "
        "shelf of books, and a lamp on a side table.";
    // Both outer rings must be turned, to -100 and to 140; the two inner ones are fixed and in
    // line at 0.
    dial.inLine = {-100, 140, 0, 0};
    dial.face = kVineFace;
    dial.reads = "9";
    r.hint =
        "The two outer rings of the blue dial turn. Join the vine and the arrow up again, "
        "then read the number.";
    r.clue =
        "The blue dial on the left wall. Turn its two outer rings until the vine and the arrow "
        "join up: the digit they make is the code.";
  }
  {
    RoomEntry& r = table.declare(15, Family::Dial);
    DialPayload& dial = r.carry<DialPayload>();
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    r.answer = "20";
    r.rules = {padRule(at(x(50, 100), y(80, 160))).labelled("Code lock"),
               actionRule(at(x(0, 100), y(160, 250)), Action::OpenDial).labelled("Wooden dial")};
    // The reverse of room 6: the rim is fixed and gives the player something to line the other
    // three rings up with.
    dial.movable = {F, T, T, T};
    dial.rings = {"circle_04.png", "circle_03.png", "circle_02.png", "circle_01.png"};
    r.views[0].description =
        "A room of green planks. On the left the code lock, and under it a round dial of four "
        "rings on a stand. In the middle a plank door. On the right a wall clock over a chest of "
        "drawers with a lit candle.";
    // Three targets, 110, -130 and 150, for the three rings that turn, and 0 for the fixed rim.
    dial.inLine = {0, 110, -130, 150};
    dial.face = kVineFace;
    dial.reads = "20";
    r.hint =
        "Leave the outer ring be: turn the three inner rings until the vine runs smoothly "
        "and the number appears.";
    r.clue =
        "The dial on the stand to the left. Leave its outer ring; turn the three inner rings until "
        "the vine runs smoothly: the number it forms is the code.";
    r.traits.levelEndAdvert = true;
  }
  {
    RoomEntry& r = table.declare(17, Family::Dial);
    DialPayload& dial = r.carry<DialPayload>();
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    r.answer = "4938";
    r.rules = {padRule(at(x(220, 300), y(100, 180))).labelled("Code lock"),
               actionRule(at(x(220, 320), y(180, 250)), Action::OpenDial).labelled("Round dial")};
    dial.movable = {F, T, T, F};
    dial.rings = {"c_4.png", "c_3.png", "c_2.png", "c_1.png"};
    // The rim and the centre are fixed at -135, so the finished picture stands at that angle
    // rather than upright. The second ring has to go from 0 to -120, and the third from -45 to 80,
    // a turn of 125.
    dial.start = {-135, 0, -45, -135};
    // This alert comes after the save, unlike the one of room 33, which comes before the
    // level-complete step.
    r.departure = Departure::SponsorsAlert;
    r.views[0].description =
        "A purple room with a chequered floor. On the left a night window with the moon. In the "
        "middle an arched door. On the right a framed landscape, the code lock under it, and a "
        "round dial of four rings on a wooden plaque below.";
    // The first and last entries repeat those of start, because those rings can't move. If one of
    // these angles is changed, its twin has to change with it, or the dial can't be brought into
    // line.
    dial.inLine = {-135, -120, 80, -135};
    dial.face = kVineFace;
    dial.reads = "4938";
    r.hint =
        "The outer ring and the centre never move. Turn the two rings between them to "
        "complete the four digits.";
    r.clue =
        "The dial on the right wall: its outer ring and centre stay put. Turn the two rings "
        "between them until all four digits are whole.";
  }
  {
    RoomEntry& r = table.declare(22, Family::Dial);
    DialPayload& dial = r.carry<DialPayload>();
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    r.answer = "3";
    r.rules = {padRule(at(x(0, 100), y(100, 170))).labelled("Code lock"),
               actionRule(at(x(0, 100), y(170, 250)), Action::OpenDial).labelled("Stone dial")};
    dial.movable = {T, T, T, T};
    dial.rings = {"circle_04.png", "circle_03.png", "circle_02.png", "circle_01.png"};
    // This dial is put out of line by its start angles alone. Its ring pictures are in line
    // unturned, so every target is 0 and the player undoes 45, -45, 135 and -90.
    dial.start = {45, -45, 135, -90};
    r.views[0].description =
        "A grey brick vault. On the left the code lock, and under it a round stone dial of four "
        "rings on a stand. In the middle a steel door. On the right two candles on a shelf and a "
        "wooden chest on the floor.";
    // All zero means upright, which is what the hint asks for: the star at the top on every ring.
    // With no ring fixed, that star is the player's only mark for which way is up.
    dial.inLine = {0, 0, 0, 0};
    dial.face = kVineFace;
    dial.reads = "3";
    r.hint =
        "Every ring of the stone dial turns. Turn each one upright, star at the top, and "
        "read the digit.";
    r.clue =
        "The stone dial on the stand. Every ring turns: set each one upright, its star at the top, "
        "and read the digit that appears.";
  }
  {
    RoomEntry& r = table.declare(27, Family::Dial);
    DialPayload& dial = r.carry<DialPayload>();
    r.views = {{"door_01.jpg"}};
    r.exitView = "door_02.jpg";
    r.answer = "985";
    r.rules = {padRule(at(x(240, 300), y(70, 150))).labelled("Code lock"),
               actionRule(at(x(230, 320), y(160, 250)), Action::OpenDial).labelled("Gilt dial")};
    // One moving ring, as in room 4, but the code has three digits, and the fixed middle and rim
    // carry the parts of them that the ring must meet.
    dial.movable = {F, T, F, F};
    dial.rings = {"circles_04.png", "circles_03.png", "circles_02.png", "circles_01.png"};
    r.views[0].description =
        "A red room with a blue carpet. On the left a framed landscape over a lamp on a chest of "
        "drawers. In the middle the door. On the right the code lock, and under it a round gilt "
        "dial of four rings.";
    // The single moving ring is in line at -130; the fixed ones stay at 0.
    dial.inLine = {0, -130, 0, 0};
    dial.face = kVineFace;
    dial.reads = "985";
    r.hint =
        "One ring of the gilt dial turns. Turn it until the tall digits join up with the "
        "fixed middle and rim.";
    r.clue =
        "The gilt dial on the right wall. Only one ring turns: turn it until the tall digits join "
        "up with the fixed middle and rim, and read them.";
  }
  {
    RoomEntry& r = table.declare(28, Family::Dial);
    DialPayload& dial = r.carry<DialPayload>();
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    r.answer = "56";
    r.rules = {padRule(at(x(220, 300), y(70, 150))).labelled("Code lock"),
               actionRule(at(x(220, 320), y(160, 250)), Action::OpenDial).labelled("Round dial")};
    dial.movable = {F, T, T, F};
    dial.rings = {"circle_04.png", "circle_03.png", "circle_02.png", "circle_01.png"};
    // The two fixed rings stand at different angles, -125 for the rim and 55 for the centre. Those
    // are also their inLine angles, so they agree with each other from the outset.
    dial.start = {-125, 0, 0, 55};
    r.views[0].description =
        "A blue tiled room under a hanging lamp. On the left a shelf of books over a potted plant. "
        "In the middle a door with a glass pane. On the right the code lock, and under it a round "
        "dial of four rings on a stand.";
    // From a start of 0, the second ring must reach 100 and the third -115. The outer and the last
    // entry are the fixed angles from start.
    dial.inLine = {-125, 100, -115, 55};
    dial.face = kVineFace;
    dial.reads = "56";
    r.hint =
        "The rim and the centre are fixed. Turn the two middle rings until the arrow and the "
        "vine line up.";
    r.clue =
        "The dial on the stand to the right. Rim and centre are fixed: turn the two middle rings "
        "until arrow and vine line up, and read the number.";
  }
  {
    RoomEntry& r = table.declare(31, Family::Dial);
    DialPayload& dial = r.carry<DialPayload>();
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    r.answer = "32";
    r.rules = {padRule(at(x(220, 300), y(70, 150))).labelled("Code lock"),
               actionRule(at(x(220, 320), y(150, 270)), Action::OpenDial).labelled("Brass dial")};
    dial.movable = {F, T, T, T};
    dial.rings = {"circle_4.png", "circle_3.png", "circle_2.png", "circle_1.png"};
    r.views[0].description =
        "A green study under a hanging lamp. On the left a curtained window over a potted plant. "
        "In the middle the door. On the right a shelf of books, the code lock under it, and a "
        "round engraved brass dial of four rings on a pedestal.";
    // The rim is fixed at 0 and the three inner rings are in line at -128, 97 and -151. No start
    // is given, so these angles are also how far each ring has to be turned.
    dial.inLine = {0, -128, 97, -151};
    // The first dial in this list with a face of its own: there is no vine here, so the text names
    // the marks that do help, the star on the bezel and the arrow through the middle.
    dial.face =
        "An engraved brass face: a small star at the top of the bezel marks up, a long engraved "
        "arrow runs up through the middle, and a number is engraved between two ruled lines; every "
        "ring's edge cuts them.";
    dial.reads = "32";
    r.hint =
        "The outer ring stays put. Turn the three inner rings of the brass dial until the "
        "engraved number reads true.";
    r.clue =
        "The brass dial on the stand. The outer ring stays: turn the three inner rings until the "
        "engraved number reads true.";
  }
  {
    RoomEntry& r = table.declare(32, Family::Dial);
    DialPayload& dial = r.carry<DialPayload>();
    r.views = {{"1_Door.jpg"}};
    r.exitView = "2_Door.jpg";
    r.answer = "1202";
    r.rules = {padRule(at(x(190, 270), y(80, 170))).labelled("Code lock"),
               actionRule(at(x(0, 100), y(160, 270)), Action::OpenDial).labelled("Wooden wheel")};
    // Here it is the centre that stays fixed and the three rings around it that turn, so the
    // player works inwards or outwards from a hub that already stands right.
    dial.movable = {T, T, T, F};
    dial.rings = {"c_04.png", "c_03.png", "c_02.png", "c_01.png"};
    // The outer three begin at 175, -90 and 90 and must all come back to 0. The centre can't be
    // turned, so its 0 here has to match the 0 in inLine.
    dial.start = {175, -90, 90, 0};
    r.views[0].description =
        "A brick workshop under a hanging lamp. On the left a round wooden wheel of four rings "
        "leans against the wall, wood shavings on the floor before it. In the middle a plank door, "
        "the code lock right of it and a board of tools above. On the right a lamp on a small "
        "table.";
    dial.inLine = {0, 0, 0, 0};
    dial.face =
        "A wooden wheel: five dark inlaid spokes, each ending in a diamond, and a number in pale "
        "maple on a band across the middle; every ring's edge cuts them.";
    dial.reads = "1202";
    r.hint =
        "Turn the three outer rings of the wooden wheel until its spokes meet and the number "
        "reads straight.";
    r.clue =
        "The wooden wheel on the left. Turn its three outer rings until the spokes meet: the "
        "number then reads straight.";
  }
  {
    RoomEntry& r = table.declare(33, Family::Dial);
    DialPayload& dial = r.carry<DialPayload>();
    r.views = {{"1_Door.jpg"}};
    r.exitView = "2_Door.jpg";
    r.answer = "6734";
    r.rules = {padRule(at(x(230, 300), y(70, 150))).labelled("Code lock"),
               actionRule(at(x(0, 100), y(160, 270)), Action::OpenDial).labelled("Stone disc")};
    dial.movable = {T, T, T, T};
    dial.rings = {"circle_04.png", "circle_03.png", "circle_02.png", "circle_01.png"};
    // Every ring begins off its target of 0, by 20, -10, 65 and -113. The first two are small
    // turns, so the rim looks nearly right from the start.
    dial.start = {20, -10, 65, -113};
    r.departure = Departure::FeedbackAlert;
    r.views[0].description =
        "A candle-lit stone crypt. On the left a round carved stone disc of four rings stands on a "
        "plinth. In the middle an arched door between two wall candles, the code lock high on its "
        "right. On the right a narrow night window.";
    dial.inLine = {0, 0, 0, 0};
    dial.face =
        "A carved stone disc: sun rays round the rim, a carved eye at the top marking up, a crack "
        "across the face, and a number cut in two rows between chevron bands; every ring's edge "
        "cuts them.";
    // The one dial whose `reads` is not the answer letter for letter: the number is cut in two
    // rows, 67 above 34, and the code is the top row followed by the bottom one, 6734.
    dial.reads = "67 over 34";
    r.hint =
        "Every ring of the carved stone disc turns. Put the carving back in one piece, then "
        "read the top row first.";
    r.clue =
        "The carved stone disc on the plinth. Every ring turns: put the carving back in one piece, "
        "then read its top row, then its bottom row.";
  }
  {
    RoomEntry& r = table.declare(34, Family::Dial);
    DialPayload& dial = r.carry<DialPayload>();
    r.views = {{"1_Door.jpg"}};
    r.exitView = "2_Door.jpg";
    r.answer = "6";
    r.rules = {padRule(at(x(0, 100), y(70, 170))).labelled("Code lock"),
               actionRule(at(x(0, 100), y(170, 270)), Action::OpenDial).labelled("Star dial")};
    dial.movable = {F, T, T, T};
    dial.rings = {"circle_4.png", "circle_3.png", "circle_2.png", "circle_1.png"};
    // Only the fixed rim is given an angle. It stands at -90, and the other three begin at 0 and
    // have to be turned to meet it.
    dial.start = {-90, 0, 0, 0};
    r.views[0].description =
        "A night study. On the left the code lock, and under it a round enamelled star dial of "
        "four rings on a brass tripod. In the middle a tall night window with the moon, a "
        "telescope before it. On the right a door with a glass pane and a standing lamp.";
    // The targets are 104, -133 and -67 for the inner rings, with the rim's own -90 first. They
    // belong to a picture that is whole when its rim stands at -90, so changing the rim's angle
    // alone would spoil the match.
    dial.inLine = {-90, 104, -133, -67};
    dial.face =
        "An enamelled star dial: a band of twelve little moons from new to full, gilt "
        "constellations wandering across the rings, a crescent moon on the right and a number in "
        "raised gilt; every ring's edge cuts them.";
    dial.reads = "6";
    r.hint =
        "The outer ring of the star dial is fixed. Turn the three inner rings until the "
        "picture joins up.";
    r.clue =
        "The star dial on the stand to the left. Its outer ring is fixed: turn the three inner "
        "rings until the picture joins up, and read the digit.";
  }
  {
    RoomEntry& r = table.declare(41, Family::Dial);
    DialPayload& dial = r.carry<DialPayload>();
    r.views = {{"doorclose.jpg"}};
    r.exitView = "dooropen.jpg";
    r.answer = "8";
    r.rules = {padRule(at(x(220, 300), y(50, 130))).labelled("Code lock"),
               actionRule(at(x(40, 150), y(80, 200)), Action::OpenDial).labelled("Ship's wheel")};
    dial.movable = {F, T, T, F};
    // These files are numbered from the outside in, so 1 comes first, the opposite of the "circle"
    // sets above. The order in the list is still outermost first.
    dial.rings = {"Wheelpuzzle1.png", "Wheelpuzzle2.png", "Wheelpuzzle3.png", "Wheelpuzzle4.png"};
    r.views[0].description =
        "A ship's cabin of wooden planks under a hanging lamp. On the left a ship's wheel of four "
        "rings hangs on the wall. In the middle a plank door, the code lock high on its right. On "
        "the right a porthole over a barrel; a coiled rope lies on the floor.";
    // The two spoke rings are in line at -112 and 79. The rim and the hub are fixed at 0, and the
    // spokes drawn on them show where the moving ones have to join.
    dial.inLine = {0, -112, 79, 0};
    dial.face =
        "A ship's wheel: eight spokes run out through the rim into handles, the top spoke marked "
        "with a brass crown band, an inner brass ring joins the spokes, and a large brass number "
        "lies over the wheel; every ring's edge cuts them.";
    dial.reads = "8";
    r.hint =
        "The rim and hub of the ship's wheel never move. Turn the two spoke rings until a "
        "number appears.";
    r.clue =
        "The ship's wheel on the left wall. Rim and hub never move: turn the two spoke rings until "
        "a number appears.";
  }
  {
    RoomEntry& r = table.declare(42, Family::Dial);
    DialPayload& dial = r.carry<DialPayload>();
    r.views = {{"doorclose.jpg"}};
    r.exitView = "dooropen.jpg";
    r.answer = "71";
    r.rules = {padRule(at(x(190, 270), y(30, 120))).labelled("Code lock"),
               actionRule(at(x(0, 100), y(50, 200)), Action::OpenDial).labelled("Chair cushion")};
    dial.movable = {T, T, T, T};
    dial.rings = {"Chairpuzzle1.png", "Chairpuzzle2.png", "Chairpuzzle3.png", "Chairpuzzle4.png"};
    // The one room that uses atOpening in place of start. As the hint and clue tell the player,
    // the rings turn further at each opening, so closing the dial half solved and opening it again
    // moves them once more: the first by 90, the next by 75, then 45, and the centre by -21.
    dial.atOpening = {90, 75, 45, -21};
    r.views[0].description =
        "A yellow room. On the left a round buttoned chair cushion of four rings hangs on the wall "
        "over a chair. In the middle the red door, the code lock high on its right. On the right a "
        "curtained window over a second chair.";
    // In line at 0 on every ring, so it is the turn at opening that puts this dial out of line.
    // All four amounts are other than 0, and all four rings can be moved, so each one can be
    // brought back.
    dial.inLine = {0, 0, 0, 0};
    dial.face =
        "A round buttoned cushion worked in gold thread: a little stitched chair and a number; "
        "every ring's edge cuts them.";
    dial.reads = "71";
    r.hint =
        "The cushion's rings turn further each time you open it. Line them all up again and "
        "read the number.";
    r.clue =
        "The round cushion dial on the left wall. Its rings move on every time it is opened: line "
        "them all up again and read the number.";
  }
}

}  // namespace game
