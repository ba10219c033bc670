// Reading aloud needs words for everything the focus ring can reach: every focusable thing on
// every screen and every view of every room (its overlays open too) has a label of its own,
// no two on one screen share one, and every room view has its description.
#include <gtest/gtest.h>

#include <set>

#include "game/globals.h"
#include "menus_harness.h"
#include "rooms/framework/room_scene.h"

namespace {

using menus_test::GameRun;

// The problems of what the ring can reach now, each prefixed with `where`.
void checkTargets(qm::Engine& e, const std::string& where, std::vector<std::string>* problems) {
  std::set<std::string> labels;
  for (const qm::FocusTarget& t : e.focus().targets()) {
    // A spot's label is its own unless it is the numbered stand-in; an object's only when set
    // (the ring falls back on its name, which is no word for a player).
    const bool own = t.spot >= 0 ? !t.label.empty() && t.label.rfind("spot ", 0) != 0 &&
                                       t.label.rfind("bin ", 0) != 0
                                 : !t.object->label.empty();
    if (!own)
      problems->push_back(where + ": no label for \"" + t.label + "\"");
    else if (!labels.insert(t.label).second)
      problems->push_back(where + ": two things are called \"" + t.label + "\"");
  }
}

void settle(qm::Engine& e, double ms = 1000) {
  for (double t = 0; t < ms; t += 1000.0 / 30) e.frame(1000.0 / 30);
}

// The room built afresh, as on entering it from the level select.
game::RoomScene* enterRoom(GameRun& g, int number) {
  qm::Engine& e = g.engine();
  e.scenes().gotoScene("levels");
  e.frame(0);
  game::globals().levelInPlay = number;
  e.scenes().gotoScene("level" + std::to_string(number));
  settle(e);
  // An alert that a departure left open (the sponsors' after room 17) is no part of the room.
  while (e.alerts().count() > 0) e.alerts().dismissTop();
  e.frame(0);
  return dynamic_cast<game::RoomScene*>(e.scenes().current());
}

// Only view `v` shown; the items of the bar hidden (as at the start), or all shown with
// the one numbered `selected` (from 0) selected, or none when it is -1.
void showView(game::RoomScene& room, int v, bool itemsShown = false, int selected = -1) {
  for (size_t i = 0; i < room.views().size(); ++i) room.views()[i]->visible = int(i) == v;
  const auto& items = room.entry().items;
  for (size_t i = 0; i < items.size(); ++i) {
    game::PickupItemPtr it = room.pickupItem(items[i].name);
    it->picture->visible = itemsShown;
    it->selected = int(i) == selected;
  }
}

TEST(SpokenLabels, EveryScreenLabelsEveryFocusableThing) {
  GameRun g({menus_test::settingsWith({{"lastLevelOpened", 7}})});
  std::vector<std::string> problems;
  for (const char* scene : {"menu", "levels", "options", "controls", "postgameselfpromo"}) {
    g.engine().scenes().gotoScene(scene);
    settle(g.engine());
    checkTargets(g.engine(), scene, &problems);
  }
  g.engine().alerts().show("Hint", "Look up.", {"OK", "Show Answer"});
  g.engine().frame(0);
  checkTargets(g.engine(), "an alert", &problems);
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

TEST(SpokenLabels, EveryRoomViewHasADescriptionAndLabelsEveryFocusableThing) {
  GameRun g({menus_test::settingsWith({{"lastLevelOpened", 50}})});
  std::vector<std::string> problems;
  for (const game::RoomEntry& entry : game::roomTable().entries()) {
    const std::string room = "room " + std::to_string(entry.number);
    for (size_t v = 0; v < entry.views.size(); ++v)
      if (!*entry.views[v].description)
        problems.push_back(room + " view " + std::to_string(v) + ": no description");
    game::RoomScene* scene = enterRoom(g, entry.number);
    ASSERT_NE(scene, nullptr) << room;
    // Every view with the bar empty, full, and with each item selected in turn, so that every
    // rule that can act shows its spot.
    for (size_t v = 0; v < entry.views.size(); ++v) {
      for (int state = -2; state < static_cast<int>(entry.items.size()); ++state) {
        showView(*scene, static_cast<int>(v), state > -2, state);
        g.engine().frame(0);
        checkTargets(g.engine(), room + " view " + std::to_string(v), &problems);
      }
    }
    // Each overlay a rule opens, opened by a real tap on the rule's own spot.
    for (const game::ViewRule& r : entry.rules) {
      if (r.action != game::Action::OpenDial && r.action != game::Action::OpenSlider &&
          r.action != game::Action::OpenPanel && r.action != game::Action::SlidePad)
        continue;
      scene = enterRoom(g, entry.number);
      showView(*scene, r.view);
      g.engine().frame(0);
      bool tapped = false;
      for (const qm::FocusTarget& t : g.engine().focus().targets()) {
        if (tapped || t.label != r.label) continue;
        g.engine().touch(qm::TouchPhase::Began, t.at.x, t.at.y);
        g.engine().touch(qm::TouchPhase::Ended, t.at.x, t.at.y);
        tapped = true;
      }
      settle(g.engine(), 400);
      if (!tapped) problems.push_back(room + ": nothing called \"" + r.label + "\" to open");
      checkTargets(g.engine(), room + " with \"" + r.label + "\" open", &problems);
    }
  }
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

}  // namespace
