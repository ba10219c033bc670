// The room checker finds what leaves a player stuck: broken rows made from room 9's (a main
// view, a close-up with its way back, a code pad) are checked as room 9 on the real game.
#include "app/room_checker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "app/game_host.h"
#include "game/globals.h"
#include "rooms/framework/room_scene.h"
#include "rooms/table/room_table.h"

namespace {

using namespace game;

// Room 9's rules: 0 opens the close-up, 1 slides the pad in, 2 leads back from the close-up.
constexpr size_t kToCloseUp = 0, kPad = 1, kBack = 2;

struct Case {
  const char* name;
  std::function<void(RoomEntry&)> breakIt;
  bool doorReached;
  bool deadEnds;
  bool noWayBack;
};

const Case kCases[] = {
    {"as_it_is", [](RoomEntry&) {}, true, false, false},
    // The pad wants a key that no rule gives: the door is never reached.
    {"item_used_but_never_given",
     [](RoomEntry& r) {
       r.items = {{"key", "2_door.jpg", 1}};
       r.rules[kPad].need = Need::ItemSelected;
       r.rules[kPad].needItem = "key";
     },
     false, true, false},
    // The close-up has no rectangle leading back: only the back key gets out, which a phone
    // without one does not have.
    {"view_with_no_way_back", [](RoomEntry& r) { r.rules.erase(r.rules.begin() + kBack); }, true,
     false, true},
    // Looking at the close-up hands over a key, and the pad works only while no key is in the
    // bar: the door can be opened from the start, but not once the close-up was seen.
    {"trap_after_the_close_up",
     [](RoomEntry& r) {
       r.items = {{"key", "2_door.jpg", 1}};
       r.rules[kToCloseUp].gives = {"key"};
       r.rules[kPad].need = Need::ItemHidden;
       r.rules[kPad].needItem = "key";
     },
     true, true, false},
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class RoomCheckerTest : public ::testing::TestWithParam<Case> {};

TEST_P(RoomCheckerTest, FindsWhatLeavesThePlayerStuck) {
  const Case& c = GetParam();
  const RoomEntry* room9 = findRoom(9);
  ASSERT_NE(room9, nullptr);
  ASSERT_EQ(room9->rules.size(), 3u);
  RoomEntry broken = *room9;
  c.breakIt(broken);

  // Of this process alone: the machine's other builds run the same tests.
  const auto docs = std::filesystem::temp_directory_path() /
                    (std::string("qm-room-checker-") + c.name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(docs);
  HostOptions o;
  o.documentsDir = docs.string();
  o.assetRoot = QM_BUILD_DIR;
  o.adsFill = false;
  o.quiet = true;
  GameHost host(o);
  ASSERT_FALSE(host.alreadyRunning());
  const RoomCheck check = checkRoom(host, broken);
  std::string report = reportOf(check);

  EXPECT_EQ(!check.solution.empty(), c.doorReached) << report;
  EXPECT_EQ(check.deadEnds > 0, c.deadEnds) << report;
  EXPECT_EQ(check.noWayBack > 0, c.noWayBack) << report;
  EXPECT_EQ(check.passed(), c.doorReached && !c.deadEnds && !c.noWayBack) << report;
  if (c.deadEnds) {
    EXPECT_NE(report.find("dead end: "), std::string::npos) << report;
  }
  if (c.noWayBack) {
    EXPECT_NE(report.find("no way back"), std::string::npos) << report;
  }
  if (c.doorReached) {  // the shortest way: the pad's spot, the code, the door
    EXPECT_NE(report.find("solution in 3 moves: tap (75, 100): the code pad opens; type 53 on the "
                          "code pad; tap the open door"),
              std::string::npos)
        << report;
  }
  std::filesystem::remove_all(docs);
}

INSTANTIATE_TEST_SUITE_P(BrokenRows, RoomCheckerTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The checker's ring moves turn the ring they name, and that ring alone, into line: in every
// dial room of the table, each "turn ring K into line" leaves ring K at its row's inLine.
TEST(PlayerMoves, RingMovesTurnTheRingTheyNameIntoLine) {
  const auto docs =
      std::filesystem::temp_directory_path() / ("qm-player-moves-" + std::to_string(::getpid()));
  std::filesystem::remove_all(docs);
  HostOptions o;
  o.documentsDir = docs.string();
  o.assetRoot = QM_BUILD_DIR;
  o.adsFill = false;
  o.quiet = true;
  GameHost host(o);
  ASSERT_FALSE(host.alreadyRunning());
  qm::Engine& e = host.engine();
  int turned = 0;
  for (const RoomEntry& entry : roomTable().entries()) {
    if (entry.family != Family::Dial) continue;
    SCOPED_TRACE("room " + std::to_string(entry.number));
    globals().levelInPlay = entry.number;
    e.scenes().gotoScene("level" + std::to_string(entry.number));
    settle(e);
    auto* room = dynamic_cast<RoomScene*>(e.scenes().current());
    ASSERT_NE(room, nullptr);
    for (const Move& m : movesIn(*room))
      if (m.says.find("the dial opens") != std::string::npos) play(e, m);
    for (int k = 0; k < 4; ++k) {
      const std::string name = "turn ring " + std::to_string(k + 1) + " into line";
      for (const Move& m : movesIn(*room)) {
        if (m.says != name) continue;
        play(e, m);
        ++turned;
      }
    }
    // Every movable ring is now in line; the fixed ones kept their angles.
    qm::walk(room->view(), [&](qm::DisplayObject& obj, int) {
      if (obj.kind() != qm::Kind::Picture) return;
      const std::string& path = static_cast<qm::Picture&>(obj).path();
      for (int k = 0; k < 4; ++k) {
        if (path !=
            "assets/doors/door" + std::to_string(entry.number) + "/" + entry.dial().rings[k])
          continue;
        const float want = entry.dial().movable[k]
                               ? entry.dial().inLine[k]
                               : entry.dial().start[k] + entry.dial().atOpening[k];
        const float off = std::remainder(obj.rotation - want, 360.f);
        EXPECT_NEAR(off, 0, 0.5) << "ring " << k + 1 << " at " << obj.rotation;
      }
    });
  }
  EXPECT_GT(turned, 10);
  std::filesystem::remove_all(docs);
}

}  // namespace
