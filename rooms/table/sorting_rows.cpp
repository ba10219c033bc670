// The sorting rooms: four items fall onto a shelf and each goes into the bin painted in the
// room where it belongs; the bins' signs show what they take. Items are listed 1 to 4 (they
// land at x 60, 120, 180, 240); zones are Left, (Middle,) Right, as the scene passes them.
#include "rooms/table/room_table.h"

namespace game {

// Sets up nine rooms as plain data, six with two bins and three with three. The SortingPayload
// ties its lists together by order: an item names its Bin, zones gives the rectangles of the bins,
// and binLabels names the bins in the same order as zones. The solution is the Bin value of the
// items, so these rows set neither r.answer nor tap rules. With two zones the second is Right;
// Bin::Middle appears only in rooms 44, 46 and 48, which have three. Views are assigned before the
// description that indexes the first of them.
void declareSortingRooms(RoomTable& table) {
  {
    // A kitchen: the plate rack takes the plate, the glass cabinet the glassware.
    RoomEntry& r = table.declare(8, Family::Sorting);
    // The payload type has to stay paired with Family::Sorting above, because close() records a
    // problem for a row whose payload is not its family's.
    SortingPayload& sorting = r.carry<SortingPayload>();
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    // An entry holds the picture, the bin it belongs in and a text saying what it shows. The bins
    // need not get equal shares: three things go Right and the plate alone goes Left.
    sorting.items = {{"glass_01.jpg", Bin::Right, "A wine glass"},
                     {"glass.jpg", Bin::Right, "A glass tumbler"},
                     {"jug.jpg", Bin::Right, "A glass jug"},
                     {"plate.jpg", Bin::Left, "A plate"}};
    // The stretch between x 100 and x 210 belongs to neither bin; that is where the door stands.
    sorting.zones = {at(x(0, 100), y(180, 300)), at(x(210, 320), y(180, 300))};
    // The height of the shelf on which the items come to rest. At 110 it lies above both zones,
    // whose tops are at y 180, so the resting height is outside the bins' rectangles.
    sorting.restY = 110;
    // Same order as the zones, left bin first. Swapping one list without the other would put the
    // wrong name on a bin.
    sorting.binLabels = {"Dish cupboard, a plate on its sign",
                         "Glass cabinet, glasses on its sign"};
    r.views[0].description =
        "A tiled kitchen under a hanging lamp. A long shelf runs over the door, where four things "
        "land. On the left a white dish cupboard with a plate on its sign and plates stacked "
        "inside; in the middle the door with a glass pane; on the right a glass cabinet with "
        "glasses on its sign and glasses and a jug inside.";
    r.hint = "Look at the signs on the two cupboards. Which things are made of glass?";
    r.clue =
        "The signs on the cupboards: plates on the left, glassware on the right. Drag each falling "
        "thing into the cupboard for its kind.";
  }
  {
    // A pantry: a basket for grapes, a basket for everything orange.
    RoomEntry& r = table.declare(20, Family::Sorting);
    SortingPayload& sorting = r.carry<SortingPayload>();
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    // Colour decides here, so the leaf goes Right with the orange and the persimmon, while the
    // grapes, a fruit like those two, go Left. Sorting by kind would set the leaf apart instead,
    // which is the mistake the hint warns of.
    sorting.items = {{"autumnleaf.jpg", Bin::Right, "An autumn leaf"},
                     {"grapes.jpg", Bin::Left, "A bunch of grapes"},
                     {"orange.jpg", Bin::Right, "An orange"},
                     {"persimmon.jpg", Bin::Right, "A persimmon"}};
    // The same rectangles as in room 8, but written out again, so moving a basket in this room
    // leaves the other one as it is.
    sorting.zones = {at(x(0, 100), y(180, 300)), at(x(210, 320), y(180, 300))};
    sorting.restY = 110;
    sorting.binLabels = {"Left basket, grapes on its sign",
                         "Right basket, a splash of orange on its sign"};
    r.views[0].description =
        "A pantry of pale planks in autumn, a small window high up. A shelf runs over the plank "
        "door, where four things land. On the left a wicker basket whose sign shows a bunch of "
        "purple grapes; on the right a wicker basket whose sign shows only a splash of orange.";
    r.hint = "The basket signs sort by colour, not by kind. Even a leaf can be orange.";
    r.clue =
        "The baskets' signs: purple grapes on the left, an orange splash on the right. They sort "
        "by colour: each thing goes to the basket of its colour.";
    // Rooms 20, 25 and 40 turn this on in this file; the other sorting rows leave it at its
    // default.
    r.traits.levelEndAdvert = true;
  }
  {
    // A farmyard: the hen coop takes the birds, the feeding trough the cattle.
    RoomEntry& r = table.declare(25, Family::Sorting);
    SortingPayload& sorting = r.carry<SortingPayload>();
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    // The sign stands for birds in general, so the eagle goes Left with the duck and the hen,
    // although it is no farmyard bird. The cow is the one animal for the right.
    sorting.items = {{"duck.jpg", Bin::Left, "A duck"},
                     {"eagle.jpg", Bin::Left, "An eagle"},
                     {"cow.jpg", Bin::Right, "A cow"},
                     {"hen.jpg", Bin::Left, "A hen"}};
    // The pens stand apart and away from the edges: the left one ends at x 140 and the right one
    // begins at x 170, so x 155 lies in neither.
    sorting.zones = {at(x(30, 140), y(220, 330)), at(x(170, 300), y(220, 330))};
    sorting.restY = 110;
    sorting.binLabels = {"Coop, a bird on its sign", "Hay trough, a cow's head on its sign"};
    r.views[0].description =
        "A red barn with two small windows. A beam runs over the barn door, where four animals "
        "land. On the left a wooden coop whose sign shows a bird; on the right a hay trough whose "
        "sign shows a cow's head, straw strewn about.";
    r.hint = "One pen is for birds, the other for cattle. Which animals have feathers?";
    r.clue =
        "The pens' signs: a bird on the left, a cow on the right. Animals with feathers go to the "
        "bird pen, the others to the cow pen.";
    r.traits.levelEndAdvert = true;
  }
  {
    // A workshop: a wooden crate for wood, a metal tub for metal.
    RoomEntry& r = table.declare(38, Family::Sorting);
    SortingPayload& sorting = r.carry<SortingPayload>();
    r.views = {{"doorclose.jpg"}};
    r.exitView = "dooropen.jpg";
    // Material decides, not use. The doorknob's label does not say what it is made of, so its
    // picture has to make the metal plain.
    sorting.items = {{"Doorknob.jpg", Bin::Right, "A doorknob"},
                     {"Steelhandle.jpg", Bin::Right, "A steel handle"},
                     {"Steelrod.jpg", Bin::Right, "A steel rod"},
                     {"Woodenchair.jpg", Bin::Left, "A wooden chair"}};
    // The bins differ in height: the crate spans y 250 to 350, the tub y 225 to 320. A point at y
    // 235 can therefore lie in the tub's rectangle but is still above the crate's.
    sorting.zones = {at(x(0, 150), y(250, 350)), at(x(200, 320), y(225, 320))};
    sorting.restY = 110;
    sorting.binLabels = {"Wooden crate, a sawn log on its sign",
                         "Steel tub, a nut and bolt on its sign"};
    r.views[0].description =
        "A brick workshop with two curtained windows under a hanging lamp. A shelf runs over the "
        "door, where four things land. On the left a wooden crate whose sign shows a sawn log; on "
        "the right a steel tub whose sign shows a nut and bolt.";
    r.hint = "The crate takes one material and the tub another. What is each thing made of?";
    r.clue =
        "The signs: a log on the crate, a bolt on the tub. Each thing goes to the crate or the tub "
        "by what it is made of: wood or metal.";
  }
  {
    // A kitchen corner: the stove takes what is hot, the ice chest what is cold.
    RoomEntry& r = table.declare(40, Family::Sorting);
    SortingPayload& sorting = r.carry<SortingPayload>();
    r.views = {{"doorclose.jpg"}};
    r.exitView = "dooropen.jpg";
    // The file names say nothing about the subject, and 1.jpg to 4.jpg come back in rooms 44, 46,
    // 48 and 49 with other things in them. When a picture changes, its Bin and its text have to be
    // checked with it.
    sorting.items = {{"1.jpg", Bin::Left, "A steaming cup of tea"},
                     {"2.jpg", Bin::Right, "An ice-cream cone"},
                     {"3.jpg", Bin::Right, "A snowman"},
                     {"4.jpg", Bin::Right, "An ice cube"}};
    // The two zones meet at x 180, so there is no gap between pot and chest as there is between
    // the bins of rooms 8, 20, 25 and 38.
    sorting.zones = {at(x(40, 180), y(200, 350)), at(x(180, 320), y(180, 320))};
    sorting.restY = 110;
    sorting.binLabels = {"Copper pot on the fire, a flame on its sign",
                         "Ice chest, a snowflake on its sign"};
    r.views[0].description =
        "A cottage kitchen with a chequered floor. A brass rail with hooks runs along the wall, "
        "where four things land. Below on the left a copper pot sits over burning flames, a flame "
        "on its sign; beside it an ice chest with a snowflake on its sign. The door stands in the "
        "right-hand corner.";
    r.hint = "One bin has a flame, the other a snowflake. Is each thing hot or cold?";
    r.clue =
        "One bin has a flame, the other a snowflake. Hot things go to the flame, cold things to "
        "the snowflake.";
    r.traits.levelEndAdvert = true;
  }

  // ---- Rooms 44, 46, 48 and 49.
  {
    // A scullery: recycling bins for paper, glass and metal.
    RoomEntry& r = table.declare(44, Family::Sorting);
    SortingPayload& sorting = r.carry<SortingPayload>();
    r.views = {{"doorclose.jpg"}};
    r.exitView = "dooropen.jpg";
    // The bottle and the jar are both glass, so Middle takes two things while paper and metal take
    // one each.
    sorting.items = {{"1.jpg", Bin::Middle, "A green bottle"},
                     {"2.jpg", Bin::Left, "A folded newspaper"},
                     {"3.jpg", Bin::Middle, "A glass jar"},
                     {"4.jpg", Bin::Right, "A tin can"}};
    // With three zones the list runs Left, Middle, Right: x 0 to 100, 100 to 220 and 220 to 320.
    // The second entry is the middle bin here, whereas in a two-bin room the same place in the
    // list is the right one.
    sorting.zones = {at(x(0, 100), y(170, 310)), at(x(100, 220), y(170, 310)),
                     at(x(220, 320), y(170, 310))};
    sorting.restY = 110;
    // Three names for three zones; a bin added or removed has to change both lists.
    sorting.binLabels = {"Blue bin for PAPER", "Green bin for GLASS", "Grey bin for METAL"};
    r.views[0].description =
        "A tiled scullery with a window and a framed landscape. A shelf runs along the wall, where "
        "four things land. Below it three wheeled bins side by side, each labelled with what it "
        "takes: a blue bin marked PAPER with a newspaper and a carton on its label, a green bin "
        "marked GLASS with a bottle and a jar, a grey bin marked METAL with tin cans. The door "
        "stands in the right-hand corner.";
    r.hint = "Read the labels on the three bins, then ask what each piece of rubbish is made of.";
    r.clue =
        "The three bins say paper, glass and metal. Each piece of rubbish goes to the bin of what "
        "it is made of.";
  }
  {
    // A playroom: three toy boxes with a round, a square and a triangular hole.
    RoomEntry& r = table.declare(46, Family::Sorting);
    SortingPayload& sorting = r.carry<SortingPayload>();
    r.views = {{"doorclose.jpg"}};
    r.exitView = "dooropen.jpg";
    // Shape decides and colour is there to mislead: the red and the yellow triangle share the
    // right box, while the blue square goes to the middle and the green disc to the left.
    sorting.items = {{"1.jpg", Bin::Right, "A red triangular block"},
                     {"2.jpg", Bin::Middle, "A blue square block"},
                     {"3.jpg", Bin::Right, "A yellow triangular block"},
                     {"4.jpg", Bin::Left, "A green round disc"}};
    // The middle box reaches higher than its neighbours, to y 120 instead of 150. That leaves just
    // 10 below the resting height of 110, so a lower shelf would soon run into this zone.
    sorting.zones = {at(x(0, 110), y(150, 330)), at(x(110, 220), y(120, 310)),
                     at(x(220, 320), y(150, 330))};
    sorting.restY = 110;
    sorting.binLabels = {"Toy box with a round hole", "Toy box with a square hole",
                         "Toy box with a triangular hole"};
    r.views[0].description =
        "A playroom with a framed landscape and a wall clock. A shelf runs along the wall, where "
        "four painted wooden blocks land. On the rug below stand three wooden toy boxes of the "
        "same wood, each with one big hole cut in its front: the left a circle, the middle a "
        "square, the right a triangle. The door stands in the right-hand corner.";
    r.hint = "Each toy box has a hole of one shape. Which hole would each block fit through?";
    r.clue =
        "Each toy box has a hole of one shape: circle, square or triangle. Each block goes to the "
        "box whose hole it would fit through.";
  }
  {
    // A larder: a fruit basket, a bread cupboard and a vegetable crate.
    RoomEntry& r = table.declare(48, Family::Sorting);
    SortingPayload& sorting = r.carry<SortingPayload>();
    r.views = {{"doorclose.jpg"}};
    r.exitView = "dooropen.jpg";
    // Bin follows where the stores stand in the room, not the order of the items: the carrot is
    // third but goes Right, and the loaf is fourth but goes to the cupboard in the middle.
    sorting.items = {{"1.jpg", Bin::Left, "An apple"},
                     {"2.jpg", Bin::Left, "A banana"},
                     {"3.jpg", Bin::Right, "A carrot"},
                     {"4.jpg", Bin::Middle, "A loaf of bread"}};
    // The zones are 85, 90 and 125 wide, and the cupboard's starts highest, at y 150. The crate's
    // ends at x 300, so a point at x 310 is in no bin.
    sorting.zones = {at(x(0, 85), y(200, 300)), at(x(85, 175), y(150, 300)),
                     at(x(175, 300), y(180, 300))};
    sorting.restY = 110;
    sorting.binLabels = {"Straw basket signed FRUIT", "Bread cupboard signed BREAD",
                         "Vegetable crate signed VEG"};
    r.views[0].description =
        "A whitewashed larder with a window under a hanging lamp. A shelf runs along the wall, "
        "where four things land. Below it three stores: on the left a small straw basket signed "
        "FRUIT, with a pear and grapes on its sign and fruit in it; in the middle a tall cupboard "
        "signed BREAD, with loaves inside; on the right a wide crate signed VEG, with a cabbage "
        "and an onion on its sign and vegetables in it. The door stands in the right-hand corner.";
    r.hint =
        "The larder signs say what each place keeps. Is each thing fruit, bread or a vegetable?";
    r.clue =
        "The larder's signs say fruit, bread and veg. Each thing goes to the place that keeps its "
        "kind.";
  }
  {
    // A laundry: the washing comes off the line into a basket for gloves and one for socks.
    RoomEntry& r = table.declare(49, Family::Sorting);
    SortingPayload& sorting = r.carry<SortingPayload>();
    r.views = {{"doorclose.jpg"}};
    r.exitView = "dooropen.jpg";
    // What counts is hands or feet, so the mitten goes with the glove, and the plain and the
    // striped sock stay together.
    sorting.items = {{"1.jpg", Bin::Left, "A leather glove"},
                     {"2.jpg", Bin::Right, "A red sock"},
                     {"3.jpg", Bin::Right, "A blue striped sock"},
                     {"4.jpg", Bin::Left, "A knitted mitten"}};
    // The door takes up the left of this picture, so the gloves basket stands at x 100 to 220 and
    // is still Bin::Left. Bin names the place in this list, not the part of the picture: in room
    // 44 the same x range is Middle.
    sorting.zones = {at(x(100, 220), y(180, 300)), at(x(220, 320), y(180, 320))};
    // Higher than the 110 of the other sorting rooms, since the washing line runs high across the
    // picture. The baskets' tops stay at y 180, which leaves 110 between line and basket, against
    // 70 in room 8.
    sorting.restY = 70;
    sorting.binLabels = {"Basket signed GLOVES", "Basket signed SOCKS"};
    r.views[0].description =
        "A tiled laundry. A washing line with pegs runs high across the room, where four things "
        "land. On the left the door; on the right a curtained window. Below stand two wicker "
        "baskets: one signed GLOVES, with a glove and a mitten on its sign and gloves over its "
        "rim; one signed SOCKS, with two socks on its sign and socks over its rim.";
    r.hint =
        "Look at the pictures on the two baskets. Is each thing worn on the hands or the feet?";
    r.clue =
        "The baskets show gloves and socks. Things worn on the hands go to the gloves, things worn "
        "on the feet to the socks.";
  }
}

}  // namespace game
