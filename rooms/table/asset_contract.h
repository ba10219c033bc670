#pragma once
// Where the room pictures live and how big they are: the one contract the game and the art
// tool both follow. Plain data and string rules only, no engine types.
#include <string>

namespace game::asset_contract {

// A room view (main view, full-size close-up, exit picture) is 384 x 402 content units, hung
// from the middle of its bottom edge at (160, 358): it covers x -32..352, y -44..358.
constexpr float kViewW = 384, kViewH = 402;
constexpr float kViewHangX = 160, kViewHangY = 358;
// A detail close-up is 300 x 300, hung the same way: it covers x 10..310, y 58..358.
constexpr float kDetailW = 300, kDetailH = 300;
// The screen point (sx, sy) lies at picture point (sx + 32, sy + 44) of a room view.
constexpr float kViewOffsetX = kViewW / 2 - kViewHangX;  // 32
constexpr float kViewOffsetY = kViewH - kViewHangY;      // 44

// "assets/doors/door<N>/<file>", letter case as given.
inline std::string roomFile(int room, const std::string& file) {
  return "assets/doors/door" + std::to_string(room) + "/" + file;
}
// The "@2x" name rule and the scales it is drawn at are the port's: engine/port/picture_names.h.

}  // namespace game::asset_contract
