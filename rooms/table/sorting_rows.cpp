// The sorting rooms: four items fall onto a shelf and each goes into the bin painted in the
// room where it belongs; the bins' signs show what they take. Items are listed 1 to 4 (they
// land at x 60, 120, 180, 240); zones are Left, (Middle,) Right, as the scene passes them.
#include "rooms/table/room_table.h"

namespace game {

void declareSortingRooms(RoomTable& table) {
  {
    // A kitchen: the plate rack takes the plate, the glass cabinet the glassware.
    RoomEntry& r = table.declare(8, Family::Sorting);
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    r.sorting.items = {{"glass_01.jpg", Bin::Right},
                       {"glass.jpg", Bin::Right},
                       {"jug.jpg", Bin::Right},
                       {"plate.jpg", Bin::Left}};
    r.sorting.zones = {at(x(0, 100), y(180, 300)), at(x(210, 320), y(180, 300))};
    r.sorting.restY = 110;
    r.hint = "Look at the signs on the two cupboards. Which things are made of glass?";
    r.clue =
        "The signs on the cupboards: plates on the left, glassware on the right. Drag each falling "
        "thing into the cupboard for its kind.";
  }
  {
    // A pantry: a basket for grapes, a basket for everything orange.
    RoomEntry& r = table.declare(20, Family::Sorting);
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    r.sorting.items = {{"autumnleaf.jpg", Bin::Right},
                       {"grapes.jpg", Bin::Left},
                       {"orange.jpg", Bin::Right},
                       {"persimmon.jpg", Bin::Right}};
    r.sorting.zones = {at(x(0, 100), y(180, 300)), at(x(210, 320), y(180, 300))};
    r.sorting.restY = 110;
    r.hint = "The basket signs sort by colour, not by kind. Even a leaf can be orange.";
    r.clue =
        "The baskets' signs: purple grapes on the left, an orange splash on the right. They sort "
        "by colour: each thing goes to the basket of its colour.";
    r.traits.levelEndAdvert = true;
  }
  {
    // A farmyard: the hen coop takes the birds, the feeding trough the cattle.
    RoomEntry& r = table.declare(25, Family::Sorting);
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    r.sorting.items = {{"duck.jpg", Bin::Left},
                       {"eagle.jpg", Bin::Left},
                       {"cow.jpg", Bin::Right},
                       {"hen.jpg", Bin::Left}};
    r.sorting.zones = {at(x(30, 140), y(220, 330)), at(x(170, 300), y(220, 330))};
    r.sorting.restY = 110;
    r.hint = "One pen is for birds, the other for cattle. Which animals have feathers?";
    r.clue =
        "The pens' signs: a bird on the left, a cow on the right. Animals with feathers go to the "
        "bird pen, the others to the cow pen.";
    r.traits.levelEndAdvert = true;
  }
  {
    // A workshop: a wooden crate for wood, a metal tub for metal.
    RoomEntry& r = table.declare(38, Family::Sorting);
    r.views = {{"doorclose.jpg"}};
    r.exitView = "dooropen.jpg";
    r.sorting.items = {{"Doorknob.jpg", Bin::Right},
                       {"Steelhandle.jpg", Bin::Right},
                       {"Steelrod.jpg", Bin::Right},
                       {"Woodenchair.jpg", Bin::Left}};
    r.sorting.zones = {at(x(0, 150), y(250, 350)), at(x(200, 320), y(225, 320))};
    r.sorting.restY = 110;
    r.hint = "The crate takes one material and the tub another. What is each thing made of?";
    r.clue =
        "The signs: a log on the crate, a bolt on the tub. Each thing goes to the crate or the tub "
        "by what it is made of: wood or metal.";
  }
  {
    // A kitchen corner: the stove takes what is hot, the ice chest what is cold.
    RoomEntry& r = table.declare(40, Family::Sorting);
    r.views = {{"doorclose.jpg"}};
    r.exitView = "dooropen.jpg";
    r.sorting.items = {
        {"1.jpg", Bin::Left}, {"2.jpg", Bin::Right}, {"3.jpg", Bin::Right}, {"4.jpg", Bin::Right}};
    r.sorting.zones = {at(x(40, 180), y(200, 350)), at(x(180, 320), y(180, 320))};
    r.sorting.restY = 110;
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
    r.views = {{"doorclose.jpg"}};
    r.exitView = "dooropen.jpg";
    r.sorting.items = {{"1.jpg", Bin::Middle},
                       {"2.jpg", Bin::Left},
                       {"3.jpg", Bin::Middle},
                       {"4.jpg", Bin::Right}};
    r.sorting.zones = {at(x(0, 100), y(170, 310)), at(x(100, 220), y(170, 310)),
                       at(x(220, 320), y(170, 310))};
    r.sorting.restY = 110;
    r.hint = "Read the labels on the three bins, then ask what each piece of rubbish is made of.";
    r.clue =
        "The three bins say paper, glass and metal. Each piece of rubbish goes to the bin of what "
        "it is made of.";
  }
  {
    // A playroom: three toy boxes with a round, a square and a triangular hole.
    RoomEntry& r = table.declare(46, Family::Sorting);
    r.views = {{"doorclose.jpg"}};
    r.exitView = "dooropen.jpg";
    r.sorting.items = {
        {"1.jpg", Bin::Right}, {"2.jpg", Bin::Middle}, {"3.jpg", Bin::Right}, {"4.jpg", Bin::Left}};
    r.sorting.zones = {at(x(0, 110), y(150, 330)), at(x(110, 220), y(120, 310)),
                       at(x(220, 320), y(150, 330))};
    r.sorting.restY = 110;
    r.hint = "Each toy box has a hole of one shape. Which hole would each block fit through?";
    r.clue =
        "Each toy box has a hole of one shape: circle, square or triangle. Each block goes to the "
        "box whose hole it would fit through.";
  }
  {
    // A larder: a fruit basket, a bread cupboard and a vegetable crate.
    RoomEntry& r = table.declare(48, Family::Sorting);
    r.views = {{"doorclose.jpg"}};
    r.exitView = "dooropen.jpg";
    r.sorting.items = {
        {"1.jpg", Bin::Left}, {"2.jpg", Bin::Left}, {"3.jpg", Bin::Right}, {"4.jpg", Bin::Middle}};
    r.sorting.zones = {at(x(0, 85), y(200, 300)), at(x(85, 175), y(150, 300)),
                       at(x(175, 300), y(180, 300))};
    r.sorting.restY = 110;
    r.hint =
        "The larder signs say what each place keeps. Is each thing fruit, bread or a vegetable?";
    r.clue =
        "The larder's signs say fruit, bread and veg. Each thing goes to the place that keeps its "
        "kind.";
  }
  {
    // A laundry: the washing comes off the line into a basket for gloves and one for socks.
    RoomEntry& r = table.declare(49, Family::Sorting);
    r.views = {{"doorclose.jpg"}};
    r.exitView = "dooropen.jpg";
    r.sorting.items = {
        {"1.jpg", Bin::Left}, {"2.jpg", Bin::Right}, {"3.jpg", Bin::Right}, {"4.jpg", Bin::Left}};
    r.sorting.zones = {at(x(100, 220), y(180, 300)), at(x(220, 320), y(180, 320))};
    r.sorting.restY = 70;
    r.hint =
        "Look at the pictures on the two baskets. Is each thing worn on the hands or the feet?";
    r.clue =
        "The baskets show gloves and socks. Things worn on the hands go to the gloves, things worn "
        "on the feet to the socks.";
  }
}

}  // namespace game
