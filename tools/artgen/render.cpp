// Turns a declared picture into a file: a cairo surface at the requested pixel scale, then
// cairo's PNG writer (keeps transparency) or SDL_image's JPEG writer (opaque).
#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/port/picture_names.h"
#include "tools/artgen/registry_internal.h"

namespace art {

// If no retina name comes back, the suffix goes on the very end, so "play" gives "play@2x" and the
// double-size file still has a path different from the 1x one.
std::string retinaPath(const std::string& path) {
  const std::string named = qm::retinaName(path);
  return named.empty() ? path + "@2x" : named;
}

namespace {

// The size test must come first: both sizes are unsigned, so a tail longer than the string would
// wrap the subtraction.
bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Text must come out the same at 1x and 2x and on every run: no hinting, grey antialiasing.
void steadyText(cairo_t* cr) {
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
  // With metrics hinting off, letter advances aren't rounded to whole pixels, so a line of text
  // takes the same width in content units at both scales.
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, fo);
  cairo_font_options_destroy(fo);
}

}  // namespace

// Expects a flushed 32-bit ARGB image surface, since it reads the pixel memory directly;
// renderPicture flushes before any writer runs.
std::vector<uint8_t> opaqueRgb(cairo_surface_t* s) {
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* src = cairo_image_surface_get_data(s);
  std::vector<uint8_t> rgb(size_t(w) * h * 3);
  // A JPEG has no alpha: whatever the painter left see-through sits on a dark backing.
  const int back[3] = {24, 18, 14};
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by the stride, in bytes, because cairo may pad them beyond w * 4.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(src + y * stride);
    uint8_t* dst = rgb.data() + size_t(y) * w * 3;
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      const int a = p >> 24;
      const int c3[3] = {int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
      // Cairo's colours are already multiplied by alpha, so only the backing is weighted here.
      // Half-clear white (alpha 128, red 128) gives 128 + 24 * 127 / 255 = 139, and a fully clear
      // pixel gives the backing itself. A colour never exceeds its alpha, so the sum stays within
      // 255.
      for (int c = 0; c < 3; ++c) dst[x * 3 + c] = uint8_t(c3[c] + back[c] * (255 - a) / 255);
    }
  }
  return rgb;
}

namespace {

std::string writeJpeg(cairo_surface_t* s, const std::string& fullPath) {
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  std::vector<uint8_t> rgb = opaqueRgb(s);
  // The SDL surface borrows the pixels of `rgb` instead of copying them, so the vector has to
  // outlive it; freeing the surface leaves the vector alone.
  SDL_Surface* out =
      SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), w, h, 24, w * 3, SDL_PIXELFORMAT_RGB24);
  if (!out) return std::string("SDL surface: ") + SDL_GetError();
  const int rc = IMG_SaveJPG(out, fullPath.c_str(), 90);
  SDL_FreeSurface(out);
  return rc == 0 ? "" : std::string("jpeg: ") + IMG_GetError();
}

// The notes of the picture this thread is painting.
thread_local PictureNotes* tNotes = nullptr;

// Takes a painter's rectangle through the current transform and back to picture units, so both
// scales give the same numbers. At scale 2 with no other transform, (10, 20, 30, 40) reaches the
// device as 20..80 by 40..120 and returns unchanged. All four corners are mapped because under a
// rotation any of them may be the extreme; the result is then the upright box around the turned
// one.
Area deviceBox(cairo_t* cr, const Area& a, double scale) {
  double xs[4] = {a.x, a.x + a.w, a.x + a.w, a.x}, ys[4] = {a.y, a.y, a.y + a.h, a.y + a.h};
  double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
  for (int i = 0; i < 4; ++i) {
    cairo_user_to_device(cr, &xs[i], &ys[i]);
    x0 = std::min(x0, xs[i]);
    y0 = std::min(y0, ys[i]);
    x1 = std::max(x1, xs[i]);
    y1 = std::max(y1, ys[i]);
  }
  return {x0 / scale, y0 / scale, (x1 - x0) / scale, (y1 - y0) / scale};
}

// Kept per thread like the notes, because the generator paints several pictures at once at
// different scales.
thread_local double tScale = 1;

}  // namespace

void declareDoorArea(cairo_t* cr, Area door, Area view) {
  if (!tNotes) return;
  // A door and its view are pushed as a pair: doorAreaText matches them by index.
  tNotes->doors.push_back(deviceBox(cr, door, tScale));
  tNotes->views.push_back(deviceBox(cr, view, tScale));
}

void declareSolvedArea(cairo_t* cr, Area area) {
  if (tNotes) tNotes->solved.push_back(deviceBox(cr, area, tScale));
}

// A colour without a sign normally leaves `cueArea` at its zero default, which still goes through
// the transform: after a translation by (50, 60) it is noted as 50 60 0 0.
void declareColour(cairo_t* cr, const std::string& set, Area sample, game::ColourCue cue,
                   Area cueArea) {
  if (tNotes)
    tNotes->colours.push_back(
        {set, deviceBox(cr, sample, tScale), cue, deviceBox(cr, cueArea, tScale)});
}

void declareShapedColour(cairo_t* cr, const std::string& set, Area sample, game::ColourCue cue,
                         Area shapeArea) {
  if (tNotes)
    tNotes->colours.push_back(
        {set, deviceBox(cr, sample, tScale), cue, deviceBox(cr, shapeArea, tScale), true});
}

std::string colourSetPath(const std::string& picturePath) {
  return "colour_sets/" + picturePath + ".txt";
}

// No declared colours gives an empty text, which the generator takes as the signal to remove an
// old side file.
std::string colourSetText(const PictureNotes& notes) {
  std::string out;
  char line[256];
  for (const PictureNotes::Colour& c : notes.colours) {
    const Area &s = c.sample, &q = c.cueArea;
    std::snprintf(line, sizeof line, "colour %s %.2f %.2f %.2f %.2f %s %s %.2f %.2f %.2f %.2f\n",
                  c.set.c_str(), s.x, s.y, s.w, s.h, c.shaped ? "shape" : "cue",
                  game::cueName(c.cue), q.x, q.y, q.w, q.h);
    out += line;
  }
  return out;
}

std::string doorAreaPath(const std::string& picturePath) {
  return "door_areas/" + picturePath + ".txt";
}

std::string doorAreaText(const PictureNotes& notes) {
  std::string out;
  char line[128];
  for (size_t i = 0; i < notes.doors.size(); ++i) {
    const Area& d = notes.doors[i];
    const Area& v = notes.views[i];
    std::snprintf(line, sizeof line, "door %.2f %.2f %.2f %.2f view %.2f %.2f %.2f %.2f\n", d.x,
                  d.y, d.w, d.h, v.x, v.y, v.w, v.h);
    out += line;
  }
  for (const Area& a : notes.solved) {
    std::snprintf(line, sizeof line, "solved %.2f %.2f %.2f %.2f\n", a.x, a.y, a.w, a.h);
    out += line;
  }
  return out;
}

std::string renderPicture(const PictureSpec& spec, double scale, const std::string& fullPath,
                          PictureNotes* notes) {
  // Pixel sizes are whole, so a width of 33.3 at scale 2 becomes 67.
  const int w = int(std::lround(spec.width * scale)), h = int(std::lround(spec.height * scale));
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return "cannot make a surface";
  }
  cairo_t* cr = cairo_create(s);
  // The factor comes from the rounded size, not from `scale`, so the content reaches the last
  // pixel column and row: 67 / 33.3 is about 2.012.
  cairo_scale(cr, double(w) / spec.width, double(h) / spec.height);
  steadyText(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  tNotes = notes;
  // Must match the horizontal factor set on the context above, since deviceBox divides by it to
  // undo that scaling.
  tScale = double(w) / spec.width;
  if (spec.paint) spec.paint(cr);
  tNotes = nullptr;
  std::string err;
  // A cairo context keeps its first error and ignores later drawing, so one check after the
  // painter covers the whole picture.
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    err = std::string("cairo: ") + cairo_status_to_string(cairo_status(cr));
  }
  cairo_destroy(cr);
  cairo_surface_flush(s);
  if (err.empty()) {
    // The format follows the declared path, while the bytes go to `fullPath`.
    if (endsWith(spec.path, ".png")) {
      const auto st = cairo_surface_write_to_png(s, fullPath.c_str());
      if (st != CAIRO_STATUS_SUCCESS) err = std::string("png: ") + cairo_status_to_string(st);
    } else if (endsWith(spec.path, ".jpg") || endsWith(spec.path, ".jpeg")) {
      err = writeJpeg(s, fullPath);
      // For measuring picture formats (bench/picture_formats.sh): the same picture before
      // any lossy step, as PNG beside the JPEG.
      if (err.empty() && std::getenv("QM_ART_LOSSLESS"))
        cairo_surface_write_to_png(s, (fullPath + ".lossless.png").c_str());
    } else {
      err = "unknown picture format (use .png or .jpg)";
    }
    // The page's copy of a double-size picture, WebP from the same pixels: a third of the
    // JPEG's bytes at the same look (bench/picture_formats.sh).
    if (err.empty() && scale > 1.5) {
      err = writeWebp(s, fullPath + ".webp", !endsWith(spec.path, ".png"));
    }
  }
  // Released last, since each writer above reads its pixels.
  cairo_surface_destroy(s);
  return err;
}

}  // namespace art
