#pragma once
// The options screen's switches, each a member of settings.json that the first run does not
// write: off until the player turns it on, except Reduce motion, which follows the system's
// wish (the browser's prefers-reduced-motion) until the player chooses, and Read aloud,
// which is on while the system's screen reader runs until the player chooses.
namespace game::options {

constexpr const char* kLargeText = "largeText";
constexpr const char* kColourCues = "colourCues";
constexpr const char* kReduceMotion = "reduceMotion";
constexpr const char* kReadAloud = "readAloud";
// How much larger texts are drawn with Large text on.
constexpr float kLargeTextScale = 1.5f;

bool largeText();
bool colourCues();
bool reduceMotion();
bool readAloud();
// Sets a switch, saves the settings and puts it into effect.
void set(const char* key, bool on);
// Puts the switches as the settings hold them into effect (start-up, after a change).
void apply();
// The duration of a tween that only moves something: none with Reduce motion on, so it
// reaches its end at the next frame (its completion still runs, in its order).
double motionMs(double ms);

}  // namespace game::options
