// Turns draw commands into renderer calls, and renders offscreen for screenshots.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sdl/sdl_internal.h"

namespace qm {

namespace {

// How strongly a highlighted picture is brightened: a second, additive copy at this alpha.
constexpr float kHighlightAlpha = 0.45f;

// Clamping comes before the cast, so an out-of-range value sticks at 0 or 255 instead of wrapping
// round; 0.5 gives 127.5, which rounds to 128.
Uint8 unit8(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// Rounds the edges, not the size, so boxes that touch on the canvas also touch in pixels. At scale
// 1.5, boxes from 1 to 2 and 2 to 3 become 2 to 3 and 3 to 5: no gap, though the widths differ. A
// negative size becomes zero.
SDL_Rect pixelRect(const Box& b, float scale, float offX, float offY) {
  const long x0 = std::lround(offX + b.x * scale), y0 = std::lround(offY + b.y * scale);
  const long x1 = std::lround(offX + (b.x + b.w) * scale);
  const long y1 = std::lround(offY + (b.y + b.h) * scale);
  return SDL_Rect{int(x0), int(y0), int(std::max(0L, x1 - x0)), int(std::max(0L, y1 - y0))};
}

// The rotation is in degrees, clockwise, about a centre measured from dst's top left corner, as
// SDL takes it.
void copyRotated(SDL_Renderer* r, SDL_Texture* tex, const SDL_FRect& dst, float rotation,
                 const SDL_FPoint& centre) {
  if (rotation == 0)
    SDL_RenderCopyF(r, tex, nullptr, &dst);
  else
    SDL_RenderCopyExF(r, tex, nullptr, &dst, rotation, &centre, SDL_FLIP_NONE);
}

}  // namespace

void drawList(SDL_Renderer* r, const DrawList& list, float scale, float offX, float offY,
              SdlTextMetrics& text) {
  // The frame's new pictures are decoded side by side while it is drawn in order.
  sdl::decodeAhead(list, r, scale);
  // Groups' clips, innermost last; each is already cut to the ones around it.
  std::vector<SDL_Rect> clips;
  // Everything but the room pictures and backdrops stops at the canvas edge, so nothing
  // parked beside the screen ever shows in a window's margins.
  const SDL_Rect canvas = pixelRect(kCanvas, scale, offX, offY);
  bool clippedAway = false;  // an empty clip: SDL would take a zero-size rect as "no clip"
  // False until the first clip is set, because the clip the renderer arrives with is not known
  // here.
  bool haveApplied = false;
  SDL_Rect applied{};
  bool appliedNone = false;
  // Works out the clip for the next drawing command. A bleeding command outside any group gets
  // none, inside a group it gets the group's clip alone, and everything else gets the group's clip
  // cut to the canvas.
  auto applyClip = [&](bool bleed) {
    SDL_Rect want = canvas;
    bool none = bleed;
    if (!clips.empty()) {
      if (bleed) {
        want = clips.back();
        none = false;
      } else if (!SDL_IntersectRect(&clips.back(), &canvas, &want)) {
        want = SDL_Rect{0, 0, 0, 0};
      }
    }
    // When nothing can show, SDL's clip is switched off, so each drawing case below must test
    // clippedAway itself or it would draw unclipped. The flag is set before the early return, so
    // it is right even when the renderer call is skipped.
    clippedAway = !none && (want.w <= 0 || want.h <= 0);
    const bool off = none || clippedAway;
    if (haveApplied && off == appliedNone &&
        (off || (want.x == applied.x && want.y == applied.y && want.w == applied.w &&
                 want.h == applied.h)))
      return;
    SDL_RenderSetClipRect(r, off ? nullptr : &want);
    haveApplied = true;
    appliedNone = off;
    applied = want;
  };
  std::vector<SDL_Vertex> verts;

  for (const DrawCmd& c : list) {
    // Pushes and pops only change the stack; the renderer hears of it at the next command that
    // draws.
    if (c.type != DrawCmd::ClipPush && c.type != DrawCmd::ClipPop) applyClip(c.bleed);
    switch (c.type) {
      case DrawCmd::ClipPush: {
        SDL_Rect rect = pixelRect(c.box, scale, offX, offY);
        if (!clips.empty()) {
          SDL_Rect both;
          // An empty clip is still pushed: its pop then finds its own entry, and groups nested
          // inside it come out empty too.
          if (!SDL_IntersectRect(&rect, &clips.back(), &both)) both = SDL_Rect{0, 0, 0, 0};
          rect = both;
        }
        clips.push_back(rect);
        break;
      }
      case DrawCmd::ClipPop:
        if (!clips.empty()) clips.pop_back();
        break;
      case DrawCmd::Picture: {
        if (clippedAway || c.alpha <= 0) break;
        SDL_Texture* tex = sdl::pictureTexture(c.picture.get(), r, scale);
        if (!tex) break;
        const SDL_FRect dst{offX + c.box.x * scale, offY + c.box.y * scale, c.box.w * scale,
                            c.box.h * scale};
        // SDL wants the pivot relative to the picture's corner, so the offset cancels out: a box
        // at 100 with its pivot at 120 gives 40 at scale 2.
        const SDL_FPoint centre{(c.pivot.x - c.box.x) * scale, (c.pivot.y - c.box.y) * scale};
        const Uint8 shade = unit8(c.shade);
        // SDL keeps colour, alpha and blend mode on the texture, so each draw sets all three
        // rather than inherit those of the last one.
        SDL_SetTextureColorMod(tex, shade, shade, shade);
        const Uint8 alpha = unit8(c.alpha);
        SDL_SetTextureBlendMode(tex, sdl::pictureBlendMode(tex, c.additive, alpha, c.rotation));
        SDL_SetTextureAlphaMod(tex, alpha);
        copyRotated(r, tex, dst, c.rotation, centre);
        // Exposure acts as a switch; its size is not used. At full alpha the second copy is added
        // at 115 of 255, with the same shade still applied.
        if (c.exposure > 0) {
          SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
          SDL_SetTextureAlphaMod(tex, unit8(c.alpha * kHighlightAlpha));
          copyRotated(r, tex, dst, c.rotation, centre);
        }
        break;
      }
      case DrawCmd::Polygon: {
        const float a = c.color.a * c.alpha;
        if (clippedAway || a <= 0 || c.triangles.size() < 3) break;
        const SDL_Color col{unit8(c.color.r), unit8(c.color.g), unit8(c.color.b), unit8(a)};
        verts.clear();
        // Points left over after the last whole triangle are dropped: 8 points draw 2 triangles
        // from the first 6.
        const size_t n = c.triangles.size() - c.triangles.size() % 3;
        for (size_t i = 0; i < n; ++i) {
          const Point& p = c.triangles[i];
          verts.push_back(SDL_Vertex{{offX + p.x * scale, offY + p.y * scale}, col, {0, 0}});
        }
        // Without a texture, SDL_RenderGeometry takes the renderer's own draw blend mode, which is
        // put back to normal after the list.
        SDL_SetRenderDrawBlendMode(r, c.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(r, nullptr, verts.data(), int(verts.size()), nullptr, 0);
        break;
      }
      case DrawCmd::Text: {
        const float a = c.color.a * c.alpha;
        if (clippedAway || a <= 0 || c.text.empty()) break;
        const int px = std::max(1, int(std::lround(c.fontSize * scale)));
        int tw = 0, th = 0;
        SDL_Texture* tex = text.whiteText(r, c.text, px, c.bold, &tw, &th);
        if (!tex) break;
        // Drawn at its own pixel size for crisp glyphs, centred in the box the engine laid
        // out, so rounding of the pixel size splits evenly on both sides.
        float x = offX + c.box.x * scale, y = offY + c.box.y * scale;
        // A box 100 wide at scale 2 with text 180 pixels wide moves it right by 10. Wider text
        // overhangs both sides equally, and a box without width leaves x as the left edge.
        if (c.box.w > 0) x += (c.box.w * scale - tw) / 2;
        if (c.box.h > 0) y += (c.box.h * scale - th) / 2;
        const SDL_FRect dst{x, y, float(tw), float(th)};
        // Measured from the text's final corner, since centring may have moved it off the box's.
        const SDL_FPoint centre{offX + c.pivot.x * scale - x, offY + c.pivot.y * scale - y};
        SDL_SetTextureColorMod(tex, unit8(c.color.r), unit8(c.color.g), unit8(c.color.b));
        SDL_SetTextureBlendMode(tex, c.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(tex, unit8(a));
        copyRotated(r, tex, dst, c.rotation, centre);
        break;
      }
    }
  }
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

PixelImage::Rgba PixelImage::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {};
  // Four bytes a pixel, rows without padding; the cast keeps the product from overflowing int.
  const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

namespace {

// The caller keeps ownership of s; only the converted copy is freed here. The image stays empty
// when the conversion fails.
PixelImage fromSurface(SDL_Surface* s) {
  PixelImage img;
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  if (!conv) return img;
  img.width = conv->w;
  img.height = conv->h;
  img.rgba.resize(size_t(conv->w) * conv->h * 4);
  // Copied row by row because a surface's pitch may be longer than its pixels.
  for (int y = 0; y < conv->h; ++y)
    std::memcpy(&img.rgba[size_t(y) * conv->w * 4],
                static_cast<const uint8_t*>(conv->pixels) + y * conv->pitch, size_t(conv->w) * 4);
  SDL_FreeSurface(conv);
  return img;
}

}  // namespace

PixelImage renderOffscreen(const DrawList& list, float scale, SdlTextMetrics& text) {
  const int w = int(std::lround(320 * scale)), h = int(std::lround(480 * scale));
  // No alpha in the target: the software renderer's fastest blits go to XRGB, and a
  // screenshot is opaque anyway.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  if (!s) return {};
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  PixelImage img;
  if (r) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    drawList(r, list, scale, 0, 0, text);
    // SDL batches its drawing, so the pixels must be flushed to the surface before they are read.
    SDL_RenderFlush(r);
    sdl::destroyRenderer(r);
    img = fromSurface(s);
    for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
  }
  SDL_FreeSurface(s);
  return img;
}

bool writePng(const PixelImage& img, const std::string& path) {
  if (img.width <= 0 || img.height <= 0) return false;
  // This surface borrows img's pixels without copying them, so img must outlive it.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(img.rgba.data()), img.width,
                                         img.height, 32, img.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  bool opaque = true;
  for (size_t i = 3; i < img.rgba.size() && opaque; i += 4) opaque = img.rgba[i] == 255;
  // Opaque pictures are written without an alpha channel: smaller, and read back the way
  // JPG files are.
  SDL_Surface* out = opaque ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0) : s;
  const bool ok = out && IMG_SavePNG(out, path.c_str()) == 0;
  // When not opaque, out is s itself and must be freed only once.
  if (out && out != s) SDL_FreeSurface(out);
  SDL_FreeSurface(s);
  return ok;
}

PixelImage readPng(const std::string& path) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return {};
  PixelImage img = fromSurface(s);
  SDL_FreeSurface(s);
  return img;
}

// Draws the list afresh at the given scale. A failed rendering also ends up in the log, because
// writePng refuses an image without size.
bool SoftwareScreen::screenshot(const DrawList& list, const std::string& pngPath, float scale) {
  const PixelImage img = renderOffscreen(list, scale, text_);
  if (writePng(img, pngPath)) return true;
  sdl::logLine(log_, "screenshot failed: " + pngPath + " (" + SDL_GetError() + ")");
  return false;
}

}  // namespace qm
