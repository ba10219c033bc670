// Random touches, drags, keys (the focus ring's too), the wheel and alert answers across every
// scene of the game, with the invariants that must hold whatever the player does: no crash, at most
// one room view shown, lastLevelOpened never falls.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "app/game_host.h"
#include "every_scene.h"
#include "game/gamesettings.h"
#include "game/globals.h"
#include "rooms/framework/room_scene.h"

namespace {

// One engine plays through all the scenes in turn, so progress made in one is carried into the
// next. A failed ASSERT ends the whole test, not just the scene; SCOPED_TRACE and the step number
// tell where it happened.
TEST(RandomInput, InvariantsHoldInEveryScene) {
  auto docs =
      std::filesystem::temp_directory_path() / ("qm-random-input-" + std::to_string(getpid()));
  std::filesystem::remove_all(docs);
  game::HostOptions o;
  o.documentsDir = docs.string();
  o.assetRoot = QM_BUILD_DIR;
  o.quiet = true;
  game::GameHost host(o);
  qm::Engine& e = host.engine();
  // The seed is fixed, so with the same standard library a failing step comes back on the next
  // run. An extra draw anywhere shifts every later input.
  std::mt19937 rng(20261222);
  auto coord = [&](float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(rng);
  };

  for (const std::string& start :
       every_scene::screensThenRooms({"menu", "levels", "postgameselfpromo", "dummyscene"})) {
    SCOPED_TRACE(start);
    while (e.alerts().count()) e.alerts().dismissTop();
    if (!every_scene::open(e, start)) continue;
    e.frame(0);
    // Read after the scene has opened, so only what the random steps do is measured.
    int last = game::gamesettings().lastLevelOpened();
    for (int step = 0; step < 400; ++step) {
      // Of 24 equal chances, 12 are taps, 4 drags, 1 the back key, 3 a known key, 1 the wheel and
      // 1 an alert answer. The rest, and 17 with no alert up, just let time pass.
      int what = std::uniform_int_distribution<int>(0, 23)(rng);
      float x = coord(-10, 330), y = coord(-10, 490);
      if (what < 12) {
        e.touch(qm::TouchPhase::Began, x, y);
        e.touch(qm::TouchPhase::Ended, x + coord(-3, 3), y + coord(-3, 3));
      } else if (what < 16) {
        e.touch(qm::TouchPhase::Began, x, y);
        for (int m = 0; m < 6; ++m)
          e.touch(qm::TouchPhase::Moved, x + coord(-80, 80), y + coord(-80, 80));
        e.touch(qm::TouchPhase::Ended, coord(0, 320), coord(0, 480));
      } else if (what == 16) {
        e.key("back", "down");
        e.key("back", "up");
      } else if (what >= 20) {
        // The focus ring's keys and the wheel: its taps, carries and turns are touches too.
        const auto& keys = qm::knownKeyNames();
        const std::string& k = keys[std::uniform_int_distribution<size_t>(0, keys.size() - 1)(rng)];
        if (what == 23) {
          e.wheel(x, y, coord(-120, 120));
        } else {
          e.key(k, "down");
          e.key(k, "up");
        }
      } else if (what == 17 && e.alerts().count()) {
        const qm::AlertInfo* top = e.alerts().top();
        // -1 answers with none of the buttons: two buttons give -1, 0 or 1. The cast comes before
        // the subtraction so that an alert without buttons gives -1, not a huge unsigned number.
        int button =
            std::uniform_int_distribution<int>(-1, static_cast<int>(top->buttons.size()) - 1)(rng);
        e.alerts().answer(top->id, button);
      } else {
        e.frame(coord(0, 400));
      }
      e.frame(1000.0 / 30);
      // Asked again at each step, because the input may have left the room; on other screens the
      // cast gives null and the view check is skipped.
      if (auto* room = dynamic_cast<game::RoomScene*>(e.scenes().current())) {
        int shown = 0;
        for (auto& v : room->views()) shown += v->visible;
        ASSERT_LE(shown, 1) << "step " << step;
      }
      int now = game::gamesettings().lastLevelOpened();
      ASSERT_GE(now, last) << "step " << step;
      ASSERT_LE(now, game::roomCount());
      // The mark moves up with the progress, so going 3, 5, 4 fails although 4 is still above the
      // start.
      last = now;
    }
  }
  std::filesystem::remove_all(docs);
}

}  // namespace
