// The game in a real window (under Xvfb when there is no display), driven scene by scene the
// way a player goes: the menu, a room, the menu again. Each mode prints one figure, a median
// with its min and max, and bench/startup_rooms_memory.sh gathers them.
//
//   bench_window rooms ASSET_ROOT ROUNDS SCALE   ms per room entry (build + first presented
//                                                 frame), and resident memory after each round
//                                                 of every room
//   bench_window redraw ASSET_ROOT N              CPU ms per full redraw: N presents of the menu
//                                                 and of every room; the median room's figure
//   bench_window picture ASSET_ROOT N             ms to load a picture and present it
//
// QM_RENDERER picks the renderer as it does for the game.
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "bench_timing.h"
#include "game/globals.h"
#include "platform/sdl/sdl_backend.h"
#include "rooms/table/room_table.h"

using bench::cpuMs;
using bench::printMedian;
using bench::wallMs;

namespace {

namespace fs = std::filesystem;

double rssMb() {
  std::ifstream in("/proc/self/status");
  std::string key;
  long kb = 0;
  while (in >> key) {
    if (key == "VmRSS:") {
      in >> kb;
      break;
    }
    in.ignore(1 << 20, '\n');
  }
  return kb / 1024.0;
}

// Pumps events until the renderer's output has the asked size (the software renderer takes
// the new window surface on the resize event).
bool sizeWindow(qm::SdlScreen& screen, int w, int h) {
  SDL_SetWindowSize(screen.window(), w, h);
  for (int i = 0; i < 200; ++i) {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(screen.window(), &ww, &wh);
    if (ww == w && wh == h) return true;
    SDL_Delay(5);
  }
  return false;
}

struct Bench {
  game::GameHost host;
  qm::Engine& e;
  qm::SdlScreen* screen;

  explicit Bench(const game::HostOptions& o)
      : host(o), e(host.engine()), screen(dynamic_cast<qm::SdlScreen*>(host.screen())) {}

  void present() { screen->present(e.drawList()); }

  // The menu, as a player comes back to it: it purges the scenes left behind.
  void toMenu() {
    e.scenes().gotoScene("menu");
    e.frame(0);
    e.scenes().purgeHidden();
    // Past the 30th visit the menu asks for a rating; a player answers before going on.
    while (e.alerts().count()) e.alerts().dismissTop();
    e.frame(0);
    present();
  }

  void enterRoom(int n) {
    game::globals().levelInPlay = n;
    e.scenes().gotoScene("level" + std::to_string(n));
    e.frame(0);
    present();
  }
};

game::HostOptions options(const std::string& root, const fs::path& docs) {
  game::HostOptions o;
  o.headless = false;
  o.documentsDir = docs.string();
  o.assetRoot = root;
  o.adsFill = false;
  o.quiet = true;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_window rooms|redraw|picture ASSET_ROOT [N] [SCALE]\n");
    return 2;
  }
  const std::string mode = argv[1], root = argv[2];
  const int n = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
  const float scale = argc > 4 ? float(std::atof(argv[4])) : 2;
  const fs::path docs = fs::temp_directory_path() / ("qm-bench-window-" + std::to_string(getpid()));
  fs::remove_all(docs);
  int rc = 0;
  {
    Bench b(options(root, docs));
    if (!b.screen || !b.screen->ok()) {
      std::fprintf(stderr, "no window\n");
      return 1;
    }
    if (!sizeWindow(*b.screen, int(320 * scale), int(480 * scale)))
      std::fprintf(stderr, "the window kept another size\n");
    std::printf("renderer %s, scale %.1f\n", b.screen->rendererName().c_str(), scale);
    b.present();
    if (mode == "rooms") {
      std::vector<double> entry;
      for (int round = 1; round <= n; ++round) {
        for (const game::RoomEntry& room : game::roomTable().entries()) {
          b.toMenu();
          const double t0 = wallMs();
          b.enterRoom(room.number);
          entry.push_back(wallMs() - t0);
        }
        b.toMenu();
        // As the window loop does when the screen goes still.
        qm::handBackFreedMemory();
        std::printf("after round %d: RSS %.1f MB, live pictures %zu\n", round, rssMb(),
                    b.host.platform().pictures->liveCount());
        std::fflush(stdout);
      }
      printMedian("ms per room entry", entry);
    } else if (mode == "redraw") {
      std::vector<double> perScene;
      // 0: the menu, then every room.
      for (int room = 0; room <= game::roomCount(); ++room) {
        if (room == 0)
          b.toMenu();
        else
          b.enterRoom(room);
        std::vector<double> ms;
        for (int i = 0; i < n; ++i) {
          const double c0 = cpuMs();
          b.present();
          // As the window loop does after a present that leaves the screen still.
          qm::handBackFreedPictures(static_cast<unsigned long>(wallMs()));
          ms.push_back(cpuMs() - c0);
        }
        std::sort(ms.begin(), ms.end());
        perScene.push_back(ms[ms.size() / 2]);
      }
      printMedian("CPU ms per full redraw (the median of each scene)", perScene);
      std::printf("menu: %.2f ms\n", perScene.front());
    } else if (mode == "picture") {
      std::vector<double> ms;
      const char* files[] = {"assets/background.jpg", "assets/background2.jpg"};
      for (int i = 0; i < n; ++i) {
        const double t0 = wallMs();
        qm::DrawCmd c;
        c.type = qm::DrawCmd::Picture;
        c.picture = b.host.platform().pictures->acquire(files[i % 2]);
        c.box = {0, 0, 320, 480};
        b.screen->present({c});
        ms.push_back(wallMs() - t0);
      }
      printMedian("game, load and draw one picture, ms", ms);
    } else {
      std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
      rc = 2;
    }
  }
  fs::remove_all(docs);
  return rc;
}
