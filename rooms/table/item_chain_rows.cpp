// The item-chain rooms: a spot of the main view puts items in the bar and opens the second
// view; each further view opens when the right item is used on the right spot. Room 39 ends
// with its key in the door's lock; rooms 43 and 47 end with the number the last view shows,
// typed on the code pad.
#include <utility>

#include "rooms/table/room_table.h"

namespace game {

namespace {

// A spot that takes the selected `needed` item (used up) and then leads to view `target`
// (kStay: the view stays).
ViewRule useOn(int view, HitRect rect, const char* needed, int target) {
  ViewRule r = viewRule(view, rect, target);
  r.need = Need::ItemSelected;
  r.needItem = needed;
  r.uses = {needed};
  return r;
}

// A spot that leads to view `target` and puts `found` in the bar.
ViewRule pickUp(int view, HitRect rect, int target, std::vector<const char*> found) {
  ViewRule r = viewRule(view, rect, target);
  r.gives = std::move(found);
  return r;
}

}  // namespace

void declareItemChainRooms(RoomTable& table) {
  {
    // The empty bucket under the window; the wall tap fills it; the water puts out the hearth
    // fire the key lies in; the key opens the door's lock.
    RoomEntry& r = table.declare(39, Family::ItemChain);
    r.views = {{"doorclose.jpg"}, {"bR.jpg"}, {"furR.jpg"}, {"bucketkeyR.jpg"}};
    r.exitView = "dooropen.jpg";
    r.items = {
        {"bucket", "bucket1.jpg", 1}, {"bucketWater", "bucket2.jpg", 2}, {"key", "Key.jpg", 3}};
    ViewRule fill = useOn(1, at(x(230, 300), y(80, 170)), "bucket", kStay).labelled("Wall tap");
    fill.gives = {"bucketWater"};
    ViewRule unlock = useOn(3, at(x(100, 250), y(0, 250)), "key", kStay).labelled("Door lock");
    unlock.action = Action::ShowExit;
    r.rules = {
        pickUp(0, at(x(40, 150), y(230, 350)), 1, {"bucket"}).labelled("Empty bucket"),
        fill,
        useOn(1, at(x(200, 320), y(250, 350)), "bucketWater", 2).labelled("Burning hearth"),
        pickUp(2, at(x(210, 300), y(250, 350)), 3, {"key"}).labelled("Key in the ashes"),
        unlock,
    };
    r.views[0].description =
        "A cottage kitchen under a hanging lamp. On the left a curtained window, and on the floor "
        "below it an empty tin bucket. In the middle a plank door. On the right a shelf of jars, a "
        "brass wall tap over a basin, a copper pan on a hook and a bread basket; in the brick "
        "hearth in the corner a fire burns, and a key lies in the flames.";
    r.views[1].description =
        "The hearth corner, nearer: a shelf of jars, the brass wall tap over a basin, a copper pan "
        "on a hook and a bread basket. In the brick hearth a fire burns, and a key lies in the "
        "flames. The door's edge shows on the left.";
    r.views[2].description =
        "The hearth's fire is out, the ashes still smoking; the key lies in them. The tap, the "
        "shelf of jars, the pan and the bread basket are as before.";
    r.views[3].description = "The door up close: a big steel box lock with a brass keyhole.";
    r.items[0].label = "Empty bucket";
    r.items[1].label = "Bucket of water";
    r.items[2].label = "Door key";
    r.hint = "The key lies in the hearth fire. Carry water from the wall tap to put it out.";
    r.clue =
        "The key lies in the fire of the hearth. Fill the bucket at the wall tap, pour the water "
        "on the fire, then take the key to the lock on the door.";
  }
  {
    // The screw from the workbench mends the loose magnifier beside the lock; through its lens
    // the tiny plate shows the code.
    RoomEntry& r = table.declare(43, Family::ItemChain);
    r.views = {{"steelplate.jpg"}, {"last.jpg"}, {"spR.jpg"}, {"zoomin.jpg"}};
    r.exitView = "dooropen.jpg";
    r.answer = "8";
    r.items = {{"screw", "screw.jpg", 1}};
    const HitRect pad = at(x(50, 150), y(110, 180));
    const HitRect lens = at(x(0, 110), y(0, 115));
    r.rules = {
        pickUp(0, at(x(210, 320), y(220, 300)), 1, {"screw"}).labelled("Tray with a screw"),
        padRule(pad, 0).labelled("Code lock"),
        useOn(1, lens, "screw", 2).labelled("Loose magnifier"),
        padRule(pad, 1).labelled("Code lock"),
        viewRule(2, lens, 3).labelled("Magnifier lens"),
        padRule(pad, 2).labelled("Code lock"),
        viewRule(3, at(x(0, 320), y(0, 350)), 2).labelled("Back to the magnifier"),
    };
    r.views[0].description =
        "A riveted steel workshop with copper pipes. On the left, high on the wall, a magnifier on "
        "a jointed arm hangs loose from its bracket beside a tiny brass plate; the code lock below "
        "them. In the middle a narrow steel door under a caged lamp. On the right a workbench with "
        "a tray, a screw lying in it.";
    r.views[1].description =
        "Nearer the lock: the magnifier on its jointed arm hangs loose, its joint missing a screw, "
        "beside the tiny brass plate. The code lock below, the steel door on the right.";
    r.views[2].description =
        "The magnifier's joint is screwed tight: the arm holds the lens over the tiny brass plate. "
        "The code lock below, the steel door on the right.";
    r.views[3].description =
        "Through the lens: the brass plate, a little engraved keypad at its top and a large 8 "
        "under it.";
    r.items[0].label = "Screw";
    r.hint = "The magnifier by the lock hangs loose. Fix its joint, then look through the lens.";
    r.clue =
        "The magnifier by the lock hangs loose. Take the screw from the little table, fix the "
        "magnifier's joint with it, then tap the lens: it shows the code.";
  }
  {
    // The screw and the cable from the desk tray: the screw closes the console's hatch, the
    // cable powers its screen, and the screen shows the code.
    RoomEntry& r = table.declare(47, Family::ItemChain);
    r.views = {{"doorclose.jpg"}, {"sdr.jpg"}, {"fixed.jpg"}, {"placed.jpg"}};
    r.exitView = "dooropen.jpg";
    r.exitFrom = 3;  // the screen powered
    r.answer = "12654";
    r.items = {{"screw", "screw.jpg", 1}, {"cable", "cable.jpg", 2}};
    const HitRect pad = at(x(0, 70), y(100, 200));
    const HitRect console = at(x(130, 220), y(80, 170));
    ViewRule power = useOn(2, console, "cable", 3).labelled("Power socket");
    power.action = Action::ShowAnswerText;
    r.rules = {
        pickUp(0, at(x(170, 320), y(170, 270)), 1, {"screw", "cable"})
            .labelled("Tray with a screw and a cable"),
        padRule(pad, 0).labelled("Code lock"),
        useOn(1, console, "screw", 2).labelled("Loose hatch"),
        padRule(pad, 1).labelled("Code lock"),
        power,
        padRule(pad, 2).labelled("Code lock"),
        padRule(pad, 3).labelled("Code lock"),
    };
    r.answerText = {"12654", 250, 140, 18, {0.1f, 1, 0.1f}, true, 70};
    r.departure = Departure::NotificationAlert;
    r.views[0].description =
        "A small office with blue striped walls under a hanging lamp. On the left the code lock "
        "and a potted plant. In the middle the door, and beside it a console marked POWER whose "
        "hatch hangs askew, one screw gone, next to a dark screen on the wall. On the right a desk "
        "with a tray holding a screw and a coiled power cable.";
    r.views[1].description =
        "The same office, the tray now empty: the console's hatch still hangs askew, one screw "
        "gone, and the screen beside it is dark. The code lock on the left.";
    r.views[2].description =
        "The console's hatch is screwed shut: its power socket waits, empty. The screen is still "
        "dark. The code lock on the left.";
    r.views[3].description =
        "The cable runs from the console's power socket to the screen, which glows green and "
        "shows, in green: 12654. The code lock on the left.";
    r.items[0].label = "Screw";
    r.items[1].label = "Power cable";
    r.hint = "The screen is dark: the console beside it has a loose hatch and no power cable.";
    r.clue =
        "The console beside the dark screen has a loose hatch and no cable. Screw the hatch on, "
        "plug in the cable from the tray, then read the screen.";
  }
}

}  // namespace game
