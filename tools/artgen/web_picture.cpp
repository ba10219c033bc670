// The page's copies of the double-size pictures, as WebP: at the same look as the JPEGs
// (SSIM 0.98 against the drawing itself) they take about a third of the bytes, and the page
// fetches every room's pictures over a phone's line. The desktop keeps the JPEGs and PNGs.
#include <cairo.h>
#include <webp/encode.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "tools/artgen/registry_internal.h"

namespace art {
namespace {

// The lowest quality at which every room's pictures still measured SSIM 0.98 or more.
constexpr float kWebpQuality = 90;

// Cairo keeps premultiplied BGRA; WebP wants straight RGBA.
std::vector<uint8_t> straightRgba(cairo_surface_t* s) {
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* src = cairo_image_surface_get_data(s);
  std::vector<uint8_t> rgba(size_t(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(src + y * stride);
    uint8_t* dst = rgba.data() + size_t(y) * w * 4;
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      const int a = p >> 24;
      const int c3[3] = {int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
      for (int c = 0; c < 3; ++c) dst[x * 4 + c] = a ? uint8_t(std::min(255, c3[c] * 255 / a)) : 0;
      dst[x * 4 + 3] = uint8_t(a);
    }
  }
  return rgba;
}

}  // namespace

std::string writeWebp(cairo_surface_t* s, const std::string& path, bool opaque) {
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  uint8_t* out = nullptr;
  size_t size = 0;
  if (opaque) {
    const std::vector<uint8_t> rgb = opaqueRgb(s);
    size = WebPEncodeRGB(rgb.data(), w, h, w * 3, kWebpQuality, &out);
  } else {
    const std::vector<uint8_t> rgba = straightRgba(s);
    size = WebPEncodeRGBA(rgba.data(), w, h, w * 4, kWebpQuality, &out);
  }
  std::unique_ptr<uint8_t, void (*)(void*)> kept(out, WebPFree);
  if (size == 0) return "webp: cannot encode " + path;
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!f || std::fwrite(out, 1, size, f.get()) != size) return "webp: cannot write " + path;
  return "";
}

}  // namespace art
