#include "rooms/framework/hint.h"

#include <array>

namespace game::hint {

namespace {
const char* kGeneral = "Look around the room carefully: every clue you need is in its pictures.";

// Indexed by room number; entry 0 is unused.
const std::array<const char*, 51> kHints = {
    "",
    /* 1 */ "The wardrobe holds something to wipe with. What is the misty mirror hiding?",
    /* 2 */
    "Count the books, vases, candles and apples, in the order the framed sampler shows them.",
    /* 3 */ nullptr,
    /* 4 */
    "Only the second ring of the brass dial turns. Turn it until the big number is whole again.",
    /* 5 */ "Work out every sum on the blackboard, from top to bottom.",
    /* 6 */
    "The two outer rings of the blue dial turn. Join the vine and the arrow up again, then read "
    "the number.",
    /* 7 */
    "One strip of the boat picture slides. Line up the sail and the hull, then read them top to "
    "bottom.",
    /* 8 */ nullptr,
    /* 9 */ nullptr,
    /* 10 */ "Slide the broken strip until the balloon is whole again, then read its number.",
    /* 11 */ "What hour does the old clock show?",
    /* 12 */ nullptr,
    /* 13 */ "The date circled on the calendar, written month first, then the day.",
    /* 14 */ nullptr,
    /* 15 */
    "Leave the outer ring be: turn the three inner rings until the vine runs smoothly and the "
    "number appears.",
    /* 16 */ "Someone typed the code out in words. Read the page in the typewriter.",
    /* 17 */
    "The outer ring and the centre never move. Turn the two rings between them to complete the "
    "four digits.",
    /* 18 */ "The numbers on the wall keep falling by two. Which one comes next?",
    /* 19 */ "Count the things in each panel of the night picture, from left to right.",
    /* 20 */ nullptr,
    /* 21 */ nullptr,
    /* 22 */
    "Every ring of the stone dial turns. Turn each one upright, star at the top, and read the "
    "digit.",
    /* 23 */ nullptr,
    /* 24 */ nullptr,
    /* 25 */ nullptr,
    /* 26 */ "How many flowers stand in all the vases together?",
    /* 27 */
    "One ring of the gilt dial turns. Turn it until the tall digits join up with the fixed middle "
    "and rim.",
    /* 28 */
    "The rim and the centre are fixed. Turn the two middle rings until the arrow and the vine line "
    "up.",
    /* 29 */ nullptr,
    /* 30 */ nullptr,
    /* 31 */
    "The outer ring stays put. Turn the three inner rings of the brass dial until the engraved "
    "number reads true.",
    /* 32 */
    "Turn the three outer rings of the wooden wheel until its spokes meet and the number reads "
    "straight.",
    /* 33 */
    "Every ring of the carved stone disc turns. Put the carving back in one piece, then read the "
    "top row first.",
    /* 34 */
    "The outer ring of the star dial is fixed. Turn the three inner rings until the picture joins "
    "up.",
    /* 35 */ "Triangle, square... how many sides does the missing shape have?",
    /* 36 */ nullptr,
    /* 37 */ nullptr,
    /* 38 */ nullptr,
    /* 39 */ nullptr,
    /* 40 */ nullptr,
    /* 41 */
    "The rim and hub of the ship's wheel never move. Turn the two spoke rings until a number "
    "appears.",
    /* 42 */
    "The cushion's rings turn further each time you open it. Line them all up again and read the "
    "number.",
    /* 43 */ nullptr,
    /* 44 */ nullptr,
    /* 45 */ nullptr,
    /* 46 */ nullptr,
    /* 47 */ nullptr,
    /* 48 */ nullptr,
    /* 49 */ nullptr,
    /* 50 */ nullptr,
};

std::array<std::string, 51> build() {
  std::array<std::string, 51> texts;
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = kHints[i] ? kHints[i] : kGeneral;
  return texts;
}
}  // namespace

const std::string& text(int room) {
  static const std::array<std::string, 51> texts = build();
  return texts[room >= 1 && room <= 50 ? room : 0];
}

}  // namespace game::hint
