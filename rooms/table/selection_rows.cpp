// The selection rooms: one room view whose spot opens the puzzle panel; OK opens the door when
// the panel shows the answer.
#include "rooms/table/panel_rows.h"
#include "rooms/table/room_table.h"

namespace game {

using namespace panel_rows;

// Adds rooms 12, 14, 21 and 50 to the table as plain data. A block declares its row, takes a
// PanelPayload from it and fills both: the row gets the pictures, the tap rule and the texts, the
// payload gets the panel. The solution sits in the panel items as a flag or a position, so
// r.answer is not set. Order counts within a block: the panel preset comes before the items, and
// the views before their description.
void declareSelectionRooms(RoomTable& table) {
  {
    // Nine numbers on the panel; the even ones are right.
    RoomEntry& r = table.declare(12, Family::Selection);
    // A reference to the payload that the row holds, so that what is written through it below
    // reaches the table. A copy would be filled and then lost.
    PanelPayload& panel = r.carry<PanelPayload>();
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    r.rules = {actionRule(at(x(0, 100), y(70, 170)), Action::OpenPanel).labelled("Wall screen")};
    // Assigns the whole payload, so it has to come before panel.items; placed after them it would
    // replace the list.
    panel = lowScreen(230, PanelOk::ShowExit);
    // The last argument marks a number that must be selected. Six are true (12, 10, 8, 20, 4, 22)
    // and three false (15, 11, 13), in line with the chalkboard, which ticks 2, 6 and 16.
    panel.items = {
        toggle("12", 50, 110, true),  toggle("15", 160, 170, false), toggle("11", 240, 110, false),
        toggle("10", 240, 170, true), toggle("8", 240, 220, true),   toggle("20", 285, 150, true),
        toggle("13", 50, 170, false), toggle("4", 180, 130, true),   toggle("22", 110, 140, true),
    };
    r.views[0].description =
        "A study with green planked walls. On the left a wall screen, a potted plant below it. In "
        "the middle the door. On the right a chalkboard lists six numbers, each marked: 2 with a "
        "green tick, 9 with a red cross, 7 with a red cross, 6 with a green tick, 16 with a green "
        "tick, and 3 with a red cross. A lamp and books stand on a table below it.";
    r.hint =
        "The chalkboard ticks some numbers and crosses out others. What do the ticked ones have in "
        "common?";
    r.clue =
        "The chalkboard ticks some numbers and crosses out others. Find what the ticked ones "
        "share, then select every number on the screen that shares it.";
  }
  {
    // Three words in the order the flags on the wall give.
    RoomEntry& r = table.declare(14, Family::Selection);
    PanelPayload& panel = r.carry<PanelPayload>();
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    r.rules = {actionRule(at(x(230, 320), y(90, 200)), Action::OpenPanel).labelled("Wall screen")};
    panel = lowScreen(230, PanelOk::ShowExit, "assets/doors/door14/screen.png");
    const std::vector<const char*> languages = {"English", "Urdu", "Thai"};
    // The last argument is a position counted from 1: 3 is Thai, 1 is English, 2 is Urdu, which
    // follows the flags Thailand, England, Pakistan. Reordering the shared word list changes what
    // these numbers mean.
    panel.items = {words(70, 170, 23, languages, 3), words(160, 170, 23, languages, 1),
                   words(250, 170, 23, languages, 2)};
    r.views[0].description =
        "A travel office with purple walls. Three framed flags hang in a row over the door, each "
        "with a name plate under it, left to right: THAILAND, red and white stripes with a wide "
        "blue band; ENGLAND, a red cross on white; PAKISTAN, a white crescent and star on green "
        "with a white band. On the left a globe on a small table; on the right a wall screen over "
        "a potted plant.";
    r.hint =
        "Each flag stands for a country. Which language is spoken there? Read the flags from left "
        "to right.";
    r.clue =
        "The three framed flags over the door are named below them. On the screen, set each word "
        "to the language spoken in that country, in the flags' order.";
  }
  {
    // Three colours; OK alone shows the open door, without the room behind it.
    RoomEntry& r = table.declare(21, Family::Selection);
    PanelPayload& panel = r.carry<PanelPayload>();
    r.views = {{"1_door.jpg"}};
    r.exitView = "2_door.jpg";
    r.rules = {actionRule(at(x(0, 100), y(100, 200)), Action::OpenPanel).labelled("Wall screen")};
    panel = tallScreen(240, 300, PanelOk::ShowExitHidingMainView);
    // Stays below the tallScreen assignment, which would otherwise put back the preset's value.
    panel.hiddenByHideAll = true;
    // By the lamps' order, positions 2, 3 and 4 are red, green and blue. The squares run left to
    // right too, at x 100, 160 and 220.
    panel.items = {colours(100, 200, 2), colours(160, 200, 3), colours(220, 200, 4)};
    r.views[0].description =
        "A dim attic of grey brick. Three lamps hang from the beam over the door, left to right: a "
        "red lamp marked with a triangle, a green lamp marked with a circle, a blue lamp marked "
        "with a diamond. On the left a wall screen; on the right a crate and a barrel.";
    r.hint =
        "Three lamps hang over the door. Which colour does each one shine, from left to right?";
    r.clue =
        "The three lamps hanging over the door. Set the screen's three squares to the lamps' "
        "colours, from left to right.";
  }
  {
    // Two words; as the last row, its door leads to the promotion screen.
    RoomEntry& r = table.declare(50, Family::Selection);
    // Nothing in this block marks the room as last: close() picks the last row after sorting, so a
    // declared room 51 would take over that role.
    PanelPayload& panel = r.carry<PanelPayload>();
    r.views = {{"doorclose.jpg"}};
    r.exitView = "dooropen.jpg";
    r.rules = {actionRule(at(x(180, 300), y(30, 120)), Action::OpenPanel).labelled("Wall screen")};
    panel = lowScreen(230, PanelOk::ShowExit);
    // Positions count from 1 here as well: the fifth word of the first list is Facebook, for the
    // badge, and the sixth of the second is Pump. A word inserted before the answer raises its
    // number by one.
    panel.items = {
        words(160, 115, 28,
              {"Twitter", "Instagram", "Google+", "NetFlix", "Facebook", "Flickr", "LinkedIn"}, 5),
        words(160, 160, 28, {"Think", "Walk", "Hear", "Clap", "Pick", "Pump", "Smell"}, 6)};
    r.views[0].description =
        "The last room, with red walls. On the left an arched door under a green EXIT sign. On the "
        "right a wall screen, and under it two framed pictures one over the other: the upper a "
        "blue square with a white lowercase f on it, a social site's badge; the lower an old hand "
        "pump on a well, its handle being worked and water gushing out.";
    r.hint =
        "Read the framed pictures from top to bottom: whose badge is the first, and what is being "
        "done in the second?";
    r.clue =
        "The two framed pictures by the door: a badge at the top, something being done below. Set "
        "the screen's first word to the badge's name, the second to what is being done.";
  }
}

}  // namespace game
