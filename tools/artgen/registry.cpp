#include "tools/artgen/registry.h"

#include "tools/artgen/registry_internal.h"

namespace art {

namespace {
// Function-local statics: registrars live in many translation units, so their order of
// construction is unknown; these lists exist before the first registrar needs them.
std::vector<std::function<void()>>& declarers() {
  static std::vector<std::function<void()>> list;
  return list;
}
}  // namespace

Catalogue& catalogue() {
  static Catalogue c;
  return c;
}

void picture(const std::string& path, double width, double height, Painter paint) {
  catalogue().pictures.push_back(PictureSpec{path, width, height, std::move(paint)});
}

void sound(const std::string& path, std::function<bool(const std::string& fullPath)> write) {
  catalogue().sounds.push_back(SoundSpec{path, std::move(write)});
}

Registrar::Registrar(std::function<void()> declare) {
  declarers().push_back(std::move(declare));
}

void runRegistrars() {
  for (auto& d : declarers()) d();
}

}  // namespace art
