// How long a room takes to build, pictures decoded: each room scene is opened from the menu,
// built, and drawn once offscreen (which decodes its pictures), on the headless backend.
// Usage: bench_room_build [ASSET_ROOT] [REPEATS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "game/globals.h"
#include "platform/sdl/sdl_backend.h"
#include "rooms/table/room_table.h"

int main(int argc, char** argv) {
  std::string root = argc > 1 ? argv[1] : game::defaultAssetRoot();
  int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  auto docs = std::filesystem::temp_directory_path() / "qm-bench-room-build";
  std::filesystem::remove_all(docs);
  game::HostOptions o;
  o.documentsDir = docs.string();
  o.assetRoot = root;
  o.adsFill = false;
  o.quiet = true;
  game::GameHost host(o);
  qm::Engine& e = host.engine();
  auto* text = dynamic_cast<qm::SdlTextMetrics*>(host.platform().text);
  if (!text) return 1;
  std::printf("%-8s %10s %10s\n", "room", "best ms", "median ms");
  for (const game::RoomEntry& room : game::roomTable().entries()) {
    const int n = room.number;
    std::string name = "level" + std::to_string(n);
    std::vector<double> ms;
    for (int r = 0; r < repeats; ++r) {
      e.scenes().gotoScene("menu");
      e.frame(0);
      e.scenes().purgeHidden();
      // Past the 30th visit the menu asks for a rating; a player answers before going on.
      while (e.alerts().count()) e.alerts().dismissTop();
      game::globals().levelInPlay = n;
      auto start = std::chrono::steady_clock::now();
      e.scenes().gotoScene(name);
      e.frame(0);
      // Drawing the frame once decodes every picture it shows.
      qm::renderOffscreen(e.drawList(), 2, *text);
      ms.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-8s %10.2f %10.2f\n", name.c_str(), ms.front(), ms[ms.size() / 2]);
  }
  std::filesystem::remove_all(docs);
  return 0;
}
