// Rooms opened by a puzzle panel beside a second view, and room 24, whose single view opens a
// one-item panel and whose completion stands as the rating gate in front of room 25.
#include "rooms/table/panel_rows.h"
#include "rooms/table/room_table.h"

namespace game {

using namespace panel_rows;

void declarePanelViewRooms(RoomTable& table) {
  {
    // One sign to find: the one that makes both sums on the chalkboard come out.
    RoomEntry& r = table.declare(24, Family::PanelView);
    PanelPayload& panel = r.carry<PanelPayload>();
    r.views = {{"door_01.jpg"}};
    r.exitView = "door_02.jpg";
    r.rules = {actionRule(at(x(240, 320), y(60, 160)), Action::OpenPanel).labelled("Wall screen")};
    panel = lowScreen(215, PanelOk::ShowExit);
    panel.items = {words(160, 130, 48, {"*", "-", "%", "/", "+", "^"}, 5)};
    panel.items[0].bold = true;  // heavy strokes: a sign, not a speck
    panel.items[0].name = "The missing sign";
    r.views[0].description =
        "A classroom with teal walls and a chequered floor. A chalkboard over the door has two "
        "sums, each with a sign left out, a yellow question mark in its place: 5, question mark, "
        "2, equals 7; and 9, question mark, 6, equals 15. On the left a small table with books; on "
        "the right a wall screen, and a potted plant on the floor.";
    r.hint = "Which sign fits in both gaps on the chalkboard so that each sum comes out right?";
    r.clue =
        "The two sums on the chalkboard over the door. Find the one sign that makes both come out "
        "right in the gaps, and set it on the screen.";
    r.departure = Departure::RatingGate;
  }
  // Rooms 37 and 45: a second view, opened from the main view and closed by a tap on it,
  // carries the clue; the panel on the main view takes the answer.
  {
    // The television's close-up shows a flag and its capital; the panel names the country.
    RoomEntry& r = table.declare(37, Family::PanelView);
    PanelPayload& panel = r.carry<PanelPayload>();
    r.views = {{"doorclose.jpg"}, {"tv.jpg", ViewSize::Detail}};
    r.exitView = "dooropen.jpg";
    r.rules = {viewRule(0, at(x(0, 100), y(50, 170)), 1).labelled("Television"),
               actionRule(at(x(180, 270), y(80, 170)), Action::OpenPanel).labelled("Wall screen"),
               viewRule(1, at(x(0, 320), y(0, 350)), 0).labelled("Back to the room")};
    panel = lowScreen(215, PanelOk::ShowExitSilently);
    panel.items = {
        words(160, 130, 36, {"US", "Canada", "Mongolia", "Australia", "Romania", "Italy"}, 3)};
    panel.items[0].name = "The country";
    r.views[0].description =
        "A sitting room under a hanging lamp. On the left an old television on a wall shelf, "
        "showing a flag. In the middle the door. On the right a wall screen showing a globe, over "
        "a lamp on a side table, and a potted plant.";
    r.views[1].description =
        "The television up close: a news broadcast. A flag of three upright stripes, red, blue and "
        "red, with a golden emblem on the left stripe, flies from a pole; the ticker under it "
        "reads LIVE FROM ULAANBAATAR.";
    r.hint = "Whose flag is on the television? The city in the news ticker gives it away.";
    r.clue =
        "The little television on the left shows a flag, and its news ticker names the city. On "
        "the screen on the right, choose the country of that flag.";
  }
  {
    // The zoom view shows three tiles in a row; the panel's slots take them in that order.
    RoomEntry& r = table.declare(45, Family::PanelView);
    PanelPayload& panel = r.carry<PanelPayload>();
    r.views = {{"doorclose.jpg"}, {"zoom.jpg"}};
    r.exitView = "dooropen.jpg";
    r.rules = {viewRule(0, at(x(0, 200), y(0, 140)), 1).labelled("High shelf"),
               actionRule(at(x(130, 220), y(140, 200)), Action::OpenPanel).labelled("Wall screen"),
               viewRule(1, at(x(0, 320), y(0, 350)), 0).labelled("Back to the room")};
    panel = tallScreen(190, 250, PanelOk::ShowExitSilently);
    // Left 1.png, middle 2.png, right 3.png (positions 2, 3, 4; position 1 is empty).
    const std::vector<const char*> tiles = {"1.png", "2.png", "3.png"};
    panel.items = {pictures(100, 150, tiles, 2), pictures(160, 150, tiles, 3),
                   pictures(220, 150, tiles, 4)};
    r.views[0].description =
        "A study with blue planked walls under a hanging lamp. On the left a high shelf holds "
        "three small painted tiles; below it a wall screen with three empty rounded frames, and a "
        "potted plant on the floor. On the right a door with a glass pane.";
    r.views[1].description =
        "The high shelf up close: three painted tiles stand on it, left to right a goldfish, a "
        "bird and a flower.";
    for (PanelItem& it : panel.items)
      it.pictureLabels = {"a goldfish tile", "a bird tile", "a flower tile"};
    r.hint = "Look closely at the tiles on the high shelf, and keep them in the order they stand.";
    r.clue =
        "The three tiles on the high shelf: tap the shelf to see them close. Set the screen's "
        "three frames to the same pictures, in the same order.";
    r.traits.levelEndAdvert = true;
  }
}

}  // namespace game
