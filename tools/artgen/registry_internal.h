#pragma once
// What the generator itself sees of the registry: the declared lists. Painters never need this.
#include "tools/artgen/registry.h"

namespace art {

struct SoundSpec {
  std::string path;
  std::function<bool(const std::string& fullPath)> write;
};

struct Catalogue {
  std::vector<PictureSpec> pictures;
  std::vector<SoundSpec> sounds;
};

Catalogue& catalogue();

// Runs every registrar once, filling catalogue().
void runRegistrars();

// "assets/play.png" -> "assets/play@2x.png".
std::string retinaPath(const std::string& path);

// Renders one picture at the given pixel scale and writes it; returns an error text or "".
std::string renderPicture(const PictureSpec& spec, double scale, const std::string& fullPath);

}  // namespace art
