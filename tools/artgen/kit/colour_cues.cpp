/*
 * Scales a cue's outline into a cairo path and fills it as a sign, after declaring the sample and
 * the sign's square.
 */
#include "tools/artgen/kit/colour_cues.h"

namespace art::kit {

void cuePath(cairo_t* cr, game::ColourCue cue, double cx, double cy, double size) {
  const auto& outline = game::cueOutline(cue);
  for (size_t i = 0; i < outline.size(); ++i) {
    // Outline points are offsets in units of size: 0.5 at size 10 lands 5 from the centre.
    const double x = cx + outline[i].x * size, y = cy + outline[i].y * size;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  if (!outline.empty()) cairo_close_path(cr);
}

void cuedColour(cairo_t* cr, const std::string& setName, Area sample, game::ColourCue cue,
                double cx, double cy, double size, Colour ink) {
  declareColour(cr, setName, sample, cue, {cx - size / 2, cy - size / 2, size, size});
  // cuePath only appends, so a path still pending on cr would be filled too.
  cuePath(cr, cue, cx, cy, size);
  set(cr, ink);
  cairo_fill(cr);
}

}  // namespace art::kit
