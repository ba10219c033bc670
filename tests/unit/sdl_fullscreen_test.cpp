// Fullscreen on a bare X server, as a kiosk or a session without a window manager has it:
// the game's window loop takes F11 (and F11 again), and the X server itself is asked where
// the window stands and what the screen shows. Nobody there acts on a fullscreen request, so
// the game must cover the display by hand, draw its frame for the whole screen, come back to
// the window it was, and keep only that window's size in window.txt.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "bare_x_server.h"
#include "platform/file_storage.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/window_loop.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// No whole scale of the 320x480 canvas fills this screen: a window left at a scaled size
// or a frame drawn for one shows.
constexpr int kScreenW = 1280, kScreenH = 1024;
// Where the window was last, as window.txt holds it.
const WindowPlacement kWindowed{100, 40, 640, 960};
// What the scene fills the canvas with; the margins around it stay black.
constexpr Color kFill{0.2f, 0.6f, 0.9f, 1};

bool operator==(const WindowPlacement& a, const WindowPlacement& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
std::string text(const WindowPlacement& p) {
  return std::to_string(p.w) + "x" + std::to_string(p.h) + " at " + std::to_string(p.x) + "," +
         std::to_string(p.y);
}

class BareXFullscreen : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!server_.installed()) GTEST_SKIP() << server_.why();
    ASSERT_FALSE(server_.display().empty()) << server_.why();
    // The suite's other tests run SDL on its dummy driver; this one needs the real one.
    stopVideo();
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    driverWas_ = driver ? std::optional<std::string>(driver) : std::nullopt;
    switched_ = true;
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("DISPLAY", server_.display().c_str(), 1);
    docs_ = fs::temp_directory_path() / ("qm_bare_x_" + std::to_string(getpid()));
    fs::remove_all(docs_);
  }
  void TearDown() override {
    if (!switched_) return;
    stopVideo();
    if (driverWas_)
      setenv("SDL_VIDEODRIVER", driverWas_->c_str(), 1);
    else
      unsetenv("SDL_VIDEODRIVER");
    fs::remove_all(docs_);
  }
  // Every window opened so far started SDL's video once more.
  static void stopVideo() {
    for (int i = 0; i < 1000 && SDL_WasInit(SDL_INIT_VIDEO); ++i) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // The canvas, scaled uniformly and centred in `area`, is what the screen shows there: its
  // colour at the canvas's four corners and black in the margins beside it.
  bool canvasFills(const WindowPlacement& area) {
    const float scale = std::min(area.w / kCanvas.w, area.h / kCanvas.h);
    const int w = int(kCanvas.w * scale), h = int(kCanvas.h * scale);
    const int left = area.x + (area.w - w) / 2, top = area.y + (area.h - h) / 2;
    const int right = left + w - 1, bottom = top + h - 1;
    constexpr Color kBlack{0, 0, 0, 1};
    const int inset = 3;
    return server_.shows(left + inset, top + inset, kFill) &&
           server_.shows(right - inset, top + inset, kFill) &&
           server_.shows(left + inset, bottom - inset, kFill) &&
           server_.shows(right - inset, bottom - inset, kFill) &&
           (left - area.x <= inset || server_.shows(left - inset, top + h / 2, kBlack)) &&
           (area.x + area.w - 1 - right <= inset ||
            server_.shows(right + inset, top + h / 2, kBlack));
  }

  // Runs the loop's frames until `done` holds, for at most five seconds (a few frames do).
  static bool until(FrameLoop& loop, const std::function<bool()>& done) {
    const Uint64 end = SDL_GetTicks64() + 5000;
    for (;;) {
      loop.step();
      if (done()) return true;
      if (SDL_GetTicks64() > end) return false;
      SDL_Delay(5);
    }
  }

  static void pressF11() {
    SDL_Event ev{};
    ev.type = SDL_KEYDOWN;
    ev.key.keysym.sym = SDLK_F11;
    ev.key.keysym.scancode = SDL_SCANCODE_F11;
    SDL_PushEvent(&ev);
    ev.type = SDL_KEYUP;
    SDL_PushEvent(&ev);
  }

  // Opens the window where window.txt says, presses F11 (and F11 again unless the game is to
  // end fullscreen) and ends the game; after each step the server shows what it must.
  void playF11(bool endFullscreen) {
    const WindowPlacement screen{0, 0, kScreenW, kScreenH};
    FileStorage storage(docs_.string());
    ASSERT_TRUE(storage.write("window.txt", formatPlacement(kWindowed)));
    {
      SdlScreen sdlScreen(text_, nullptr, 320, 480);
      ASSERT_TRUE(sdlScreen.ok()) << SDL_GetError();
      Platform platform;
      Engine engine(platform);
      struct Plain : Scene {};
      engine.scenes().add("s", [] { return std::make_unique<Plain>(); });
      engine.scenes().gotoScene("s");
      engine.frame(0);
      engine.scenes().current()->view().insert(
          newRect(kCanvas.w / 2, kCanvas.h / 2, kCanvas.w, kCanvas.h, kFill));
      WindowOptions opt;
      opt.storage = &storage;
      FrameLoop loop(engine, sdlScreen, opt);
      ASSERT_TRUE(loop.ok());
      SDL_Window* w = sdlScreen.window();
      const auto standsAs = [&](const WindowPlacement& p) {
        const auto there = [&] { return server_.onScreen(w) == p && canvasFills(p); };
        if (!until(loop, there)) return false;
        // The game goes on: what the server told it of the change reaches its loop too.
        server_.deliverEvents(w);
        loop.step();
        return there();
      };
      const auto why = [&](const WindowPlacement& p) {
        const WindowPlacement at = server_.onScreen(w);
        return "it stands " + text(at) + (at == p ? ", but the picture is not drawn for it" : "");
      };

      ASSERT_TRUE(standsAs(kWindowed)) << "opened as window.txt has it, " << why(kWindowed);
      pressF11();
      ASSERT_TRUE(standsAs(screen)) << "fullscreen, " << why(screen);
      if (!endFullscreen) {
        pressF11();
        ASSERT_TRUE(standsAs(kWindowed)) << "back from fullscreen, " << why(kWindowed);
      }
    }
    // The loop has ended and kept the window for the next start.
    EXPECT_EQ(storage.read("window.txt", kSmallFileBytes).value_or(""), formatPlacement(kWindowed));
  }

  BareXServer server_{std::to_string(kScreenW) + "x" + std::to_string(kScreenH) + "x24"};
  std::optional<std::string> driverWas_;
  bool switched_ = false;
  fs::path docs_;
  SdlTextMetrics text_;
};

// F11 covers the whole screen with the game's picture; F11 again brings the window back where
// and as big as it was, and window.txt keeps that.
TEST_F(BareXFullscreen, F11CoversTheScreenAndF11AgainGivesTheWindowBack) {
  playF11(false);
}

// A game ended while fullscreen keeps the window it was in, never the screen's size.
TEST_F(BareXFullscreen, EndedWhileFullscreenItKeepsTheWindowsSize) {
  playF11(true);
}

}  // namespace
}  // namespace qm
