#include "app/room_fetching.h"

#include <algorithm>
#include <cmath>

#include "game/gamesettings.h"
#include "rooms/table/room_table.h"

namespace game {
namespace {

const char* const kOverlayName = "loading the room";

std::string roomScene(int n) {
  return "level" + std::to_string(n);
}

// Over the whole canvas and its margins, taking every touch: what is under it is either the
// screen being left or nothing yet.
void showLoading(qm::Engine& e, float progress) {
  qm::Group& overlays = e.stage().overlays();
  qm::DisplayObject* found = nullptr;
  for (auto& c : overlays.children())
    if (c->name == kOverlayName) found = c.get();
  if (progress < 0) {
    if (found) found->removeSelf();
    return;
  }
  const int percent = std::clamp(static_cast<int>(std::floor(progress * 100)), 0, 99);
  const std::string text = "Loading the room\u2026 " + std::to_string(percent) + "%";
  if (found) {
    auto* g = static_cast<qm::Group*>(found);
    static_cast<qm::Text*>(g->children().back().get())->text = text;
    return;
  }
  auto g = qm::newGroup();
  g->name = kOverlayName;
  // The screen being left stays in view, dimmed, under a plain panel that says how far the
  // room has come.
  auto dim = qm::newRect(160, 240, 480, 720, {0, 0, 0, 0.72f});
  dim->bleed = true;
  dim->addTouchHandler([](qm::TouchEvent&) { return true; });
  g->insert(dim);
  auto panel = qm::newRoundedRect(160, 240, 280, 64, 12, {0.16f, 0.12f, 0.09f, 0.96f});
  panel->stroke = {0.80f, 0.66f, 0.38f, 1};
  panel->strokeWidth = 2;
  g->insert(panel);
  g->insert(qm::newText(text, 160, 240, 18, true, {0.96f, 0.92f, 0.80f, 1}));
  overlays.insert(g);
}

}  // namespace

void followRoomFetching(qm::Engine& engine, qm::ScenePacks& packs) {
  qm::Engine* e = &engine;
  qm::ScenePacks* p = &packs;
  qm::SceneManager& scenes = engine.scenes();
  scenes.readiness = [p](const std::string& scene) {
    const float progress = p->progress(scene);
    if (progress < 1) p->want(scene, true);
    return progress;
  };
  scenes.onWaiting = [e](const std::string&, float progress) { showLoading(*e, progress); };
  scenes.onChange = [p, before = scenes.onChange, played = false,
                     roomBefore = 0](const std::string& scene) mutable {
    if (before) before(scene);
    const int room = roomOfScene(scene);
    if (scene == "levels") {
      const int unlocked = std::min(gamesettings().lastLevelOpened(), roomCount());
      for (int n = 1; n <= unlocked; ++n) p->want(roomScene(n), false);
    } else if (room > 0 && room < roomCount()) {
      p->want(roomScene(room + 1), false);
    }
    if (roomBefore > 0 && room != roomBefore && !played) {
      played = true;
      p->fetchTheRest();
    }
    roomBefore = room;
  };
  // The room the player goes on with is asked for at once, behind what the screens wait for:
  // on a slow line it is on its way before Play is touched.
  p->want(roomScene(std::clamp(gamesettings().lastLevelOpened(), 1, roomCount())), false);
}

}  // namespace game
