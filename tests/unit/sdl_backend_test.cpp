// The SDL backend drawn offscreen and checked pixel by pixel, plus its loaders and helpers.
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/sdl/window_loop.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// Collects logged lines in order instead of printing them, so a test can assert how many messages
// an action caused. Nothing empties it between cases: a test that counts per case clears `lines`
// itself.
struct LinesLog : Log {
  std::vector<std::string> lines;
  void line(const std::string& text) override { lines.push_back(text); }
};

// A tiny ADTS AAC stream: 22050 Hz mono, a 440 Hz sine, made with libvo-aacenc.
const unsigned char kSineAac[] = {
    0xff, 0xf9, 0x5c, 0x40, 0x11, 0x7f, 0xfc, 0x01, 0x48, 0x40, 0x06, 0xf7, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0e, 0xff, 0xf9, 0x5c, 0x40, 0x15,
    0x7f, 0xfc, 0x01, 0x08, 0x9e, 0xda, 0xdd, 0x56, 0x61, 0x2d, 0x22, 0x0f, 0x2d, 0xb1, 0x0f, 0x2e,
    0x07, 0x89, 0xfb, 0x3c, 0xd5, 0x5d, 0x54, 0xeb, 0x8f, 0xf8, 0xbf, 0xe7, 0xaf, 0x5c, 0x80, 0x25,
    0xb1, 0xdf, 0x11, 0xe0, 0xbd, 0x8c, 0x9f, 0xc0, 0x9f, 0x7c, 0x92, 0xef, 0x99, 0x0a, 0xc4, 0x5c,
    0x95, 0xc2, 0xe3, 0xbe, 0x27, 0xaf, 0x6b, 0xb7, 0x2a, 0x57, 0xea, 0x57, 0xe7, 0xd8, 0x6d, 0x5a,
    0x35, 0x4d, 0x25, 0x15, 0x51, 0x55, 0x15, 0x51, 0x52, 0x7d, 0x44, 0x91, 0xdf, 0xd8, 0x58, 0xf5,
    0x19, 0xc6, 0xcf, 0x39, 0x0f, 0x9b, 0x3f, 0x0a, 0x09, 0x69, 0x58, 0x4f, 0xe8, 0xf7, 0x76, 0xc0,
    0x75, 0xc4, 0x7e, 0x8e, 0xf7, 0xfa, 0x9f, 0x5d, 0xb1, 0xf5, 0x5d, 0x4a, 0x96, 0xaa, 0x6c, 0x81,
    0x1b, 0x99, 0x09, 0x82, 0x4f, 0x3e, 0xdb, 0x94, 0x09, 0x7d, 0x3b, 0xf8, 0xf6, 0x43, 0x62, 0xd2,
    0x3f, 0x27, 0x7e, 0xb5, 0x93, 0xcd, 0xc9, 0x25, 0xeb, 0x0f, 0xc0, 0x01, 0x0b, 0x54, 0x78, 0xad,
    0xf9, 0x9a, 0x1d, 0x79, 0x4d, 0xc9, 0x38, 0xac, 0x5c, 0x72, 0x34, 0xea, 0x82, 0x21, 0xf0, 0x1f,
    0x63, 0xe3, 0x1e, 0xd9, 0x1b, 0xc0, 0xff, 0xf9, 0x5c, 0x40, 0x0d, 0x7f, 0xfc, 0x01, 0x32, 0xf7,
    0x00, 0x96, 0xb0, 0xf8, 0x12, 0xa0, 0x9a, 0xd8, 0x22, 0x4c, 0xd4, 0xd4, 0x98, 0xb5, 0x19, 0xb7,
    0xb7, 0x72, 0x68, 0x88, 0x9d, 0xc4, 0x60, 0xe7, 0xb2, 0x17, 0x58, 0x24, 0x0b, 0x24, 0xa1, 0xc0,
    0x24, 0xb3, 0x92, 0x20, 0xbf, 0xb5, 0x81, 0x07, 0xe6, 0xb3, 0x53, 0x88, 0xd4, 0xac, 0x2d, 0x29,
    0x52, 0x9d, 0x17, 0x78, 0xf0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x07, 0xff, 0xf9, 0x5c, 0x40, 0x11, 0x9f, 0xfc, 0x01, 0x36, 0x37, 0x01, 0x36, 0x30, 0xf8, 0xcd,
    0x03, 0xa4, 0x07, 0x34, 0x8e, 0x8b, 0x83, 0xd4, 0x68, 0x7e, 0x96, 0x01, 0xbd, 0x80, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x80, 0xff, 0xf9, 0x5c,
    0x40, 0x11, 0x7f, 0xfc, 0x01, 0x30, 0x37, 0x01, 0x36, 0x30, 0xf8, 0xc0, 0x6d, 0x13, 0x93, 0x4c,
    0x97, 0x55, 0xe3, 0x19, 0x51, 0x75, 0x71, 0x40, 0x1b, 0xd7, 0xc0, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x38, 0xff, 0xf9, 0x5c, 0x40, 0x11, 0x7f, 0xfc, 0x01,
    0x3a, 0x37, 0x01, 0x36, 0x30, 0xf8, 0xd3, 0x80, 0xba, 0xec, 0x49, 0x1e, 0x29, 0x37, 0x8b, 0xf5,
    0x29, 0x60, 0x1b, 0xd8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x38};

using Rgb = PixelImage::Rgba;

// Pixels are appended row by row, four bytes each in r, g, b, a order. The index (y * w + x) * 4
// used by the other helpers depends on this layout.
PixelImage solid(int w, int h, Rgb c) {
  PixelImage img;
  img.width = w;
  img.height = h;
  for (int i = 0; i < w * h; ++i) img.rgba.insert(img.rgba.end(), {c.r, c.g, c.b, c.a});
  return img;
}

// Left half one colour, right half another: shows which way a rotation went.
PixelImage halves(int w, int h, Rgb left, Rgb right) {
  PixelImage img = solid(w, h, left);
  // The right half starts at column w / 2, so a 40 pixel wide bar changes colour between columns
  // 19 and 20. With an odd width the right side gets the extra column.
  for (int y = 0; y < h; ++y)
    for (int x = w / 2; x < w; ++x) {
      uint8_t* p = &img.rgba[(size_t(y) * w + x) * 4];
      p[0] = right.r, p[1] = right.g, p[2] = right.b, p[3] = right.a;
    }
  return img;
}

// Compares each colour channel within `tol`, which leaves room for rounding in blending and
// filtering. Alpha is not compared, so two colours that differ only in opacity count as near.
bool near(Rgb got, Rgb want, int tol = 12) {
  return std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol &&
         std::abs(got.b - want.b) <= tol;
}

std::string str(Rgb c) {
  std::ostringstream s;
  // The casts to int make the stream print numbers; a byte-sized channel would otherwise come out
  // as a character.
  s << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")";
  return s.str();
}

constexpr Rgb kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kBlack{0, 0, 0, 255}, kGrey{100, 100, 100, 255};

// Splits the box into two triangles that share the diagonal from top left to bottom right. For
// {10, 10, 40, 20} they are (10,10) (50,10) (50,30) and (10,10) (50,30) (10,30). The geometry is
// carried by `triangles` alone; `box` is left at its default.
DrawCmd rectCmd(Box b, Color c) {
  DrawCmd d;
  d.type = DrawCmd::Polygon;
  d.color = c;
  d.triangles = {{b.x, b.y}, {b.x + b.w, b.y},       {b.x + b.w, b.y + b.h},
                 {b.x, b.y}, {b.x + b.w, b.y + b.h}, {b.x, b.y + b.h}};
  return d;
}

// The command takes shared ownership of the handle, so the picture stays alive as long as a list
// holds the command. The pivot is the box centre in content coordinates, not an offset in the box:
// {100, 100, 40, 10} gives (120, 105).
DrawCmd pictureCmd(std::shared_ptr<PictureHandle> h, Box b) {
  DrawCmd d;
  d.type = DrawCmd::Picture;
  d.picture = std::move(h);
  d.box = b;
  d.pivot = {b.x + b.w / 2, b.y + b.h / 2};
  return d;
}

DrawCmd popCmd() {
  DrawCmd d;
  d.type = DrawCmd::ClipPop;
  return d;
}

// Opens a clip that lasts until the matching popCmd(). Pushes and pops have to balance in a list,
// or later commands stay clipped.
DrawCmd clipCmd(Box b) {
  DrawCmd d;
  d.type = DrawCmd::ClipPush;
  d.box = b;
  return d;
}

class SdlBackend : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The last argument 0 keeps a value that is already set, so the suite runs on the dummy
    // drivers by default but a driver chosen in the environment still wins. Both must be set
    // before SDL is initialised.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  void SetUp() override {
    // Process id plus test name gives each test its own folder, so test processes running side by
    // side do not overwrite or delete each other's files.
    root_ = fs::temp_directory_path() /
            ("qm_sdl_test_" + std::to_string(getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(root_ / "assets");
  }
  // Runs after the test body has returned, when the libraries and screens it held as locals are
  // already destroyed.
  void TearDown() override { fs::remove_all(root_); }
  // Creates missing parent folders first. A failed ASSERT in here marks the test as failed but
  // returns only from this helper, so the calling test carries on.
  void writePicture(const std::string& rel, const PixelImage& img) {
    fs::create_directories((root_ / rel).parent_path());
    ASSERT_TRUE(writePng(img, (root_ / rel).string()));
  }
  // The colour at a content point of an image drawn at `scale`.
  static Rgb at(const PixelImage& img, float scale, float x, float y) {
    // Content coordinates are scaled and then cut to a whole pixel: at scale 2 the point (11, 11)
    // reads pixel (22, 22).
    return img.at(int(x * scale), int(y * scale));
  }

  fs::path root_;
  // `log_` must stay declared before `text_`: members are built in this order and destroyed in
  // reverse, so the log outlives the text metrics that were given its address.
  LinesLog log_;
  SdlTextMetrics text_{&log_};
};

TEST_F(SdlBackend, DrawsPolygonsPicturesAndClipsWhereTheyBelong) {
  SdlPictureLibrary lib(root_.string(), &log_);
  writePicture("assets/bar.png", halves(40, 10, kGreen, kBlue));
  writePicture("assets/grey.jpg.png", solid(8, 8, kGrey));  // opaque, like a JPG

  DrawList list;
  list.push_back(rectCmd({10, 10, 40, 20}, {1, 0, 0, 1}));
  // Turned by 90 degrees, the 40 x 10 bar covers x 115..125 and y 85..125. The probes at y 88 and
  // 122 hit its two ends, while x 103 and 137 would be covered only if the rotation were ignored.
  DrawCmd bar = pictureCmd(lib.acquire("assets/bar.png"), {100, 100, 40, 10});
  bar.rotation = 90;  // clockwise about its centre (120, 105)
  list.push_back(bar);
  DrawCmd faded = pictureCmd(lib.acquire("assets/grey.jpg.png"), {200, 10, 20, 20});
  // Half of grey 100 over the black background gives the 50 that the probe wants.
  faded.alpha = 0.5f;
  list.push_back(faded);
  DrawCmd lit = pictureCmd(lib.acquire("assets/grey.jpg.png"), {200, 40, 20, 20});
  // The probe wants about 145 from a grey of 100, with 12 either way. Multiplying by 1.2 would
  // give 120 and fail, so exposure is expected to brighten more than a plain factor does.
  lit.exposure = 1.2f;
  list.push_back(lit);
  list.push_back(rectCmd({250, 10, 20, 20}, {1, 0, 0, 0.5f}));
  // Nested clips intersect: only 20..30 x 200..240 of the wide rectangle survives.
  list.push_back(clipCmd({0, 200, 30, 100}));
  // This inner clip reaches above the outer one. If it replaced the outer clip instead of
  // narrowing it, the probe at (25, 190) would turn green.
  list.push_back(clipCmd({20, 150, 100, 90}));
  list.push_back(rectCmd({0, 150, 200, 200}, {0, 1, 0, 1}));
  list.push_back(popCmd());
  list.push_back(popCmd());
  list.push_back(rectCmd({0, 400, 10, 10}, {0, 0, 1, 1}));  // after the pops: unclipped

  // Scale 2 turns the 320 x 480 canvas into a 640 x 960 image. Commands and probes both stay in
  // content units, and at() does the conversion for the probes.
  const float scale = 2;
  const PixelImage img = renderOffscreen(list, scale, text_);
  ASSERT_EQ(img.width, 640);
  ASSERT_EQ(img.height, 960);

  struct Probe {
    float x, y;
    Rgb want;
    const char* what;
  } probes[] = {
      {11, 11, kRed, "polygon near its top-left"},
      {49, 29, kRed, "polygon near its bottom-right"},
      {52, 20, kBlack, "right of the polygon"},
      {30, 32, kBlack, "below the polygon"},
      {120, 88, kGreen, "rotated bar: its left end turned to the top"},
      {120, 122, kBlue, "rotated bar: its right end turned to the bottom"},
      {103, 105, kBlack, "where the bar would be unrotated"},
      {137, 105, kBlack, "where the bar would be unrotated, right"},
      {210, 20, {50, 50, 50, 255}, "opaque picture at half alpha"},
      {210, 50, {145, 145, 145, 255}, "highlighted picture is brighter"},
      {260, 20, {128, 0, 0, 255}, "half-transparent polygon"},
      {25, 220, kGreen, "inside both clips"},
      {15, 220, kBlack, "outside the inner clip"},
      {25, 245, kBlack, "outside the inner clip, below"},
      {25, 190, kBlack, "outside the outer clip"},
      {5, 405, kBlue, "drawn after the clips were popped"},
  };
  for (const Probe& p : probes)
    EXPECT_TRUE(near(at(img, scale, p.x, p.y), p.want))
        << p.what << " at " << p.x << "," << p.y << ": got " << str(at(img, scale, p.x, p.y));
}

// Draws the list into a window-like surface wider than the canvas: 80 pixels of margin on
// each side at scale 1, as a wide window shows it.
PixelImage drawWithMargins(const DrawList& list, SdlTextMetrics& text) {
  // The width is 320 canvas pixels plus two margins of 80. RGBA32 fixes the byte order in memory
  // as r, g, b, a on any machine, which is what lets the rows be copied straight into a
  // PixelImage.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 480, 480, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  // Clearing to black first makes untouched margin pixels read as kBlack, which the probes rely
  // on.
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  drawList(r, list, 1, 80, 0, text);
  // SDL may batch render commands. Without the flush, the surface could be read before the drawing
  // has reached it.
  SDL_RenderFlush(r);
  PixelImage img;
  img.width = s->w;
  img.height = s->h;
  img.rgba.resize(size_t(s->w) * s->h * 4);
  // Rows are copied one at a time because the surface's pitch may be larger than width times four
  // bytes, while PixelImage has no padding between rows.
  for (int y = 0; y < s->h; ++y)
    std::memcpy(&img.rgba[size_t(y) * s->w * 4], static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                size_t(s->w) * 4);
  // The software renderer draws into the surface, so it goes first and the surface after it.
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
  return img;
}

TEST_F(SdlBackend, MarginsShowOnlyWhatIsMeantToOverhangTheCanvas) {
  SdlPictureLibrary lib(root_.string(), &log_);
  writePicture("assets/grey.png", solid(8, 8, kGrey));
  DrawList list;
  // A parked object beside the canvas, and one reaching over its left edge.
  list.push_back(rectCmd({330, 10, 40, 40}, {1, 0, 0, 1}));
  // Covers content x -40..20, which is window x 40..100. The probe at 60 lies in the margin and
  // must stay black; the one at 90 is on the canvas and must be green.
  list.push_back(rectCmd({-40, 100, 60, 20}, {0, 1, 0, 1}));
  // A room picture's overhang, inside a group clip that still holds for it.
  DrawCmd room = pictureCmd(lib.acquire("assets/grey.png"), {-32, 200, 384, 40});
  // With `bleed` set, a command may draw past the canvas edge. This picture spans content x
  // -32..352, window 48..432, so the probes at 55 and 425 are both inside the overhang.
  room.bleed = true;
  list.push_back(room);
  // The clip spans content x -60..40, window 20..120. Bleeding lifts the canvas limit but not this
  // one: of the wide blue rectangle, window x 30 shows and x 150 does not, although 150 is on the
  // canvas.
  list.push_back(clipCmd({-60, 300, 100, 20}));
  DrawCmd clipped = rectCmd({-60, 300, 400, 40}, {0, 0, 1, 1});
  clipped.bleed = true;
  list.push_back(clipped);
  list.push_back(popCmd());
  // A pressed button: its pixels at the shade given.
  DrawCmd pressed = pictureCmd(lib.acquire("assets/grey.png"), {100, 400, 20, 20});
  // A shade of 0.5 halves the colour, 100 to 50, and unlike alpha it is about brightness; over
  // this black background the two would look alike.
  pressed.shade = 0.5f;
  list.push_back(pressed);
  const PixelImage img = drawWithMargins(list, text_);

  struct Probe {
    int x, y;  // window pixels; the canvas is x 80..400
    Rgb want;
    const char* what;
  } probes[] = {
      {420, 20, kBlack, "a parked object in the right margin"},
      {60, 110, kBlack, "the part of an object over the left margin"},
      {90, 110, kGreen, "the same object on the canvas"},
      {55, 220, kGrey, "a room picture's overhang in the left margin"},
      {425, 220, kGrey, "a room picture's overhang in the right margin"},
      {30, 310, kBlue, "an overhang inside its group's clip"},
      {150, 310, kBlack, "an overhang outside its group's clip"},
      {190, 410, {50, 50, 50, 255}, "a pressed picture drawn at half its brightness"},
  };
  for (const Probe& p : probes)
    EXPECT_TRUE(near(img.at(p.x, p.y), p.want))
        << p.what << " at " << p.x << "," << p.y << ": got " << str(img.at(p.x, p.y));
}

TEST(WindowPlacement, FirstSizeIsTheLargestWholeScaleThatFits) {
  // The first border value is the top. For a height of 2160 that leaves 2128 pixels, room for four
  // times 480 but not five; for 980 it leaves 948, too little for two.
  const Borders titleBar{32, 0, 0, 0};
  struct Case {
    int w, h, scale;
  } cases[] = {
      {1366, 768, 1},   // 2 x 480 plus a title bar is taller than the screen
      {1920, 1080, 2},  // 960 + 32 fits
      {2560, 1080, 2},  // a wide screen: the height decides
      {3840, 2160, 4},  // a large screen
      {1920, 980, 1},   // 960 fits, but not with the title bar
      {300, 400, 1},    // smaller than the canvas: still 1
  };
  for (const Case& c : cases)
    EXPECT_EQ(fittingScale(c.w, c.h, titleBar), c.scale) << c.w << "x" << c.h;
}

TEST(WindowPlacement, RememberedPlacementIsReadBackOnlyWhenWholeAndOnScreen) {
  // Formatting and parsing are checked as a pair, so a saved placement has to come back with the
  // same four numbers.
  const std::optional<WindowPlacement> p = parsePlacement(formatPlacement({40, 60, 640, 960}));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->x, 40);
  EXPECT_EQ(p->y, 60);
  EXPECT_EQ(p->w, 640);
  EXPECT_EQ(p->h, 960);
  // A placement is refused when a number is missing, extra or not a number, when a size is zero or
  // negative, and when a value is too far out. 2000000 fits in an int and is still refused, so the
  // limit lies well below the overflow point.
  for (const char* bad :
       {"", "40 60 640", "40 60 640 0", "40 60 -640 960", "a b c d", "40 60 640 960 7",
        // Far off every screen, and at the ends of an int, where sums overflow.
        "0 -2147483648 640 960", "2147483600 0 640 960", "0 0 2147483647 960",
        "99999999999999999999 0 640 960", "2000000 0 640 960"})
    EXPECT_FALSE(parsePlacement(bad)) << '"' << bad << '"';

  // The second screen starts where the first ends, at x 1920, and is only 768 high. A window at x
  // 1800 with width 320 ends at 2120 and straddles both; one at y 100 with height 960 ends at
  // 1060, past the second screen's bottom.
  const std::vector<WindowPlacement> screens = {{0, 0, 1920, 1080}, {1920, 0, 1366, 768}};
  // The top border of 20 decides the title bar cases: a window at y 76 has its frame start at 56,
  // but at y 10 it would start at -10, above the screen.
  const Borders frame{20, 1, 5, 1};
  struct Case {
    WindowPlacement p;
    bool fits;
    const char* what;
  } cases[] = {
      {{640, 76, 640, 960}, true, "on the first screen, title bar included"},
      {{2000, 100, 320, 480}, true, "on the second screen"},
      {{640, 10, 640, 960}, false, "title bar above the top"},
      {{1800, 100, 320, 480}, false, "across the two screens"},
      {{2000, 100, 640, 960}, false, "too tall for the second screen"},
      {{5000, 40, 500, 700}, false, "on a screen no longer there"},
      {{0, INT_MIN, 640, 960}, false, "above every screen, where top minus the bar wraps"},
      {{INT_MAX - 100, 100, 640, 960}, false, "right of every screen, where the sum wraps"},
  };
  for (const Case& c : cases) EXPECT_EQ(placementFits(c.p, screens, frame), c.fits) << c.what;
}

TEST_F(SdlBackend, WindowOpensAtAWholeMultipleOfTheCanvas) {
  SdlScreen screen(text_, &log_);
  if (!screen.ok()) GTEST_SKIP() << "no video driver";
  int w = 0, h = 0;
  SDL_GetWindowSize(screen.window(), &w, &h);
  // Needed beside the next check, because a width of 0 also leaves no remainder when divided by
  // 320.
  EXPECT_GT(w, 0);
  EXPECT_EQ(w % 320, 0);
  // Height must use the same multiple as width: 640 wide goes with 2 * 480 = 960.
  EXPECT_EQ(w / 320 * 480, h);
}

TEST_F(SdlBackend, ScreenshotWritesThePngItDrew) {
  SoftwareScreen screen(text_, &log_);
  // Covers the left half of the canvas only, so the file read back must be blue at x 10 and black
  // at x 200. That shows both the drawing and the untouched part survived the trip through the
  // PNG.
  DrawList list{rectCmd({0, 0, 160, 480}, {0, 0, 1, 1})};
  const std::string png = (root_ / "shot.png").string();
  ASSERT_TRUE(screen.screenshot(list, png, 1));
  const PixelImage back = readPng(png);
  ASSERT_EQ(back.width, 320);
  ASSERT_EQ(back.height, 480);
  EXPECT_TRUE(near(back.at(10, 10), kBlue));
  EXPECT_TRUE(near(back.at(200, 10), kBlack));
}

TEST_F(SdlBackend, TextLandsInItsBoxAtTheDrawingScale) {
  // The measured size later becomes the text's box, so measuring and drawing are tested against
  // each other: if they disagreed, glyph pixels would land outside.
  const Point size = text_.measure("MMMM", 20, true);
  EXPECT_GT(size.x, 40);
  EXPECT_LT(size.x, 120);
  EXPECT_NEAR(size.y, 23, 4);
  // Sizes are content units: twice the size measures twice as wide, whatever the pixels.
  EXPECT_NEAR(text_.measure("MMMM", 40, true).x, 2 * size.x, 0.05 * size.x);
  EXPECT_GT(size.x, text_.measure("MMMM", 20, false).x);
  EXPECT_GT(size.x, text_.measure("iiii", 20, true).x);

  DrawCmd t;
  t.type = DrawCmd::Text;
  t.text = "MMMM";
  t.fontSize = 20;
  t.bold = true;
  t.color = {1, 1, 1, 1};
  t.box = {100, 100, size.x, size.y};
  for (float scale : {1.f, 3.f}) {
    const PixelImage img = renderOffscreen({t}, scale, text_);
    int inside = 0, outside = 0;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) {
        // Skips pixels darker than half brightness, so the faint antialiased fringe of a glyph
        // counts neither as inside nor as outside.
        if (img.at(x, y).r < 128) continue;
        // Converts the pixel back to content units so that one box test serves both scales. The
        // box starts at 100 and is allowed one unit of slack on each side.
        const float cx = x / scale, cy = y / scale;
        (cx >= 99 && cx <= 101 + size.x && cy >= 99 && cy <= 101 + size.y ? inside : outside)++;
      }
    // Glyphs fill a good part of the box: rendered at size*scale, not upscaled from 1x.
    EXPECT_GT(inside, 0.2 * size.x * size.y * scale * scale) << "scale " << scale;
    EXPECT_EQ(outside, 0) << "scale " << scale;
  }
}

TEST_F(SdlBackend, LibrarySharesHandlesAndLetsThemGo) {
  SdlPictureLibrary lib(root_.string(), &log_);
  writePicture("assets/a.png", solid(4, 4, kRed));
  {
    auto a = lib.acquire("assets/a.png");
    auto again = lib.acquire("assets/a.png");
    // Both calls must return the same object, not merely equal ones: while a handle is alive, a
    // second request for its path shares it.
    EXPECT_EQ(a.get(), again.get());
    EXPECT_EQ(a->path(), "assets/a.png");
    // Drawn once so a texture exists when the handle goes.
    renderOffscreen({pictureCmd(a, {0, 0, 10, 10})}, 1, text_);
    // Counts pictures, not references: two pointers to one handle still make 1.
    EXPECT_EQ(lib.liveCount(), 1u);
  }
  // Both pointers ended with the block, and the temporary draw list ended with its statement. A
  // count of 0 shows the library itself does not keep a handle alive.
  EXPECT_EQ(lib.liveCount(), 0u);
  EXPECT_TRUE(log_.lines.empty());
}

TEST_F(SdlBackend, MissingOrBrokenPictureLogsOnceAndDrawsAPlaceholder) {
  SdlPictureLibrary lib(root_.string(), &log_);
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // library tries to read it.
  std::ofstream(root_ / "assets/broken.png") << "not a picture";
  struct Case {
    const char* path;
  } cases[] = {{"assets/nowhere.png"}, {"assets/broken.png"}};
  for (const Case& c : cases) {
    // The log is shared by the cases, so it is emptied to let each one prove its own single
    // message.
    log_.lines.clear();
    auto h1 = lib.acquire(c.path);
    auto h2 = lib.acquire(c.path);
    // Acquiring twice and drawing twice gives four chances to complain about the same file; the
    // next check allows one line.
    const PixelImage img = renderOffscreen(
        {pictureCmd(h1, {0, 0, 64, 64}), pictureCmd(h2, {0, 100, 64, 64})}, 1, text_);
    EXPECT_EQ(log_.lines.size(), 1u) << c.path;
    int magenta = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) magenta += near(img.at(x, y), {255, 0, 255, 255});
    // More than a quarter of the 4096 pixels has to be magenta. The rest is left open, so the
    // placeholder may hold a second colour.
    EXPECT_GT(magenta, 64 * 64 / 4) << c.path;
  }
}

// Any scale above 1 draws the double-size file: a window at 1.25x, 2x or a fullscreen 2.25x
// shows the art's own detail, not the 1x file scaled up.
TEST_F(SdlBackend, DoubleSizeFileIsUsedAtEveryScaleAboveOne) {
  SdlPictureLibrary lib(root_.string(), &log_);
  writePicture("assets/p.png", solid(10, 10, kRed));
  writePicture("assets/p@2x.png", solid(20, 20, kBlue));
  // Has no @2x partner, so it must fall back to the plain file at every scale in the table.
  writePicture("assets/only.png", solid(10, 10, kGreen));
  auto p = lib.acquire("assets/p.png");
  auto only = lib.acquire("assets/only.png");
  struct Case {
    float scale;
    Rgb doubled, single;
  } cases[] = {{1, kRed, kGreen},      {1.25f, kBlue, kGreen}, {2, kBlue, kGreen},
               {2.25f, kBlue, kGreen}, {2.5f, kBlue, kGreen},  {3, kBlue, kGreen}};
  // The handles are acquired once and reused for all scales, so the choice of file has to follow
  // the scale of the current drawing and not the one a handle was first drawn at.
  for (const Case& c : cases) {
    const PixelImage img = renderOffscreen(
        {pictureCmd(p, {0, 0, 10, 10}), pictureCmd(only, {20, 0, 10, 10})}, c.scale, text_);
    EXPECT_TRUE(near(at(img, c.scale, 5, 5), c.doubled)) << "scale " << c.scale;
    EXPECT_TRUE(near(at(img, c.scale, 25, 5), c.single)) << "scale " << c.scale;
  }
}

// Between 1 and 2 the double-size file is scaled down with linear filtering: its one-pixel
// stripes blend to greys, where picking pixels would leave them black and white.
TEST_F(SdlBackend, BelowTwoTheDoubleSizeFileIsScaledDownSmoothly) {
  SdlPictureLibrary lib(root_.string(), &log_);
  PixelImage stripes = solid(40, 40, {255, 255, 255, 255});
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; x += 2) {
      // Blackens the even columns and leaves alpha at 255, so the stripes are opaque and any grey
      // in the result comes from filtering, not from blending with the background.
      uint8_t* px = &stripes.rgba[(size_t(y) * 40 + x) * 4];
      px[0] = px[1] = px[2] = 0;
    }
  writePicture("assets/s.png", solid(20, 20, kRed));
  writePicture("assets/s@2x.png", stripes);
  auto s = lib.acquire("assets/s.png");
  const float scale = 1.5f;
  // 20 units at 1.5 become 30 pixels, fed by 40 file pixels, so each drawn pixel steps 4/3 of a
  // column. With ideal linear weights the columns repeat as roughly 43, 128 and 212, all inside
  // the grey range below; picking the nearest column would give just 0 or 255.
  const PixelImage img = renderOffscreen({pictureCmd(s, {0, 0, 20, 20})}, scale, text_);
  int grey = 0, all = 0;
  // Leaves out a border of two pixels, where filtering at the picture's edge could differ, and
  // looks at 26 x 26 = 676 pixels.
  for (int y = 2; y < 28; ++y)
    for (int x = 2; x < 28; ++x, ++all) {
      const Rgb c = img.at(x, y);
      // Equal channels also prove which file was drawn: the red 1x picture would fail here at
      // once.
      ASSERT_TRUE(c.r == c.g && c.g == c.b) << x << "," << y << ": " << str(c);
      grey += c.r > 40 && c.r < 215;
    }
  EXPECT_GT(grey, all / 2);
}

TEST(SdlAac, DecodesTheSineItWasMadeFrom) {
  // The length is passed explicitly because the stream contains zero bytes, where a plain C string
  // would end.
  const std::string bytes(reinterpret_cast<const char*>(kSineAac), sizeof kSineAac);
  std::vector<int16_t> pcm;
  int rate = 0, channels = 0;
  ASSERT_TRUE(decodeAdtsAac(bytes, pcm, rate, channels));
  EXPECT_EQ(rate, 22050);
  // faad may widen mono to stereo (parametric stereo support); both channels then agree.
  ASSERT_TRUE(channels == 1 || channels == 2) << channels;
  // `pcm` holds interleaved samples, so the minimum is multiplied by the channel count. At least
  // 4096 frames also keeps `frames - 2048` below from wrapping around as an unsigned value.
  ASSERT_GE(pcm.size(), 4096u * channels);
  // The encoder's delay is silence; the last 2048 frames are the tone.
  const size_t frames = pcm.size() / channels, from = frames - 2048;
  int peak = 0, crossings = 0;
  for (size_t i = from; i < frames; ++i) {
    const int v = pcm[i * channels];
    peak = std::max(peak, std::abs(v));
    // Counts a change of sign between neighbouring frames of the first channel. The `i > from`
    // test keeps the first frame from being compared with one outside the window.
    if (i > from && (pcm[(i - 1) * channels] < 0) != (v < 0)) ++crossings;
  }
  EXPECT_NEAR(peak, 12000, 3000);
  // A sine crosses zero twice per cycle, and 2048 frames at 22050 Hz last about 0.093 s. A 440 Hz
  // tone therefore gives about 82 crossings, and one crossing more or less shifts the result by
  // about 5 Hz, well within the tolerance of 30.
  const double hz = crossings / 2.0 / (2048.0 / rate);
  EXPECT_NEAR(hz, 440, 30);

  // None of these 400 bytes is 0xff, so no ADTS frame header can be found in them. This and the
  // empty input must be reported as failure.
  EXPECT_FALSE(decodeAdtsAac(std::string(400, '\x5a'), pcm, rate, channels));
  EXPECT_FALSE(decodeAdtsAac("", pcm, rate, channels));
}

TEST_F(SdlBackend, AudioLoadsAacAndRejectsWhatItCannotRead) {
  std::ofstream(root_ / "assets/tone.aac", std::ios::binary)
      .write(reinterpret_cast<const char*>(kSineAac), sizeof kSineAac);
  std::ofstream(root_ / "assets/bad.aac") << "nothing like audio";
  // The same calls run with and without a device: a silent instance must still hand out usable
  // sound ids and accept the channel calls, so callers need no special case.
  for (bool device : {true, false}) {
    SdlAudio audio(root_.string(), &log_, device);
    EXPECT_EQ(audio.silent(), !device);
    const int tone = audio.loadSound("assets/tone.aac");
    EXPECT_GE(tone, 0) << device;
    // Loading a path again returns the id it already has.
    EXPECT_EQ(audio.loadSound("assets/tone.aac"), tone) << device;
    // A missing file gives -1 even without a device, so existence is checked in both modes.
    EXPECT_EQ(audio.loadSound("assets/none.ogg"), -1) << device;
    // Three channels are numbered 0 to 2, which makes channel 2, used below, the last one
    // reserved.
    audio.reserveChannels(3);
    audio.play(2, tone, true);
    EXPECT_EQ(audio.playing(2), device);
    EXPECT_FALSE(audio.playing(1));
    audio.stop(2);
    EXPECT_FALSE(audio.playing(2));
    // Only a real device decodes, so only it can tell a broken file.
    if (device) {
      EXPECT_EQ(audio.loadSound("assets/bad.aac"), -1);
    }
  }
}

#ifdef QM_BUILD_DIR
// The art tool's own sounds, when it has run: both formats the game ships must load.
TEST(SdlAudioAssets, LoadsTheGamesSoundFiles) {
  const fs::path root = QM_BUILD_DIR;
  if (!fs::exists(root / "assets/audio/touch.aac")) GTEST_SKIP() << "no assets drawn yet";
  LinesLog log;
  SdlAudio audio(root.string(), &log);
  if (audio.silent()) GTEST_SKIP() << "no audio device";
  for (const char* path : {"assets/audio/touch.aac", "assets/audio/touch.ogg"})
    EXPECT_GE(audio.loadSound(path), 0) << path;
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

// The AAC music, its encoder padding dropped, is the Ogg music sample for sample (up to the
// codecs' loss), so it loops without a gap where the game plays AAC.
TEST(SdlAudioAssets, TheAacMusicLoopLinesUpWithTheOggOne) {
  const fs::path root = QM_BUILD_DIR;
  std::ifstream in(root / "assets/audio/music.aac", std::ios::binary);
  if (!in) GTEST_SKIP() << "no assets drawn yet";
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::vector<int16_t> aac;
  int rate = 0, channels = 0;
  ASSERT_TRUE(decodeAdtsAac(bytes.str(), aac, rate, channels));
  ASSERT_EQ(channels, 2);
  // Mix_LoadWAV converts what it loads to the format of the opened device, so the device is opened
  // first, as 44100 Hz 16-bit stereo. That makes the Ogg samples directly comparable with the
  // decoded AAC.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)
    GTEST_SKIP() << "no audio device";
  Mix_Chunk* ogg = Mix_LoadWAV((root / "assets/audio/music.ogg").c_str());
  ASSERT_NE(ogg, nullptr);
  const auto* o = reinterpret_cast<const int16_t*>(ogg->abuf);
  // One frame is two channels of two bytes each, hence the division by 4; the AAC vector counts
  // samples, so its size is divided by 2.
  const long frames = long(ogg->alen / 4);
  EXPECT_EQ(long(aac.size() / 2), frames);
  // Multiplies the left channels over 200000 frames with the AAC shifted by `lag`; the sum is
  // largest when the two line up. Starting at 20000 leaves room for negative lags, and at lag 576
  // the AAC must hold at least 220576 frames.
  auto correlation = [&](long lag) {
    double sum = 0;
    for (long t = 20000; t < 220000; ++t) sum += double(o[2 * t]) * aac[size_t(2 * (t + lag))];
    return sum;
  };
  // Besides larger shifts, one sample in either direction is tried, so being off by a single frame
  // already fails.
  for (long lag : {-576L, -64L, -1L, 1L, 64L, 576L})
    EXPECT_GT(correlation(0), correlation(lag)) << lag;
  double signal = 0, noise = 0;
  for (long t = 0; t < std::min(frames, long(aac.size() / 2)); ++t) {
    // Whatever differs from the Ogg sample counts as noise. The loop stops at the shorter of the
    // two, so a length mismatch reported above does not lead to reading past an end.
    double d = double(o[2 * t]) - aac[size_t(2 * t)];
    signal += double(o[2 * t]) * o[2 * t];
    noise += d * d;
  }
  // 15 dB means that the music's energy is more than about 31 times that of the difference.
  EXPECT_GT(10 * std::log10(signal / noise), 15.0);
  // The chunk is freed while the mixer is still open; closing the mixer and then the subsystem
  // undoes the setup in reverse order.
  Mix_FreeChunk(ogg);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
#endif

TEST(SdlOutwardText, OutsideTextIsPercentEncoded) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"Quillmere", "Quillmere"},         {"a-b_c.d~e", "a-b_c.d~e"},
      {"Hi & bye?", "Hi%20%26%20bye%3F"}, {"x=1&y=2#z", "x%3D1%26y%3D2%23z"},
      {"caf\xc3\xa9", "caf%C3%A9"},       {"line\nbreak", "line%0Abreak"},
  };
  // Letters, digits and - _ . ~ pass through, and other characters are escaped byte by byte, so
  // the two UTF-8 bytes of an accented letter become two escapes, %C3%A9.
  for (const Case& c : cases) EXPECT_EQ(percentEncode(c.in), c.out) << c.in;
  // An empty body leaves out the whole `body` field instead of adding one without a value.
  EXPECT_EQ(mailtoUrl("help@quill.example", "Door 3 & more", ""),
            "mailto:help@quill.example?subject=Door%203%20%26%20more");
  // In the address the @ stays plain, but ? and = are escaped. Otherwise `?cc=x` would begin the
  // query early and add a field of its own.
  EXPECT_EQ(mailtoUrl("a@b.c?cc=x", "s", "b"), "mailto:a@b.c%3Fcc%3Dx?subject=s&body=b");
}

// Times come from the window's fixed clock, whole steps of a 30th of a second: each wait is
// written as those steps' length, and the replay steps exactly as many frames.
TEST(SdlRecorder, WritesTouchesKeysAndWaitsAsAScript) {
  std::ostringstream out;
  SessionRecorder rec(out);
  const double step = 1000.0 / 30;
  // The settings must fit on one comment line, so line breaks and the indentation after them are
  // dropped. Spaces within a line stay, including the two inside the string "a  b".
  rec.header({"--ads", "none", "--scene", "level4"},
             "{\n  \"soundOn\": false,\n  \"latesthighlight\": \"a  b\",\n  \"levelData\": [\n"
             "    {\"open\": true}\r\n  ]\n}\n");
  // The first wait counts from time 0: 15 steps are 500 ms. Coordinates are rounded to one
  // decimal, so 10.04 becomes 10.0 and 20.06 becomes 20.1.
  rec.touch(TouchPhase::Began, 10.04f, 20.06f, 15 * step);
  rec.touch(TouchPhase::Moved, 12.56f, 20, 16 * step);
  rec.touch(TouchPhase::Ended, 12.56f, 20, 16 * step);  // the same step: no wait
  // 20 steps after the last event, written as 666.67 ms with all its digits; a rounded wait would
  // no longer divide into whole steps on replay.
  rec.key("back", 36 * step);
  // A cancelled touch is written as a plain `up`, since the script has to release the finger
  // either way. -0.01 must come out as 0.0, without a minus sign left over from rounding.
  rec.touch(TouchPhase::Cancelled, 0, -0.01f, 37 * step);
  rec.key("Shift+Tab", 37 * step);
  rec.button("DPadLeft", 40 * step);
  rec.wheel(160, 240.04f, -40, 40 * step);
  EXPECT_EQ(out.str(),
            "#! args: --ads none --scene level4\n"
            "#! settings: {\"soundOn\": false,\"latesthighlight\": \"a  b\",\"levelData\": "
            "[{\"open\": true}]}\n"
            "wait 500\ndown 10.0 20.1\nwait 33.333333333333336\nmove 12.6 20.0\nup 12.6 20.0\n"
            "wait 666.6666666666666\nkey back\nwait 33.333333333333336\nup 0.0 0.0\n"
            "key Shift+Tab\nwait 100\nbutton DPadLeft\nwheel 160.0 240.0 -40.0\n");
  // Read back as the headless runner steps a wait, each gives exactly its whole frames.
  for (const char* wait : {"33.333333333333336", "666.6666666666666", "500", "100"}) {
    double ms = std::stod(wait);
    int frames = 0;
    // The small threshold ignores what rounding leaves after the last subtraction; compared with
    // 0, a tiny remainder could count as one frame too many.
    while (ms > 1e-9) {
      ms -= std::min(ms, step);
      ++frames;
    }
    EXPECT_NEAR(std::stod(wait) / step, frames, 1e-9) << wait;
  }
  std::ostringstream none;
  // With no arguments and no settings the header writes nothing, not even an empty comment line.
  SessionRecorder(none).header({});
  EXPECT_EQ(none.str(), "");
}

// The window's clock: whole steps whatever the real time between wake-ups, a bounded
// catch-up after a stall, and nothing for a still spell slept through.
TEST(FixedClock, StepsWholeFramesAndBoundsTheCatchUp) {
  const double step = 1000.0 / 30;
  struct Case {
    const char* what;
    std::vector<double> elapsed;  // real ms before each advance; -1: rest() first
    // Has one entry per advance; a -1 in `elapsed` produces none. In the late case, 2.5 steps run
    // 2 and carry 0.5, and adding 0.6 gives 1.1, so one more runs. In the stall case, 1000 ms is
    // worth 30 steps but 3 run, and the dropped rest does not show up in the following calls.
    std::vector<int> steps;
  } cases[] = {
      {"the first frame at once", {0, 0, 10}, {1, 0, 0}},
      {"on time", {0, step, step, step}, {1, 1, 1, 1}},
      {"jitter around the step", {0, 31, 36, 30, 35, 33}, {1, 1, 1, 1, 1, 1}},
      {"a late wake-up catches up, the rest carried", {0, 2.5 * step, 0.6 * step}, {1, 2, 1}},
      {"a stall runs three steps, the rest let go", {0, 1000, step, 0}, {1, 3, 1, 0}},
      {"a still spell slept through runs one step", {0, step, -1, 5000, step}, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    // The second argument is the most steps a single advance may run. In the jitter case a wake-up
    // after 31 ms, over 2 ms early, must still give its step, or frames would alternate between
    // none and two.
    FixedClock clock(step, 3);
    std::vector<int> got;
    long long total = 0;
    for (double e : c.elapsed) {
      if (e < 0) {
        clock.rest();
        continue;
      }
      got.push_back(clock.advance(e));
      total += got.back();
    }
    EXPECT_EQ(got, c.steps) << c.what;
    // Exact equality is intended: the time has to be the step count times the step length. Adding
    // up 33.33 again and again would gather rounding errors and fail here.
    EXPECT_EQ(clock.nowMs(), double(total) * step) << c.what;
  }
}

// The window's loop turns SDL's keys, gamepad buttons, wheel and clicks into the engine's
// input: the back key reaches the key listeners, the ring's keys and buttons move and tap
// through the focus ring, a held Tab does not repeat, a click hides the ring.
TEST_F(SdlBackend, KeysButtonsWheelAndClicksReachTheEngineByName) {
  SdlScreen screen(text_, &log_, 320, 480);
  if (!screen.ok()) GTEST_SKIP() << "no video driver";
  struct Plain : Scene {};
  Platform platform;
  platform.log = &log_;
  Engine engine(platform);
  engine.scenes().add("s", [] { return std::make_unique<Plain>(); });
  engine.scenes().gotoScene("s");
  engine.frame(0);
  int taps = 0;
  auto button = newRect(160, 240, 60, 60, {});
  button->addTouchHandler([&](TouchEvent& t) {
    // Counts ended touches only, so one press and release makes one tap.
    taps += t.phase == TouchPhase::Ended;
    return true;
  });
  engine.scenes().current()->view().insert(button);
  // A second target for the focus ring. With a single button, a Tab too many would have nowhere to
  // go and would pass unnoticed.
  auto below = newRect(160, 400, 60, 60, {});
  below->addTouchHandler([](TouchEvent&) { return true; });
  engine.scenes().current()->view().insert(below);
  std::vector<std::string> heard;
  engine.keys().add([&](const KeyEvent& k) {
    heard.push_back(k.keyName + " " + k.phase);
    // Returning false leaves the key unhandled, so listening here does not stop it from going
    // further.
    return false;
  });
  FrameLoop loop(engine, screen, WindowOptions{});
  ASSERT_TRUE(loop.ok());
  // Drops what opening the window put in the queue, so the steps below see just the events pushed
  // by this test.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  // SDL_PushEvent copies the event into the queue, so a local variable is enough. Nothing reaches
  // the engine until loop.step() drains the queue, which is why each group below ends with a step.
  auto key = [](Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event ev{};
    ev.type = type;
    ev.key.keysym.sym = sym;
    ev.key.keysym.mod = mod;
    ev.key.repeat = repeat;
    SDL_PushEvent(&ev);
  };
  auto pad = [](Uint32 type, Uint8 b) {
    SDL_Event ev{};
    ev.type = type;
    ev.cbutton.button = b;
    SDL_PushEvent(&ev);
  };

  key(SDL_KEYDOWN, SDLK_ESCAPE);
  key(SDL_KEYUP, SDLK_ESCAPE);
  loop.step();
  EXPECT_EQ(heard, (std::vector<std::string>{"back down", "back up"}));
  EXPECT_FALSE(engine.focus().shown());

  key(SDL_KEYDOWN, SDLK_TAB);
  key(SDL_KEYDOWN, SDLK_TAB, KMOD_NONE, 1);  // held: no second press
  key(SDL_KEYUP, SDLK_TAB);
  loop.step();
  EXPECT_TRUE(engine.focus().shown());
  // The focus is still on the first button; had the repeated Tab counted, it would have moved on
  // to the one below.
  EXPECT_EQ(engine.focus().focusedObject(), button.get());
  EXPECT_EQ(heard.size(), 2u);  // the ring's keys are the ring's

  pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A);
  pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A);
  key(SDL_KEYDOWN, SDLK_RETURN);
  key(SDL_KEYUP, SDLK_RETURN);
  loop.step();
  // One tap from the gamepad's A and one from Return, both delivered to the focused button as
  // ordinary touches.
  EXPECT_EQ(taps, 2);

  pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B);
  pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_B);
  loop.step();
  // The gamepad's B arrives at the listeners under the same name as Escape, so they need not know
  // which device it came from.
  EXPECT_EQ(heard.back(), "back up");

  // A notch of the wheel towards the player over the button: the content would move up.
  std::string turned;
  button->focus.onKey = [&](const std::string& k, Point) {
    turned = k;
    return true;
  };
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = -1;
  wheel.wheel.preciseY = -1;
  // The window is exactly 320 x 480, scale 1 without margins, so window and content coordinates
  // are the same and this point lies on the button.
  wheel.wheel.mouseX = 160;
  wheel.wheel.mouseY = 240;
  SDL_PushEvent(&wheel);
  loop.step();
  EXPECT_EQ(turned, "WheelDown");

  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_LEFT;
  // (5, 5) is away from both buttons, so the click does nothing but hide the ring.
  click.button.x = 5;
  click.button.y = 5;
  SDL_PushEvent(&click);
  click.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&click);
  loop.step();
  EXPECT_FALSE(engine.focus().shown());
}

TEST_F(SdlBackend, WindowLetterboxMapsBackToContent) {
  struct Case {
    int w, h;
    float wx, wy, cx, cy;
  } cases[] = {
      {640, 960, 320, 480, 160, 240},  // exact double
      {400, 480, 140, 200, 100, 200},  // wide: 40 px margins left and right
      {320, 960, 0, 240, 0, 0},        // tall: 240 px margins top and bottom
      {400, 480, 20, 10, -20, 10},     // in the margin: outside the canvas, still mapped
  };
  // The scale is the smaller of w / 320 and h / 480, and the leftover is split evenly. At 400 x
  // 480 that is scale 1 with (400 - 320) / 2 = 40 on each side, so window x 140 maps to 100 and x
  // 20 to -20.
  for (const Case& c : cases) {
    SdlScreen screen(text_, &log_, c.w, c.h);
    if (!screen.ok()) GTEST_SKIP() << "no video driver";
    const Point p = screen.windowToContent(c.wx, c.wy);
    EXPECT_NEAR(p.x, c.cx, 0.01) << c.w << "x" << c.h;
    EXPECT_NEAR(p.y, c.cy, 0.01) << c.w << "x" << c.h;
    // Draws a rectangle across the left canvas edge at each window shape. Nothing is read back;
    // the call merely has to get through.
    screen.present({rectCmd({-10, 0, 20, 20}, {1, 0, 0, 1})});
  }
}

}  // namespace
}  // namespace qm
