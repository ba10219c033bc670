// artgen <build dir> [--preview] [filter]
// Draws every declared picture (1x and @2x) and writes every declared sound under
// <build dir>/, then lists what it wrote in <build dir>/assets/manifest.txt. The door areas
// that exit pictures declare go to <build dir>/door_areas/, outside the shipped tree.
// With a filter, only paths containing that text are drawn and the manifest is left alone:
// handy while working on one room. Pictures declared under "preview/" (kit sheets for artists)
// are drawn only with --preview and never listed in the manifest; the desktop icons under
// "icons/" are drawn once, at their own size, and are not listed either.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tools/artgen/game_icon.h"
#include "tools/artgen/registry_internal.h"
#include "tools/artgen/rooms/room_files.h"

namespace fs = std::filesystem;

namespace {

struct Job {
  std::string rel;  // path written, relative to the output root
  const art::PictureSpec* picture = nullptr;
  const art::SoundSpec* sound = nullptr;
  double scale = 1;
};

bool ensureParent(const fs::path& p, std::string& err) {
  std::error_code ec;
  fs::create_directories(p.parent_path(), ec);
  if (ec) {
    err = "cannot create " + p.parent_path().string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: artgen <build dir> [filter]\n");
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  const fs::path root = argv[1];
  bool preview = false;
  std::string filter;
  for (int i = 2; i < argc; ++i) {
    if (std::string(argv[i]) == "--preview")
      preview = true;
    else
      filter = argv[i];
  }

  IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
  try {
    art::runRegistrars();
  } catch (const std::exception& e) {  // a piece a row lacks, its family's payload too
    std::fprintf(stderr, "artgen: %s\n", e.what());
    return 1;
  }
  auto& cat = art::catalogue();

  std::vector<Job> jobs;
  std::set<std::string> seen;
  std::vector<std::string> errors;
  auto claim = [&](const std::string& rel) {
    if (!seen.insert(rel).second) errors.push_back(rel + ": declared twice");
  };
  for (const auto& p : cat.pictures) {
    if (p.path.rfind("preview/", 0) == 0 && !preview) continue;
    // A desktop icon is one file at the size its folder names.
    const bool desktopIcon = p.path.rfind(art::kDesktopIconRoot, 0) == 0;
    const std::string r2 = art::retinaPath(p.path);
    claim(p.path);
    if (!desktopIcon) claim(r2);
    if (p.width <= 0 || p.height <= 0) errors.push_back(p.path + ": empty size");
    if (!filter.empty() && p.path.find(filter) == std::string::npos) continue;
    jobs.push_back(Job{p.path, &p, nullptr, 1});
    if (!desktopIcon) jobs.push_back(Job{r2, &p, nullptr, 2});
  }
  for (const auto& s : cat.sounds) {
    claim(s.path);
    if (!filter.empty() && s.path.find(filter) == std::string::npos) continue;
    jobs.push_back(Job{s.path, nullptr, &s, 1});
  }
  // Big pictures first so the threads finish close together.
  std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
    auto cost = [](const Job& j) {
      return j.picture ? j.picture->width * j.picture->height * j.scale * j.scale : 1e9;
    };
    return cost(a) > cost(b);
  });

  std::atomic<size_t> next{0};
  std::mutex errMutex;
  auto worker = [&] {
    for (;;) {
      const size_t i = next.fetch_add(1);
      if (i >= jobs.size()) return;
      const Job& j = jobs[i];
      const fs::path full = root / j.rel;
      std::string err;
      try {
        if (ensureParent(full, err)) {
          if (j.picture) {
            art::PictureNotes notes;
            err = art::renderPicture(*j.picture, j.scale, full.string(), &notes);
            // The door areas and the colour sets, once per picture, beside the tree the
            // game ships; a picture that no longer declares any loses its old file.
            const std::pair<std::string, std::string> sides[] = {
                {art::doorAreaPath(j.picture->path),
                 notes.doors.empty() ? "" : art::doorAreaText(notes)},
                {art::colourSetPath(j.picture->path), art::colourSetText(notes)}};
            for (const auto& [path, text] : sides) {
              const fs::path side = root / path;
              if (!err.empty() || j.scale != 1) break;
              if (text.empty()) {
                std::error_code ec;
                fs::remove(side, ec);
              } else if (ensureParent(side, err)) {
                std::ofstream out(side, std::ios::binary);
                out << text;
                if (!out) err = "cannot write " + side.string();
              }
            }
          } else if (!j.sound->write(full.string())) {
            err = "sound writer failed";
          }
        }
      } catch (const art::room_files::MissingPiece& e) {
        err = e.what();
      } catch (const std::exception& e) {
        err = std::string("threw: ") + e.what();
      }
      if (!err.empty()) {
        std::lock_guard<std::mutex> lock(errMutex);
        errors.push_back(j.rel + ": " + err);
      }
    }
  };
  unsigned n = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < n; ++t) threads.emplace_back(worker);
  for (auto& t : threads) t.join();

  std::sort(errors.begin(), errors.end());
  for (const auto& e : errors) std::fprintf(stderr, "artgen: %s\n", e.c_str());

  if (filter.empty() && errors.empty()) {
    std::vector<std::string> listed;  // std::set is already sorted
    for (const auto& p : seen) {
      if (p.rfind("preview/", 0) != 0 && p.rfind(art::kDesktopIconRoot, 0) != 0)
        listed.push_back(p);
    }
    std::string err;
    const fs::path manifest = root / "assets" / "manifest.txt";
    if (!ensureParent(manifest, err)) {
      std::fprintf(stderr, "artgen: %s\n", err.c_str());
      return 1;
    }
    std::ofstream out(manifest, std::ios::binary);
    for (const auto& l : listed) out << l << '\n';
    if (!out) {
      std::fprintf(stderr, "artgen: cannot write %s\n", manifest.string().c_str());
      return 1;
    }
  }

  const double secs =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("artgen: %zu pictures (1x + @2x), %zu sounds, %zu files written in %.2fs%s\n",
              cat.pictures.size(), cat.sounds.size(), jobs.size(), secs,
              errors.empty() ? "" : (", FAILED: " + std::to_string(errors.size())).c_str());
  IMG_Quit();
  return errors.empty() ? 0 : 1;
}
