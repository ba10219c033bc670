// Opaque pictures at full opacity are copied without blending. That must never change a
// pixel: every screenshot is compared with the one drawn with every picture blended.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/game_host.h"
#include "every_scene.h"
#include "game/globals.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_internal.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// Renders one draw list twice, first with every opaque picture blended and then with opaque
// pictures copied, and requires the two images to match byte for byte. The choice is a global
// switch, so both renders must run one after the other from the same list, and the switch must end
// up off for whatever runs next. One test uses a list built from generated pictures, another
// checks the blend mode picked for single textures, and the last goes through the game's screens.
// Lines logged in the fixture are collected so that a test can require there were none.
struct QuietLog : Log {
  std::vector<std::string> lines;
  void line(const std::string& t) override { lines.push_back(t); }
};

// A picture with detail everywhere, so any difference in filtering would show.
SDL_Surface* pattern(int w, int h, bool holes) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Rows are found by pitch, not by w * 4, because a surface may pad its rows.
      auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = Uint8(x * 255 / w);
      // The cast keeps the low eight bits, so neighbouring pixels jump: x = 100, y = 3 gives 103 *
      // 7 = 721, stored as 209.
      p[1] = Uint8((x ^ y) * 7);
      p[2] = Uint8(y * 255 / h);
      const int dx = x - w / 2, dy = y - h / 2;
      // With holes, a disc of radius w / 3 gets partial alpha and everything outside it stays 255.
      // For w = 64 the disc spans x = 11 to 53, with alpha from 33 to 159.
      p[3] = holes && dx * dx + dy * dy < w * w / 9 ? Uint8((x * 3) & 255) : 255;
    }
  // The caller owns the surface and must free it.
  return s;
}

// Both ways at once: blended, then with the opaque fast path.
struct Pair {
  PixelImage blended, fast;
};
Pair drawBothWays(const DrawList& list, float scale, SdlTextMetrics& text) {
  blendOpaquePictures(true);
  Pair p;
  p.blended = renderOffscreen(list, scale, text);
  blendOpaquePictures(false);
  p.fast = renderOffscreen(list, scale, text);
  return p;
}

// The first differing pixel, as "x,y", or empty when the two are the same.
std::string firstDifference(const PixelImage& a, const PixelImage& b) {
  // Must come before the loop, which indexes both buffers by the size of the first.
  if (a.width != b.width || a.height != b.height) return "different sizes";
  for (size_t i = 0; i < a.rgba.size(); ++i)
    if (a.rgba[i] != b.rgba[i]) {
      // Four bytes make a pixel, so in an image 320 wide byte 5126 is pixel 1281, reported as
      // "1,4". A difference in alpha alone counts too.
      const size_t px = i / 4;
      return std::to_string(px % size_t(a.width)) + "," + std::to_string(px / size_t(a.width));
    }
  return "";
}

class OpaquePictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The final 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  void SetUp() override {
    fs::create_directories(root_ / "assets");
    SDL_Surface* photo = pattern(200, 300, false);
    ASSERT_EQ(IMG_SaveJPG(photo, (root_ / "assets/photo.jpg").c_str(), 90), 0);
    // Saved from the same surface, which has an alpha channel though every alpha is 255.
    ASSERT_EQ(IMG_SavePNG(photo, (root_ / "assets/flat.png").c_str()), 0);
    SDL_FreeSurface(photo);
    SDL_Surface* cut = pattern(64, 64, true);
    ASSERT_EQ(IMG_SavePNG(cut, (root_ / "assets/cutout.png").c_str()), 0);
    SDL_FreeSurface(cut);
  }
  void TearDown() override {
    // The switch outlives the fixture, so it is put back here even when a test stops early.
    blendOpaquePictures(false);
    fs::remove_all(root_);
  }

  DrawCmd picture(const std::string& file, Box b) {
    DrawCmd d;
    d.type = DrawCmd::Picture;
    d.picture = lib_.acquire("assets/" + file);
    d.box = b;
    // Rotation turns about the box's centre: {10, 10, 100, 150} gives the pivot {60, 85}.
    d.pivot = {b.x + b.w / 2, b.y + b.h / 2};
    return d;
  }

  fs::path root_ = fs::temp_directory_path() / ("qm_opaque_test_" + std::to_string(getpid()));
  QuietLog log_;
  SdlTextMetrics text_{&log_};
  // Declared after root_ and log_ because members are built in that order and this one uses both.
  SdlPictureLibrary lib_{root_.string(), &log_};
};

TEST_F(OpaquePictures, CopyingWithoutBlendingChangesNoPixel) {
  DrawList list;
  // A busy backdrop, so anything that shows through a picture would be seen.
  for (int i = 0; i < 12; ++i) {
    DrawCmd d;
    d.type = DrawCmd::Polygon;
    d.color = {0.1f * (i % 10), 0.9f - 0.07f * i, 0.5f, 1};
    const float x = float(i * 27), y = float((i * 53) % 400);
    d.triangles = {{x, y}, {x + 90, y + 10}, {x + 20, y + 120}};
    list.push_back(d);
  }
  // Overhanging the canvas on every side, as backgrounds do, and allowed into the margins.
  DrawCmd back = picture("photo.jpg", {-32, -44, 384, 568});
  back.bleed = true;
  list.push_back(back);
  list.push_back(picture("flat.png", {10, 10, 100, 150}));
  list.push_back(picture("photo.jpg", {200.3f, 20.7f, 77.1f, 91.9f}));  // off the pixel grid
  list.push_back(picture("photo.jpg", {150, 200, 200, 300}));           // runs off the edge
  DrawCmd dark = picture("flat.png", {20, 200, 60, 90});
  dark.shade = 0.6f;  // a pressed button
  list.push_back(dark);
  DrawCmd lit = picture("photo.jpg", {90, 200, 60, 90});
  lit.exposure = 1.2f;
  list.push_back(lit);
  DrawCmd faded = picture("photo.jpg", {160, 200, 60, 90});
  faded.alpha = 0.5f;
  list.push_back(faded);
  DrawCmd turned = picture("photo.jpg", {30, 320, 80, 60});
  turned.rotation = 33;
  list.push_back(turned);
  DrawCmd quarter = picture("flat.png", {130, 320, 80, 60});
  quarter.rotation = 90;
  list.push_back(quarter);
  DrawCmd added = picture("photo.jpg", {230, 320, 60, 60});
  added.additive = true;
  list.push_back(added);
  list.push_back(picture("cutout.png", {240, 400, 64, 64}));
  DrawCmd clip;
  clip.type = DrawCmd::ClipPush;
  // Smaller than the next picture on all four sides, so each of its edges is cut by the clip.
  clip.box = {40, 400, 50, 40};
  list.push_back(clip);
  list.push_back(picture("photo.jpg", {20, 380, 120, 90}));
  DrawCmd pop;
  pop.type = DrawCmd::ClipPop;
  list.push_back(pop);

  // The fractional scales put box edges between pixels, where rounding could differ between the
  // two paths.
  for (float scale : {1.f, 1.5f, 2.f, 2.5f, 3.f}) {
    const Pair p = drawBothWays(list, scale, text_);
    // Two empty images would compare equal, so an empty render has to fail here.
    ASSERT_GT(p.fast.width, 0);
    EXPECT_EQ(firstDifference(p.blended, p.fast), "") << "scale " << scale;
  }
  // front() is evaluated only when the check fails, so an empty list is never read.
  EXPECT_TRUE(log_.lines.empty()) << log_.lines.front();
}

// The fast path is taken exactly where it gives the same picture.
TEST_F(OpaquePictures, OnlyOpaqueUnrotatedFullOpacityPicturesGoUnblended) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(r, nullptr);
  auto photo = lib_.acquire("assets/photo.jpg"), flat = lib_.acquire("assets/flat.png"),
       cut = lib_.acquire("assets/cutout.png");
  SDL_Texture* jpg = sdl::pictureTexture(photo.get(), r, 2);
  SDL_Texture* png = sdl::pictureTexture(flat.get(), r, 2);
  SDL_Texture* holes = sdl::pictureTexture(cut.get(), r, 2);
  // The rows after the plain ones differ from them in one respect each, with 254 and half a degree
  // sitting just past the limits.
  struct Case {
    SDL_Texture* tex;
    bool additive;
    Uint8 alpha;
    float rotation;
    SDL_BlendMode want;
    const char* what;
  } cases[] = {
      {jpg, false, 255, 0, SDL_BLENDMODE_NONE, "opaque JPEG"},
      {png, false, 255, 0, SDL_BLENDMODE_NONE, "PNG whose pixels are all opaque"},
      {jpg, false, 255, 360, SDL_BLENDMODE_NONE, "a whole turn"},
      {jpg, false, 254, 0, SDL_BLENDMODE_BLEND, "not quite full opacity"},
      {jpg, false, 255, 90, SDL_BLENDMODE_BLEND, "rotated"},
      {jpg, false, 255, 0.5f, SDL_BLENDMODE_BLEND, "slightly rotated"},
      {jpg, true, 255, 0, SDL_BLENDMODE_ADD, "additive"},
      {holes, false, 255, 0, SDL_BLENDMODE_BLEND, "PNG with transparent pixels"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sdl::pictureBlendMode(c.tex, c.additive, c.alpha, c.rotation), c.want) << c.what;
  photo.reset();
  flat.reset();
  cut.reset();
  sdl::destroyRenderer(r);
  // Freed after the renderer, which draws into this surface.
  SDL_FreeSurface(target);
}

#ifdef QM_BUILD_DIR
// The game's own screens, every room included, at the window's usual scales.
TEST(OpaquePicturesInTheGame, EveryScreenLooksTheSameUnblended) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const fs::path docs = fs::temp_directory_path() / ("qm_opaque_game_" + std::to_string(getpid()));
  fs::remove_all(docs);
  game::HostOptions o;
  o.documentsDir = docs.string();
  o.assetRoot = QM_BUILD_DIR;
  o.adsFill = false;
  o.quiet = true;
  {
    // The inner block ends the host before its documents directory is removed.
    game::GameHost host(o);
    Engine& e = host.engine();
    auto* text = dynamic_cast<SdlTextMetrics*>(host.platform().text);
    ASSERT_NE(text, nullptr);
    for (const std::string& name : every_scene::screensThenRooms({"menu", "levels"})) {
      if (!every_scene::open(e, name)) continue;
      // Alerts present after the first frame are dismissed, and the second frame runs without them
      // before the list is drawn.
      e.frame(0);
      while (e.alerts().count()) e.alerts().dismissTop();
      e.frame(0);
      for (float scale : {2.f, 2.5f}) {
        // No frame runs between the two renders, so animation cannot cause a difference.
        const Pair p = drawBothWays(e.drawList(), scale, *text);
        ASSERT_GT(p.fast.width, 0);
        EXPECT_EQ(firstDifference(p.blended, p.fast), "") << name << " at scale " << scale;
      }
    }
  }
  blendOpaquePictures(false);
  fs::remove_all(docs);
}
#endif

}  // namespace
}  // namespace qm
