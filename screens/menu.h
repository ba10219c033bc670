#pragma once
namespace game {
// The scene "menu": background, the row of sound, play and more-apps icons, and the button
// that offers part 1 of the series.
void registerMenu();
}  // namespace game
