#pragma once
// The start-up sequence, run once when the game starts.
#include <string>

namespace game {

struct StartOptions {
  // Opens this scene instead of the menu (a level designer's shortcut): "level7" also sets
  // levelInPlay to 7.
  std::string firstScene;
};

void startGame(const StartOptions& options);
// The app-level back key listener (Android only); -1 when not registered.
int appKeyListener();

}  // namespace game
