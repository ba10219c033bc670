/*
 * Turns SDL key, button and stick input into name strings and owns the open controllers. A stick
 * move comes out under the same DPad names as a d-pad button, so either can be passed to held()
 * and letGo(), after which polling due() yields the repeats. Open controllers and remembered stick
 * positions are both keyed by SDL's instance id, which lets an unplug drop them together. The
 * repeat state is shared by all gamepads, so a newer direction replaces the older one.
 */
#include "platform/sdl/controls.h"

namespace qm::sdl {

std::string keyName(const SDL_Keysym& key) {
  const SDL_Keycode k = key.sym;
  if (k >= SDLK_0 && k <= SDLK_9) return std::string(1, static_cast<char>('0' + (k - SDLK_0)));
  // SDL numbers keypad 1 to 9 in a row with 0 after the 9, so KP_0 needs its own case below.
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return "KP_" + std::to_string(k - SDLK_KP_1 + 1);
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return "back";
    case SDLK_TAB:
      return key.mod & KMOD_SHIFT ? "Shift+Tab" : "Tab";
    case SDLK_RETURN:
      return "Return";
    case SDLK_KP_ENTER:
      return "KP_Enter";
    case SDLK_SPACE:
      return "space";
    case SDLK_BACKSPACE:
      return "BackSpace";
    case SDLK_KP_0:
      return "KP_0";
    case SDLK_LEFT:
      return "Left";
    case SDLK_RIGHT:
      return "Right";
    case SDLK_UP:
      return "Up";
    case SDLK_DOWN:
      return "Down";
    default:
      return "";
  }
}

bool keyRepeats(const std::string& name) {
  return name == "Left" || name == "Right" || name == "Up" || name == "Down";
}

std::string buttonName(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return "A";
    case SDL_CONTROLLER_BUTTON_B:
      return "B";
    case SDL_CONTROLLER_BUTTON_X:
      return "X";
    case SDL_CONTROLLER_BUTTON_Y:
      return "Y";
    case SDL_CONTROLLER_BUTTON_BACK:
      return "Back";
    case SDL_CONTROLLER_BUTTON_START:
      return "Start";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return "LeftShoulder";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return "RightShoulder";
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return "DPadUp";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return "DPadDown";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return "DPadLeft";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return "DPadRight";
    default:
      return "";
  }
}

Gamepads::Gamepads() {
  // Without the subsystem (no joystick support on the machine) the game plays on without
  // gamepads. Those plugged in already arrive as "added" events after this.
  ok_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

Gamepads::~Gamepads() {
  for (auto& [id, pad] : open_) SDL_GameControllerClose(pad);
  // SDL counts subsystem starts, so only a successful one is paired with a quit, after the
  // controllers are closed.
  if (ok_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::added(int deviceIndex) {
  if (!ok_ || !SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) return;
  // The device index serves only for opening; removal and axis events carry the instance id.
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  // Opening an open controller again only raises SDL's reference count, so this close gives back
  // the extra reference and the stored pointer stays valid.
  if (open_.count(id)) {
    SDL_GameControllerClose(pad);
    return;
  }
  open_[id] = pad;
}

void Gamepads::removed(SDL_JoystickID id) {
  auto it = open_.find(id);
  if (it == open_.end()) return;
  SDL_GameControllerClose(it->second);
  open_.erase(it);
  for (auto h = held_.begin(); h != held_.end();)
    h = h->first.first == id ? held_.erase(h) : std::next(h);
}

void Gamepads::stick(SDL_JoystickID id, Uint8 axis, Sint16 value, std::string* pressed,
                     std::string* released) {
  pressed->clear();
  released->clear();
  if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
  // Pressed past half way, let go below a quarter, so a stick resting near the line never
  // flickers.
  constexpr int kPress = 16384, kRelease = 8192;
  // An axis not seen before starts at 0, centred.
  int& was = held_[{id, axis}];
  // Between the two limits the old state stands: from rest, 10000 stays 0, but after 17000 it
  // stays 1 until the value drops below 8192.
  int now = value >= kPress                           ? 1
            : value <= -kPress                        ? -1
            : (value > -kRelease && value < kRelease) ? 0
                                                      : was;
  if (now == was) return;
  const bool x = axis == SDL_CONTROLLER_AXIS_LEFTX;
  auto name = [x](int dir) {
    return x ? (dir < 0 ? "DPadLeft" : "DPadRight") : (dir < 0 ? "DPadUp" : "DPadDown");
  };
  // A flick from 20000 to -20000 in one event fills both: DPadRight released, DPadLeft pressed.
  if (was != 0) *released = name(was);
  if (now != 0) *pressed = name(now);
  was = now;
}

void Gamepads::held(const std::string& button, double nowMs) {
  if (button.rfind("DPad", 0) != 0) return;
  repeating_ = button;
  nextRepeat_ = nowMs + kRepeatDelayMs;
}

void Gamepads::letGo(const std::string& button) {
  // Letting go of an older direction leaves the newer one repeating.
  if (button == repeating_) repeating_.clear();
}

bool Gamepads::due(double nowMs, std::string* button) {
  if (repeating_.empty() || nowMs < nextRepeat_) return false;
  // Counted from now, not from the missed time, so a late poll gives one repeat and no burst: due
  // at 1400 but polled at 1700, the next comes at 1820.
  nextRepeat_ = nowMs + kRepeatEveryMs;
  *button = repeating_;
  return true;
}

}  // namespace qm::sdl
