#pragma once
namespace game {
// The scene "postgameselfpromo": three other games of the studio offered for free.
void registerPostGameSelfPromo();
}  // namespace game
