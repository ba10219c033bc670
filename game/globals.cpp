/*
 * Keeps one Globals instance; resetting assigns into it, so references stay valid.
 */
#include "game/globals.h"

namespace game {

static Globals g_globals;

Globals& globals() {
  return g_globals;
}
void resetGlobals() {
  g_globals = Globals{};
}

}  // namespace game
