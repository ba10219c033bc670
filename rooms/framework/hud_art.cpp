/*
 * Builds the pieces of a room's bottom edge and returns them unattached, for the caller to insert.
 * The two keys act when a touch ends, each through an alert whose second button leads away: one to
 * another scene by way of an interstitial, the other to the guide's page. Both handlers read the
 * room number from the globals at that moment, while the level label keeps the number it was built
 * with.
 */
#include "rooms/framework/hud_art.h"

#include "engine/text_layout.h"
#include "game/context.h"
#include "game/globals.h"
#include "rooms/framework/hint.h"
#include "rooms/framework/leaving_room.h"
#include "rooms/table/room_table.h"
#include "services/ads_management.h"

namespace game::artassets {

qm::GroupPtr getBriefcaseBar() {
  auto bar = qm::newGroup();
  bar->name = "briefcase";
  for (int slot = 0; slot < 4; ++slot)
    bar->insert(
        engine().picture("assets/briefcase.jpg", 50, 50, 30 + 50 * slot, globals()._H - 70));
  return bar;
}

PickupItemPtr getPickupItem(const std::string& path, const std::string& name, int slot) {
  auto item = std::make_shared<PickupItem>();
  // Slots count from 1 here but from 0 in the bar's loop, hence the minus one: slot 3 is centred
  // at x = 130, on the third square. The slot is not range-checked.
  item->picture = engine().picture(path, 40, 40, 30 + 50 * (slot - 1), globals()._H - 70);
  item->picture->visible = false;
  item->picture->name = "item:" + name;
  item->name = name;
  return item;
}

qm::GroupPtr getHomeKey() {
  const Globals& g = globals();
  auto group = qm::newGroup();
  auto key = engine().picture("assets/home.png", 52, 52, g._W - 30, 410);
  key->name = "home key";
  key->label = "Home";
  key->pressable = true;
  key->addTouchHandler([](qm::TouchEvent& e) {
    if (e.phase != qm::TouchPhase::Ended) return false;
    engine().alerts().show("Main Menu", "Would you like to go back to main menu?",
                           {"No, Thanks", "Yes"}, [](int button) {
                             // Buttons count from 0, so 1 is "Yes"; other answers leave the player
                             // in the room.
                             if (button != 1) return;
                             // Null when the number has no entry: a default LeavingRoom and the
                             // menu then serve.
                             const RoomEntry* room = findRoom(globals().levelInPlay);
                             showInterstitialSequentially(
                                 "Home From Level", room ? leavingRoom(*room) : LeavingRoom{});
                             engine().scenes().gotoScene(room && room->traits.homeLeadsToPromo
                                                             ? "postgameselfpromo"
                                                             : "menu");
                           });
    return false;
  });
  group->insert(key);
  // The plate grows with the text it holds.
  const std::string level = "Level" + std::to_string(g.levelInPlay);
  const float size = 20 * qm::textScale();
  const qm::Point m = qm::measureText(level, size, false);
  // With 10 units of padding, a text 90 wide gets a plate 100 wide; 80 by 20 is the minimum.
  auto plate = qm::newRoundedRect(160, 370, std::max(80.f, m.x + 10), std::max(20.f, m.y), 5,
                                  {0.98f, 0.82f, 0.25f, 1});
  plate->stroke = {0.55f, 0.38f, 0.1f, 1};
  plate->strokeWidth = 1;
  group->insert(plate);
  group->insert(qm::newText(level, 160, 370, size, false, {0.18f, 0.12f, 0.05f, 1}));
  return group;
}

qm::PicturePtr getHintKey() {
  const Globals& g = globals();
  auto key = engine().picture("assets/hint.png", 52, 52, g._W - 85, 410);
  key->name = "hint key";
  key->label = "Hint";
  key->pressable = true;
  key->addTouchHandler([](qm::TouchEvent& e) {
    if (e.phase != qm::TouchPhase::Ended) return false;
    // Captured by value below, so the answer opened belongs to the room whose hint was shown.
    int room = globals().levelInPlay;
    // Analytics may be absent.
    if (auto* a = services().analytics) a->designEvent("Hint Seen:" + std::to_string(room));
    engine().alerts().show("Hint", hint::text(room), {"OK", "Show Answer"}, [room](int button) {
      if (button != 1) return;
      // Our own guide opens at the room; a studio's page as it is.
      const Globals& g = globals();
      platform().outward->openUrl(g.guideLink +
                                  (g.guideIsOurs ? "#room" + std::to_string(room) : ""));
    });
    return false;
  });
  return key;
}

qm::ShapePtr getBackgroundStrip() {
  auto strip = qm::newRect(160, 410, 360, 57, {0.36f, 0.22f, 0.13f, 1});
  strip->name = "background strip";
  strip->bleed = true;
  return strip;
}

}  // namespace game::artassets
