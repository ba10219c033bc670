// How long the window backend takes to present a typical room: a full-canvas background,
// two dozen rotated and faded pictures, shapes and a few lines of text.
//
// Built with the other benchmarks (cmake -DQM_BENCH=ON); run it under Xvfb when there is no
// display:
//   QM_RENDERER=software    xvfb-run -s "-screen 0 1280x1024x24" build/bench_sdl_present
//   QM_RENDERER=accelerated xvfb-run -s "-screen 0 1280x1024x24" build/bench_sdl_present
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "platform/sdl/sdl_backend.h"

namespace {

struct PrintLog : qm::Log {
  void line(const std::string& t) override { std::cout << t << "\n"; }
};

qm::PixelImage pattern(int w, int h, bool alpha) {
  qm::PixelImage img;
  img.width = w;
  img.height = h;
  img.rgba.resize(size_t(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &img.rgba[(size_t(y) * w + x) * 4];
      p[0] = uint8_t(x * 255 / w), p[1] = uint8_t(y * 255 / h), p[2] = uint8_t((x ^ y) & 255);
      const float dx = x - w / 2.f, dy = y - h / 2.f;
      p[3] = alpha && dx * dx + dy * dy > w * w / 4.f ? 0 : 255;
    }
  return img;
}

double msSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

int main() {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / "qm_present_bench";
  fs::create_directories(root / "assets");
  qm::writePng(pattern(640, 960, false), (root / "assets/room.png").string());
  qm::writePng(pattern(128, 128, true), (root / "assets/item.png").string());

  PrintLog log;
  qm::SdlTextMetrics text(&log);
  qm::SdlPictureLibrary lib(root.string(), &log);
  qm::SdlScreen screen(text, &log, 640, 960);
  if (!screen.ok()) return 1;

  auto room = lib.acquire("assets/room.png"), item = lib.acquire("assets/item.png");
  auto frame = [&](int n) {
    qm::DrawList list;
    qm::DrawCmd bg;
    bg.type = qm::DrawCmd::Picture;
    bg.picture = room;
    bg.box = {0, 0, 320, 480};
    list.push_back(bg);
    for (int i = 0; i < 24; ++i) {
      qm::DrawCmd p;
      p.type = qm::DrawCmd::Picture;
      p.picture = item;
      p.box = {float(20 + (i % 6) * 48), float(60 + (i / 6) * 90), 64, 64};
      p.pivot = {p.box.x + 32, p.box.y + 32};
      p.rotation = i % 3 == 0 ? float(n * 3 + i * 10) : 0;
      p.alpha = i % 4 == 0 ? 0.6f : 1;
      p.exposure = i == 5 ? 1.2f : 0;
      list.push_back(p);
    }
    for (int i = 0; i < 10; ++i) {
      qm::DrawCmd r;
      r.type = qm::DrawCmd::Polygon;
      r.color = {0.1f * i, 0.5f, 1 - 0.1f * i, 0.7f};
      const float x = 10 + i * 30.f, y = 440;
      r.triangles = {{x, y}, {x + 25, y}, {x + 25, y + 25}, {x, y}, {x + 25, y + 25}, {x, y + 25}};
      list.push_back(r);
    }
    for (int i = 0; i < 4; ++i) {
      qm::DrawCmd t;
      t.type = qm::DrawCmd::Text;
      t.text = i == 0 ? "Quillmere" : "Find the key behind the clock";
      t.fontSize = i == 0 ? 28 : 14;
      t.bold = i == 0;
      t.color = {1, 1, 1, 1};
      t.box = {20, 10.f + i * 22, 280, 20};
      list.push_back(t);
    }
    return list;
  };

  auto t0 = std::chrono::steady_clock::now();
  screen.present(frame(0));
  const double first = msSince(t0);
  const int n = 120;
  t0 = std::chrono::steady_clock::now();
  // CPU time over all threads: a GL rasteriser on the CPU spreads its work over many.
  const std::clock_t c0 = std::clock();
  for (int i = 1; i <= n; ++i) screen.present(frame(i));
  const double each = msSince(t0) / n;
  const double cpu = 1000.0 * double(std::clock() - c0) / CLOCKS_PER_SEC / n;
  std::printf("renderer %s: first frame %.1f ms, then %.2f ms wall, %.2f ms CPU a frame\n",
              screen.rendererName().c_str(), first, each, cpu);
  fs::remove_all(root);
  return 0;
}
