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
// Whether the game can start in this scene: menu, levels, postgameselfpromo or a room of the
// table. dummyscene cannot: it only reopens the room that asked for a reload.
bool startableScene(const std::string& name);
// The app-level back key listener (Android only); -1 when not registered.
int appKeyListener();

}  // namespace game
