#include "rooms/framework/hint.h"

#include <array>

namespace game::hint {

namespace {
const char* kGeneral = "Look around the room carefully: every clue you need is in its pictures.";

// Indexed by room number; entry 0 is unused.
const std::array<const char*, 51> kHints = {
    "",
    /* 1 */ "The wardrobe holds something to wipe with. What is the misty mirror hiding?",
    /* 2 */ "Count each kind of thing on the shelf, in the order the note shows them.",
    /* 3 */ nullptr,
    /* 4 */ nullptr,
    /* 5 */ "Work out every sum on the blackboard, from top to bottom.",
    /* 6 */ nullptr,
    /* 7 */ nullptr,
    /* 8 */ nullptr,
    /* 9 */ nullptr,
    /* 10 */ nullptr,
    /* 11 */ "What hour does the old clock show?",
    /* 12 */ nullptr,
    /* 13 */ "The date circled on the calendar, written month first, then the day.",
    /* 14 */ nullptr,
    /* 15 */ nullptr,
    /* 16 */ "Someone typed the code out in words. Read the page in the typewriter.",
    /* 17 */ nullptr,
    /* 18 */ "The numbers on the wall keep falling by two. Which one comes next?",
    /* 19 */ nullptr,
    /* 20 */ nullptr,
    /* 21 */ nullptr,
    /* 22 */ nullptr,
    /* 23 */ nullptr,
    /* 24 */ nullptr,
    /* 25 */ nullptr,
    /* 26 */ "How many flowers stand in all the vases together?",
    /* 27 */ nullptr,
    /* 28 */ nullptr,
    /* 29 */ nullptr,
    /* 30 */ nullptr,
    /* 31 */ nullptr,
    /* 32 */ nullptr,
    /* 33 */ nullptr,
    /* 34 */ nullptr,
    /* 35 */ "Triangle, square... how many sides does the missing shape have?",
    /* 36 */ nullptr,
    /* 37 */ nullptr,
    /* 38 */ nullptr,
    /* 39 */ nullptr,
    /* 40 */ nullptr,
    /* 41 */ nullptr,
    /* 42 */ nullptr,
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
