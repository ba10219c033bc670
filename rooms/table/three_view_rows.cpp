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
    PanelPayload& panel = r.carry<PanelPayload>();
    r.views = {{"1_Door.jpg"}, {"2_Door.jpg"}, {"3_Door.jpg"}};
    r.exitView = "4_Door.jpg";
    r.exitFrom = 2;  // the boards off
    r.items = {{"hammer", "hammer.jpg", 1}};
    r.items[0].label = "Claw hammer";
    const HitRect console = at(x(0, 90), y(100, 170));
    ViewRule toolbox = viewRule(0, at(x(50, 150), y(160, 240)), 1).labelled("Open toolbox");
    toolbox.gives = {"hammer"};
    ViewRule boards = viewRule(1, at(x(230, 320), y(60, 150)), 2).labelled("Boarded niche");
    boards.need = Need::ItemSelected;
    boards.needItem = "hammer";
    boards.uses = {"hammer"};
    r.rules = {toolbox, actionRule(console, Action::OpenPanel, 0).labelled("Wall console"),
               actionRule(console, Action::OpenPanel, 1).labelled("Wall console"), boards,
               actionRule(console, Action::OpenPanel, 2).labelled("Wall console")};
    r.views[0].description =
        "A brick workshop under a hanging lamp. On the left wall a console with three empty "
        "square frames and a red light. On the floor below it a red toolbox stands open, a "
        "claw hammer in it. In the middle a plank door. On the right a niche in the wall is "
        "boarded up with three planks, over a barrel.";
    r.views[1].description =
        "The same workshop, the toolbox now empty. The console with three empty square frames on "
        "the left, the door in the middle, and on the right the niche, still boarded up, over a "
        "barrel.";
    r.views[2].description =
        "The boards are off the niche and lie on the floor. In the niche stand three shapes in a "
        "row, left to right: a blue triangle, a green circle, a red square. The console with "
        "three empty square frames is on the left wall.";
    panel = panel_rows::tallScreen(240, 300, PanelOk::ShowExitSilently);
    // Left a triangle, middle a circle, right a square (positions 4, 3, 2).
    panel.items = {panel_rows::shapes(90, 200, 4), panel_rows::shapes(160, 200, 3),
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
    ViewRule toChair = viewRule(0, at(x(0, 150), y(140, 260)), 1).labelled("Chair with a cushion");
    toChair.remembers = 1;
    ViewRule fromChair = viewRule(1, at(x(0, 150), y(150, 260)), 0).labelled("Chair");
    fromChair.remembers = 0;
    const HitRect book = at(x(250, 320), y(100, 200));
    r.rules = {toChair,
               viewRule(0, book, 2).labelled("Big book"),
               padRule(at(x(60, 140), y(50, 150)), 0).labelled("Code lock"),
               viewRule(1, book, 2).labelled("Big book"),
               fromChair,
               padRule(at(x(60, 150), y(50, 150)), 1).labelled("Code lock"),
               actionRule(at(x(0, 320), y(0, 350)), Action::GoToRememberedView, 2)
                   .labelled("Close the book")};
    r.views[0].description =
        "A reading room with green striped walls under a hanging lamp. On the left a chair, an "
        "upright red cushion leaning against its high back, and the code lock on the wall above. "
        "In the middle the door. On the right a big blue book titled SKY ATLAS stands on a "
        "stand.";
    r.views[1].description =
        "The chair, its cushion now lying on the seat: pinned to the backrest is a note showing a "
        "crescent moon and the words page, question mark. The code lock above, the door in the "
        "middle and the sky atlas on its stand on the right.";
    r.views[2].description =
        "The sky atlas open at its contents page: the Sun, page 12; the Moon, page 24; the Stars, "
        "page 31; the Comets, page 47; each with its symbol, the Moon's a crescent. On the right "
        "page a round star chart.";
    r.hint = "The cushion on the chair hides a note. Look it up in the big book on the stand.";
    r.clue =
        "Tap the cushion on the chair: the note under it shows a symbol and asks for a page. Find "
        "that symbol in the contents of the Sky Atlas on the right.";
  }
}

}  // namespace game
