// The close-up rooms: a spot of the main view opens a detail close-up that holds the clue; a
// tap on the close-up (all but its bottom 8 units) leads back, and another spot of the main
// view brings the code pad.
#include "rooms/table/room_table.h"

namespace game {

namespace {

// The way back from close-up `view`: everything above y 350, so the close-up's bottom 8
// units (y 350 to 358) do nothing.
ViewRule backFrom(int view) {
  return viewRule(view, at(x(0, 320), y(0, 350)), 0).labelled("Back to the room");
}

}  // namespace

void declareCloseUpRooms(RoomTable& table) {
  {
    // A framed drawing of two shapes on the right wall; each shape stands for one digit.
    RoomEntry& r = table.declare(9, Family::CloseUp);
    r.views = {{"1_door.jpg"}, {"shape.jpg", ViewSize::Detail}};
    r.exitView = "2_door.jpg";
    r.answer = "53";
    r.rules = {viewRule(0, at(x(220, 320), y(50, 170)), 1).labelled("Framed drawing"),
               padRule(at(x(50, 100), y(50, 150))).labelled("Code lock"), backFrom(1)};
    r.views[0].description =
        "A sitting room papered in rose under a hanging lamp. On the left the code lock, a potted "
        "plant below it. In the middle the door. On the right a framed drawing hangs over a lamp "
        "on a chest of drawers.";
    r.views[1].description =
        "The framed drawing up close: a blue pentagon and a red triangle side by side, each with "
        "an arrow pointing down into an empty dashed box.";
    r.hint = "Look closely at the framed drawing. How many sides does each shape have?";
    r.clue =
        "The framed drawing on the right wall shows two shapes over two empty boxes. Count the "
        "sides of each shape: the counts, left to right, are the code.";
  }
  {
    // A stone tablet on the left wall gives the year the door opens, in Roman numerals.
    RoomEntry& r = table.declare(23, Family::CloseUp);
    r.views = {{"1_door.jpg"}, {"zoomin.jpg", ViewSize::Detail}};
    r.exitView = "2_door.jpg";
    r.answer = "2917";
    r.rules = {viewRule(0, at(x(0, 100), y(50, 150)), 1).labelled("Stone tablet"),
               padRule(at(x(230, 300), y(70, 150))).labelled("Code lock"), backFrom(1)};
    r.views[0].description =
        "A stone hall with a chequered floor. On the left wall a carved stone tablet, a potted "
        "plant below it. In the middle an arched plank door under a wall candle. On the right the "
        "code lock, and a stone bench.";
    r.views[1].description =
        "The stone tablet up close. It reads: THIS DOOR OPENS IN THE YEAR, and under a line, M M C "
        "M X V I I.";
    r.hint = "The letters on the stone tablet are an old way of writing a number.";
    r.clue =
        "The stone tablet on the left wall gives a year in Roman numerals: M is 1000, C 100, X 10, "
        "V 5 and I 1, and a smaller letter before a bigger one is taken away.";
  }
  {
    // A bakery: the card on the letter box gives the house number, the price list the price
    // of a heart biscuit; the sign on the wall puts the house before the heart.
    RoomEntry& r = table.declare(29, Family::CloseUp);
    r.views = {
        {"1_Door.jpg"}, {"Address.jpg", ViewSize::Detail}, {"RateList.jpg", ViewSize::Detail}};
    r.exitView = "2_Door.jpg";
    r.answer = "1021";
    r.rules = {viewRule(0, at(x(190, 260), y(160, 230)), 1).labelled("Letter box"),
               viewRule(0, at(x(60, 140), y(160, 250)), 2).labelled("Price list"),
               padRule(at(x(190, 260), y(50, 130))).labelled("Code lock"), backFrom(1),
               backFrom(2)};
    r.views[0].description =
        "A little bakery. High on the left wall a framed sign shows a house marked with a question "
        "mark, an arrow, a heart biscuit marked with a question mark, an arrow, and a padlock. "
        "Below it a price list, and a basket of bread on a stool. On the right the code lock, a "
        "brass letter box with a card under it, and the shop door with a glass pane.";
    r.views[1].description =
        "The letter box up close. Its card reads: The Honey Jar, 10 Lantern Lane, Quillmere.";
    r.views[2].description =
        "The price list up close, headed PRICES: a star biscuit 14, a round biscuit 9, a heart "
        "biscuit 21, a crescent biscuit 16.";
    r.hint = "The sign on the wall shows a house, then a heart. Find the number for each.";
    r.clue =
        "The sign means: the house's number, then the heart's. Tap the address plate by the door "
        "for the house number and the price list for the heart's price.";
  }
  {
    // A dart board on the left wall, its rings marked with their scores.
    RoomEntry& r = table.declare(30, Family::CloseUp);
    r.views = {{"1_door.jpg"}, {"zoom_in.jpg", ViewSize::Detail}};
    r.exitView = "2_door.jpg";
    r.answer = "39";
    r.rules = {viewRule(0, at(x(0, 100), y(50, 150)), 1).labelled("Dart board"),
               padRule(at(x(220, 300), y(70, 150))).labelled("Code lock"), backFrom(1)};
    r.views[0].description =
        "A games room with blue planked walls. On the left a dart board with darts in it, a stool "
        "below. In the middle the door. On the right the code lock, and a lit candle on a small "
        "table.";
    r.views[1].description =
        "The dart board up close. Its rings are marked with their scores: the red bull 20, then a "
        "ring marked 10, a green ring marked 5 and the outer ring marked 2. Five darts stand in "
        "it: one in the bull, one in the 10 ring, one in the 5 ring and two in the 2 ring.";
    r.hint = "Every dart in the board scores what its ring says. What is the total?";
    r.clue =
        "Tap the dart board on the left wall. Each dart scores the number of the ring it is stuck "
        "in: add up all the darts.";
    r.traits.levelEndAdvert = true;
  }
}

}  // namespace game
