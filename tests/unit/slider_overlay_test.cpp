// The slider overlay: its group and strips as a slider room builds them, where they sit in
// the room's drawing order, and the drag rules that no slider room's layout can reach
// (bounds taken once from strip 1, a strip that starts outside them).
#include <set>

#include "menus_harness.h"
#include "rooms/framework/korvath_map.h"
#include "rooms/table/room_table.h"

namespace {

using menus_test::GameRun;

// Sets the first scene alone; the other options keep their defaults.
GameRun::Options inRoom(const char* scene) {
  GameRun::Options o;
  o.firstScene = scene;
  return o;
}

// Drawing order of every object on the stage, bottom to top.
std::vector<qm::DisplayObject*> drawingOrder(GameRun& g) {
  std::vector<qm::DisplayObject*> order;
  qm::walk(g.engine().stage().root(), [&](qm::DisplayObject& o, int) { order.push_back(&o); });
  return order;
}

// An object that is absent, or null, gets order.size(), an index past every real one. A lookup
// that found nothing therefore fails wherever it must lie below something else.
size_t indexOf(const std::vector<qm::DisplayObject*>& order, const qm::DisplayObject* o) {
  return static_cast<size_t>(std::find(order.begin(), order.end(), o) - order.begin());
}

// Gives the first match in walk order, or null when no path ends with the suffix. The callback has
// no way to end the walk, so once something is found the remaining visits return at once.
qm::DisplayObject* pictureEndingWith(GameRun& g, const std::string& suffix) {
  qm::DisplayObject* found = nullptr;
  qm::walk(g.engine().stage().root(), [&](qm::DisplayObject& o, int) {
    if (found || o.kind() != qm::Kind::Picture) return;
    const std::string& p = static_cast<qm::Picture&>(o).path();
    if (p.size() >= suffix.size() &&
        p.compare(p.size() - suffix.size(), suffix.size(), suffix) == 0)
      found = &o;
  });
  return found;
}

TEST(slider_overlay, RoomsBuildFourStripsInOneGroupBetweenRoomViewAndHud) {
  // dir is kept apart from the file names because it prefixes both the strips and the main view.
  struct Case {
    const char* scene;
    const char* dir;
    std::array<const char*, 4> strips;
    const char* mainView;
  };
  const Case cases[] = {
      {"level7",
       "assets/doors/door7/",
       {"panel_01.jpg", "panel_02.jpg", "panel_03.jpg", "panel_04.jpg"},
       "door_01.jpg"},
      {"level10",
       "assets/doors/door10/",
       {"panel_01.jpg", "panel_02.jpg", "panel_03.jpg", "panel_04.jpg"},
       "1_door.jpg"},
      {"level19",
       "assets/doors/door19/",
       {"panel_1.jpg", "panel_2.jpg", "panel_3.jpg", "panel_4.jpg"},
       "1_door.jpg"},
  };
  // Strip centres. With a width of 75 the first covers 10.5 to 85.5 and the last 234.5 to 309.5;
  // the second and third overlap by one unit, from 159.5 to 160.5.
  const float xs[4] = {48, 123, 197, 272};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    GameRun g(inRoom(c.scene));
    auto* overlay = dynamic_cast<qm::Group*>(g.find("slider overlay"));
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->effectivelyVisible());
    ASSERT_EQ(overlay->children().size(), 4u);
    for (int k = 0; k < 4; ++k) {
      auto* strip = dynamic_cast<qm::Picture*>(overlay->children()[k].get());
      ASSERT_NE(strip, nullptr);
      EXPECT_EQ(strip->path(), std::string(c.dir) + c.strips[k]);
      EXPECT_FLOAT_EQ(strip->width, 75);
      EXPECT_FLOAT_EQ(strip->height, 300);
      EXPECT_FLOAT_EQ(strip->worldPosition().x, xs[k]);
      EXPECT_FLOAT_EQ(strip->worldPosition().y, 170);
      // Each strip's own flag is off too, so showing the group alone would not bring the strips
      // up.
      EXPECT_FALSE(strip->visible);
    }
    auto* ok = dynamic_cast<qm::Picture*>(pictureEndingWith(g, "assets/ok_btn.png"));
    ASSERT_NE(ok, nullptr);
    EXPECT_FLOAT_EQ(ok->width, 90);
    EXPECT_FLOAT_EQ(ok->height, 30);
    // Half of 30 above 350 puts the button's top at 335, clear of the strips, which end at 170 +
    // 150 = 320.
    EXPECT_FLOAT_EQ(ok->worldPosition().x, 160);
    EXPECT_FLOAT_EQ(ok->worldPosition().y, 350);
    // main view < overlay < OK < HUD background strip < home key < pad < exit picture
    auto order = drawingOrder(g);
    size_t view = indexOf(order, pictureEndingWith(g, std::string(c.dir) + c.mainView));
    size_t home = indexOf(order, pictureEndingWith(g, "assets/home.png"));
    size_t pad = indexOf(order, pictureEndingWith(g, "assets/numpad/numpad.jpg"));
    size_t exit = indexOf(order, g.find("exit picture"));
    // The HUD strip is recognised by its size, the last 360 by 57 rectangle counting. With no
    // match the index stays at order.size() and the comparison with the home key fails.
    size_t strip = order.size();
    for (size_t i = 0; i < order.size(); ++i)
      if (order[i]->kind() == qm::Kind::Rect && order[i]->width == 360 && order[i]->height == 57)
        strip = i;
    // The exit picture ends the chain below, so its absence would pass as "on top of everything".
    // Once it is known to be there, the strict comparisons prove that the others are there as
    // well.
    ASSERT_LT(exit, order.size());
    EXPECT_LT(view, indexOf(order, overlay));
    EXPECT_LT(indexOf(order, overlay), indexOf(order, ok));
    EXPECT_LT(indexOf(order, ok), strip);
    EXPECT_LT(strip, home);
    EXPECT_LT(home, pad);
    EXPECT_LT(pad, exit);
  }
}

// The strips show through the panel's window alone, which is exactly where the four stand at
// rest: a strip slid up or down is cut off there, never drawn over the OK button or the HUD.
TEST(slider_overlay, StripsAreDrawnInsideTheWindowTheyFillAtRest) {
  int rooms = 0;
  for (const game::RoomEntry& room : game::roomTable().entries()) {
    if (room.family != game::Family::Slider) continue;
    ++rooms;
    const std::string scene = "level" + std::to_string(room.number);
    SCOPED_TRACE(scene);
    GameRun g(inRoom(scene.c_str()));
    // The tap goes to the middle of the rule's own rectangle, so the test follows the room table
    // instead of fixed coordinates.
    const game::ViewRule* open = room.ruleFor(game::Action::OpenSlider);
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(g.run("tap " + std::to_string((open->rect.x1 + open->rect.x2) / 2) + " " +
                      std::to_string((open->rect.y1 + open->rect.y2) / 2) + "\nwait 400"))
        << g.errors;
    auto* overlay = dynamic_cast<qm::Group*>(g.find("slider overlay"));
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->effectivelyVisible());
    // The union of the four strips at rest, grown from inverted extremes so that the first strip
    // sets all four edges. Centres at y 170 and a height of 300 would give 20 to 320.
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    // Draw commands carry a picture handle, not the display object, so the handles are what ties a
    // command to a strip.
    std::set<const qm::PictureHandle*> strips;
    for (auto& child : overlay->children()) {
      auto* strip = dynamic_cast<qm::Picture*>(child.get());
      ASSERT_NE(strip, nullptr);
      const qm::Point at = strip->worldPosition();
      left = std::min(left, at.x - strip->width / 2);
      right = std::max(right, at.x + strip->width / 2);
      top = std::min(top, at.y - strip->height / 2);
      bottom = std::max(bottom, at.y + strip->height / 2);
      strips.insert(strip->handle().get());
    }
    // depth counts the clips open at each command, and window holds the box pushed last. A strip
    // must be drawn with exactly one clip open, and that box must equal the resting union.
    int depth = 0, drawn = 0;
    qm::Box window;
    for (const qm::DrawCmd& d : g.engine().drawList()) {
      if (d.type == qm::DrawCmd::ClipPush) ++depth, window = d.box;
      if (d.type == qm::DrawCmd::ClipPop) --depth;
      if (d.type != qm::DrawCmd::Picture || !strips.count(d.picture.get())) continue;
      ++drawn;
      EXPECT_EQ(depth, 1) << "a strip drawn outside the panel's window";
      EXPECT_FLOAT_EQ(window.x, left);
      EXPECT_FLOAT_EQ(window.x + window.w, right);
      EXPECT_FLOAT_EQ(window.y, top);
      EXPECT_FLOAT_EQ(window.y + window.h, bottom);
    }
    // A strip that yields no draw command would slip through the loop unchecked; the count catches
    // it.
    EXPECT_EQ(drawn, 4);
  }
  // Without this the test would pass with no slider room in the table.
  EXPECT_GT(rooms, 0);
}

// Four bare strips on the stage's overlay layer, driven by real touches.
struct LooseStrips {
  // Held by reference and used again on destruction through the group's stage, so the GameRun must
  // be declared before the strips.
  GameRun& g;
  std::array<qm::PicturePtr, 4> strips;
  qm::GroupPtr group;
  LooseStrips(GameRun& run, std::array<float, 4> ys, std::array<bool, 4> movable) : g(run) {
    const float xs[4] = {48, 123, 197, 272};
    for (int k = 0; k < 4; ++k) strips[k] = qm::newPicture("strip.png", 75, 300, xs[k], ys[k]);
    group = game::Korvath_Map::puzzleRect(strips, movable);
    g.engine().stage().overlays().insert(group);
  }
  ~LooseStrips() { group->removeSelf(); }
  // One whole touch with a halfway step. The strip is asked to shift by y2 - y1, and deliver()
  // runs before the caller reads the result.
  void drag(float x, float y1, float y2) {
    g.engine().touch(qm::TouchPhase::Began, x, y1);
    g.engine().touch(qm::TouchPhase::Moved, x, (y1 + y2) / 2);
    g.engine().touch(qm::TouchPhase::Moved, x, y2);
    g.engine().touch(qm::TouchPhase::Ended, x, y2);
    g.engine().deliver();
  }
};

TEST(slider_overlay, BoundsComeFromStripOneOnceAndAStripOutsideThemNeverMoves) {
  GameRun g(inRoom("menu"));
  // Strip 3 starts below the bottom bound (170 + 300).
  LooseStrips s(g, {170, 170, 480, 170}, {true, true, true, true});
  ASSERT_EQ(s.group->children().size(), 4u);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(s.group->children()[k], s.strips[k]);
  // Strip 1 moves, the bounds stay those it had when the overlay was built.
  s.drag(48, 300, 100);
  // 100 - 300 is a shift of -200, and 170 - 200 = -30 lies inside the top bound of 170 - 300 =
  // -130, so the whole distance counts.
  EXPECT_FLOAT_EQ(s.strips[0]->y, -30);
  // A shift of 379 asks for 549, past the bottom bound of 470. Had the bounds followed strip 1 to
  // -30, the limit would now be 270.
  s.drag(123, 100, 479);
  s.drag(123, 200, 479);
  EXPECT_FLOAT_EQ(s.strips[1]->y, 470);
  // The touch lands on strip 3, which covers 330 to 630, and asks for 480 - 300 = 180. That is
  // within the bounds, yet the strip stays, because it began outside them.
  s.drag(197, 400, 100);
  EXPECT_FLOAT_EQ(s.strips[2]->y, 480);
  EXPECT_FALSE(s.strips[2]->highlighted());
}

TEST(slider_overlay, AllFixedOnlyLightsTheTouchedStripWhileHeld) {
  GameRun g(inRoom("menu"));
  LooseStrips s(g, {170, 170, 170, 170}, {false, false, false, false});
  // x 123 is the centre of the second strip, index 1. No Ended is sent before the checks, so they
  // see the strip while it is held; a movable one would have gone to 370.
  g.engine().touch(qm::TouchPhase::Began, 123, 100);
  g.engine().touch(qm::TouchPhase::Moved, 123, 300);
  g.engine().deliver();
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(s.strips[k]->highlighted(), k == 1) << k;
    EXPECT_FLOAT_EQ(s.strips[k]->y, 170) << k;
  }
  // The release falls outside every strip, left of 10.5 and below 320, and must still put the
  // light out.
  g.engine().touch(qm::TouchPhase::Ended, 10, 470);
  g.engine().deliver();
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(s.strips[k]->highlighted()) << k;
}

}  // namespace
