#pragma once
// What the generator itself sees of the registry: the declared lists. Painters never need this.
#include <cstdint>
#include <vector>

#include "tools/artgen/registry.h"

struct _cairo_surface;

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

// What a painter declared about the picture it painted, in picture units.
struct PictureNotes {
  std::vector<Area> doors, views;
  std::vector<Area> solved;
  struct Colour {
    std::string set;
    Area sample;
    game::ColourCue cue;
    Area cueArea;
    bool shaped = false;  // the colour's own patch is the sign
  };
  std::vector<Colour> colours;
};

// Renders one picture at the given pixel scale and writes it; returns an error text or "".
// The painter's notes go to `notes` when given.
// A drawn surface's pixels as RGB on the dark backing a JPEG gets where it is see-through.
std::vector<uint8_t> opaqueRgb(_cairo_surface* s);
// The surface as a lossy WebP at `path` (`opaque`: on the JPEG's backing, no alpha); an
// error message, or empty.
std::string writeWebp(_cairo_surface* s, const std::string& path, bool opaque);
std::string renderPicture(const PictureSpec& spec, double scale, const std::string& fullPath,
                          PictureNotes* notes = nullptr);

// The side file of a picture's door areas, relative to the output root; and its text.
std::string doorAreaPath(const std::string& picturePath);
std::string doorAreaText(const PictureNotes& notes);
// The side file of a picture's colour sets, and its text: one line a colour,
// "colour SET x y w h cue NAME x y w h", with "shape" for "cue" where the patch itself is
// the sign.
std::string colourSetPath(const std::string& picturePath);
std::string colourSetText(const PictureNotes& notes);

}  // namespace art
