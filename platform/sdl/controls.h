#pragma once
// The keyboard's and the gamepad's SDL events as the engine's key and button names, and the
// gamepads themselves, opened as they are plugged in.
#include <SDL.h>

#include <map>
#include <string>

namespace qm::sdl {

// The engine's name of a key ("Tab", "Shift+Tab", "KP_7", "back"), or "" for a key the game
// does not use.
std::string keyName(const SDL_Keysym& key);
// Whether holding the key repeats it (the arrows: a dial turns, the ring runs on).
bool keyRepeats(const std::string& name);
// The engine's name of a gamepad button, or "" for one the game does not use.
std::string buttonName(Uint8 button);

// Open gamepads, and the left stick as the d-pad.
class Gamepads {
 public:
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;
  void added(int deviceIndex);
  bool any() const { return !open_.empty(); }
  void removed(SDL_JoystickID id);
  // A stick's move as d-pad presses: fills `pressed`/`released` with the button that the
  // stick's axis now holds or let go ("" for none).
  void stick(SDL_JoystickID id, Uint8 axis, Sint16 value, std::string* pressed,
             std::string* released);

  // A held d-pad direction repeats, as a held arrow key does: after kRepeatDelayMs, every
  // kRepeatEveryMs. `held`/`let go` tell of every button; `due` says whether the one held has a
  // repeat due at `nowMs`, and takes it.
  static constexpr double kRepeatDelayMs = 400, kRepeatEveryMs = 120;
  void held(const std::string& button, double nowMs);
  void letGo(const std::string& button);
  bool due(double nowMs, std::string* button);
  bool holding() const { return !repeating_.empty(); }

 private:
  bool ok_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> open_;
  std::map<std::pair<SDL_JoystickID, Uint8>, int> held_;  // -1, 0, +1 per stick axis
  std::string repeating_;                                 // the d-pad direction held
  double nextRepeat_ = 0;
};

}  // namespace qm::sdl
