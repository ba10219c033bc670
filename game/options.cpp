/*
 * Answers each switch from the settings at every call, with a fallback while the player has not
 * chosen; text scale and narration are instead pushed out by apply.
 */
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

bool readAloud() {
  // Tests that a choice exists, not that it is true, so a stored false still silences a running
  // screen reader.
  if (auto chosen = gamesettings().option(kReadAloud)) return *chosen;
  // Asked once: a screen reader started later is the player's to follow with the switch.
  static const bool screenReader = platform().speech && platform().speech->screenReaderRunning();
  return screenReader;
}

void set(const char* key, bool on) {
  GameSettings& s = gamesettings();
  s.setOption(key, on);
  s.save();
  // Must follow setOption, because apply reads the switches back from the settings.
  apply();
}

void apply() {
  qm::setTextScale(largeText() ? kLargeTextScale : 1);
  engine().narration().setOn(readAloud());
}

double motionMs(double ms) {
  return reduceMotion() ? 0 : ms;
}

}  // namespace game::options
