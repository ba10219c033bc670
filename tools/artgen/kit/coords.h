#pragma once
// Room pictures and the screen: the mapping between them, rectangles, and the context guards.
//
// ROOM PICTURES AND THE SCREEN
// A room view is a kRoomW x kRoomH (384 x 402) picture. The game centres it on the
// 320-wide screen with its bottom edge at screen y 358, so its top is at screen y -44:
//
//     picture x = screen x + 32        (roomX)
//     picture y = screen y + 44        (roomY)
//
// Only picture x 32..352 is on screen (the 32-unit margins show on wider displays), and
// picture y 0..44 sits above the top of the screen. Hotspots in the room code are screen
// rectangles, so place every clue through roomX/roomY/roomRect, or call
// ScreenCoords guard(cr) and draw in screen units directly.
#include <cairo.h>

namespace art::kit {

// ---------------------------------------------------------------- room <-> screen mapping
constexpr double kRoomW = 384, kRoomH = 402;
constexpr double kScreenW = 320, kScreenH = 480;
constexpr double kRoomOffsetX = 32, kRoomOffsetY = 44;
// The visible part of a room picture, in picture units.
constexpr double kRoomVisibleLeft = 32, kRoomVisibleRight = 352, kRoomVisibleTop = 44;

constexpr double roomX(double screenX) {
  return screenX + kRoomOffsetX;
}
constexpr double roomY(double screenY) {
  return screenY + kRoomOffsetY;
}
constexpr double screenX(double roomX) {
  return roomX - kRoomOffsetX;
}
constexpr double screenY(double roomY) {
  return roomY - kRoomOffsetY;
}

struct Rect {
  double x, y, w, h;
  double cx() const { return x + w / 2; }
  double cy() const { return y + h / 2; }
  double right() const { return x + w; }
  double bottom() const { return y + h; }
};
// A screen rectangle (as hotspots are written) in room picture units.
constexpr Rect roomRect(double sx, double sy, double w, double h) {
  return Rect{roomX(sx), roomY(sy), w, h};
}

// While alive, the context draws in screen units (for a room picture): (0,0) is the screen's
// top-left corner. Restores the previous transform when it goes.
class ScreenCoords {
 public:
  explicit ScreenCoords(cairo_t* cr);
  ~ScreenCoords();
  ScreenCoords(const ScreenCoords&) = delete;
  ScreenCoords& operator=(const ScreenCoords&) = delete;

 private:
  cairo_t* cr_;
};

// Saves the context on construction and restores it on destruction.
class Saved {
 public:
  explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
  ~Saved() { cairo_restore(cr_); }
  Saved(const Saved&) = delete;
  Saved& operator=(const Saved&) = delete;

 private:
  cairo_t* cr_;
};

}  // namespace art::kit
