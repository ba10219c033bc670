#include "game/options.h"

#include "engine/text_layout.h"
#include "game/context.h"
#include "game/gamesettings.h"

namespace game::options {

bool largeText() {
  return gamesettings().option(kLargeText).value_or(false);
}

bool colourCues() {
  return gamesettings().option(kColourCues).value_or(false);
}

bool reduceMotion() {
  return gamesettings().option(kReduceMotion).value_or(platform().device.reducesMotion);
}

void set(const char* key, bool on) {
  GameSettings& s = gamesettings();
  s.setOption(key, on);
  s.save();
  apply();
}

void apply() {
  qm::setTextScale(largeText() ? kLargeTextScale : 1);
}

double motionMs(double ms) {
  return reduceMotion() ? 0 : ms;
}

}  // namespace game::options
