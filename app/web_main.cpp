// quillmere in a browser page (web/shell.html). The page has preloaded the game's files at
// /game and loaded the saves from IndexedDB into /save before this runs; the saves go back
// to IndexedDB after every change to the folder.
#include "app/game_host.h"
#include "app/room_fetching.h"
#include "game/sfx.h"
#include "platform/web/page.h"

int main() {
  game::HostOptions host;
  host.headless = false;
  host.documentsDir = "/save";
  host.assetRoot = "/game";
  host.device = "browser";
  // Until the player chooses, Reduce motion follows the system.
  host.reducesMotion = qm::web::prefersReducedMotion();
  // The music is a pack of its own, which the page fetches after what the screens wait for.
  game::sfx::holdMusicUntilArrived();
  qm::web::PagePacks::whenMusicIn(game::sfx::musicArrived);
  // Lives as long as the page: the browser calls the frames after main has returned.
  auto* game = new game::GameHost(host);
  game->storage().onChanged = qm::web::savesChanged;
  static qm::web::PagePacks packs;
  game::followRoomFetching(game->engine(), packs);
  qm::SceneManager& scenes = game->engine().scenes();
  scenes.onChange = [before = scenes.onChange](const std::string& scene) {
    if (before) before(scene);
    qm::web::sceneShown(scene);
  };
  qm::web::sceneShown(scenes.currentName());
  return game->runWindow("");
}
