// The three-view rooms: three views of one room, moved between by tapping.
// Room 3: the toolbox gives the hammer, the hammer pulls the boards off the wall niche and
// the niche shows the shapes that the wall's shape panel wants.
// Room 36: the chair and the book between them give the code; the book goes back to the
// view it was opened from, as the chair rectangles remember it.
#include "rooms/table/panel_rows.h"
#include "rooms/table/room_table.h"

namespace game {

void declareThreeViewRooms(RoomTable& table) {
  {
    RoomEntry& r = table.declare(3, Family::ThreeView);
    r.views = {{"1_Door.jpg"}, {"2_Door.jpg"}, {"3_Door.jpg"}};
    r.exitView = "4_Door.jpg";
    r.exitFrom = 2;  // the boards off
    r.items = {{"hammer", "hammer.jpg", 1}};
    const HitRect panel = at(x(0, 90), y(100, 170));
    ViewRule toolbox = viewRule(0, at(x(50, 150), y(160, 240)), 1);
    toolbox.gives = {"hammer"};
    ViewRule boards = viewRule(1, at(x(230, 320), y(60, 150)), 2);
    boards.need = Need::ItemSelected;
    boards.needItem = "hammer";
    boards.uses = {"hammer"};
    r.rules = {toolbox, actionRule(panel, Action::OpenPanel, 0),
               actionRule(panel, Action::OpenPanel, 1), boards,
               actionRule(panel, Action::OpenPanel, 2)};
    r.panel = panel_rows::tallScreen(240, 300, PanelOk::ShowExitSilently);
    // Left a triangle, middle a circle, right a square (positions 4, 3, 2).
    r.panel.items = {panel_rows::shapes(90, 200, 4), panel_rows::shapes(160, 200, 3),
                     panel_rows::shapes(230, 200, 2)};
    r.hint = "The toolbox holds something heavy. What is boarded up on the right wall?";
    r.clue =
        "Behind the boards on the right wall: pull them off with the hammer from the red toolbox. "
        "Set the three frames of the wall screen to the niche's shapes, left to right.";
  }
  {
    RoomEntry& r = table.declare(36, Family::ThreeView);
    r.views = {{"doorclose.jpg"}, {"chair.jpg"}, {"book.jpg"}};
    r.exitView = "dooropen.jpg";
    r.exitFrom = 1;  // the cushion on the seat, the note bare
    r.answer = "24";
    // Into the chair view and out of it again: the book then leads back to where the
    // player came from.
    ViewRule toChair = viewRule(0, at(x(0, 150), y(140, 260)), 1);
    toChair.remembers = 1;
    ViewRule fromChair = viewRule(1, at(x(0, 150), y(150, 260)), 0);
    fromChair.remembers = 0;
    const HitRect book = at(x(250, 320), y(100, 200));
    r.rules = {toChair,
               viewRule(0, book, 2),
               padRule(at(x(60, 140), y(50, 150)), 0),
               viewRule(1, book, 2),
               fromChair,
               padRule(at(x(60, 150), y(50, 150)), 1),
               actionRule(at(x(0, 320), y(0, 350)), Action::GoToRememberedView, 2)};
    r.hint = "The cushion on the chair hides a note. Look it up in the big book on the stand.";
    r.clue =
        "Tap the cushion on the chair: the note under it shows a symbol and asks for a page. Find "
        "that symbol in the contents of the Sky Atlas on the right.";
  }
}

}  // namespace game
