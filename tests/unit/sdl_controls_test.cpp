// The keyboard's and gamepad's SDL events as the engine's names: every name made here is one
// the engine knows, and the stick acts as the d-pad without flicker.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/focus.h"
#include "platform/sdl/controls.h"

namespace qm::sdl {
namespace {

TEST(SdlControls, KeysBecomeTheEngineNames) {
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    const char* name;
  } cases[] = {
      {SDLK_TAB, KMOD_NONE, "Tab"},
      {SDLK_TAB, KMOD_LSHIFT, "Shift+Tab"},
      {SDLK_RETURN, KMOD_NONE, "Return"},
      {SDLK_KP_ENTER, KMOD_NONE, "KP_Enter"},
      {SDLK_SPACE, KMOD_NONE, "space"},
      {SDLK_BACKSPACE, KMOD_NONE, "BackSpace"},
      {SDLK_ESCAPE, KMOD_NONE, "back"},
      {SDLK_AC_BACK, KMOD_NONE, "back"},
      {SDLK_LEFT, KMOD_NONE, "Left"},
      {SDLK_DOWN, KMOD_NONE, "Down"},
      {SDLK_0, KMOD_NONE, "0"},
      {SDLK_7, KMOD_NONE, "7"},
      {SDLK_KP_0, KMOD_NONE, "KP_0"},
      {SDLK_KP_9, KMOD_NONE, "KP_9"},
      {SDLK_a, KMOD_NONE, ""},
      {SDLK_F1, KMOD_NONE, ""},
  };
  const auto& known = knownKeyNames();
  for (const Case& c : cases) {
    SDL_Keysym k{};
    k.sym = c.sym;
    k.mod = c.mod;
    EXPECT_EQ(keyName(k), c.name) << c.name;
    if (*c.name) {
      EXPECT_NE(std::find(known.begin(), known.end(), c.name), known.end()) << c.name;
    }
  }
}

TEST(SdlControls, EveryGamepadButtonHasAnEngineName) {
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
    std::string name = buttonName(static_cast<Uint8>(b));
    if (!name.empty()) {
      EXPECT_NE(keyForButton(name), nullptr) << name;
    }
  }
  EXPECT_EQ(buttonName(SDL_CONTROLLER_BUTTON_A), "A");
  EXPECT_EQ(buttonName(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), "RightShoulder");
}

TEST(SdlControls, TheLeftStickPressesTheDPadPastHalfWayAndLetsGoNearTheMiddle) {
  Gamepads pads;
  struct Step {
    Uint8 axis;
    Sint16 value;
    const char* pressed;
    const char* released;
  } steps[] = {
      {SDL_CONTROLLER_AXIS_LEFTX, 10000, "", ""},  // not yet half way
      {SDL_CONTROLLER_AXIS_LEFTX, 20000, "DPadRight", ""},
      {SDL_CONTROLLER_AXIS_LEFTX, 12000, "", ""},  // between the two lines: still held
      {SDL_CONTROLLER_AXIS_LEFTX, -30000, "DPadLeft", "DPadRight"},
      {SDL_CONTROLLER_AXIS_LEFTX, 0, "", "DPadLeft"},
      {SDL_CONTROLLER_AXIS_LEFTY, -20000, "DPadUp", ""},
      {SDL_CONTROLLER_AXIS_RIGHTX, 32000, "", ""},  // the right stick means nothing
  };
  for (const Step& s : steps) {
    std::string pressed, released;
    pads.stick(1, s.axis, s.value, &pressed, &released);
    EXPECT_EQ(pressed, s.pressed) << s.value;
    EXPECT_EQ(released, s.released) << s.value;
  }
}

TEST(SdlControls, AHeldDPadRepeatsAsAHeldArrowKeyDoesAndNothingElseDoes) {
  Gamepads pads;
  std::string b;
  pads.held("A", 0);
  EXPECT_FALSE(pads.holding());
  pads.held("DPadRight", 1000);
  EXPECT_TRUE(pads.holding());
  EXPECT_FALSE(pads.due(1000 + Gamepads::kRepeatDelayMs - 1, &b));
  ASSERT_TRUE(pads.due(1000 + Gamepads::kRepeatDelayMs, &b));
  EXPECT_EQ(b, "DPadRight");
  EXPECT_FALSE(pads.due(1000 + Gamepads::kRepeatDelayMs + 1, &b));
  // A long gap (a frame that came late) gives one repeat, not a burst.
  EXPECT_TRUE(pads.due(5000, &b));
  EXPECT_FALSE(pads.due(5000, &b));
  pads.letGo("DPadLeft");  // another direction's release changes nothing
  EXPECT_TRUE(pads.holding());
  pads.letGo("DPadRight");
  EXPECT_FALSE(pads.holding());
  EXPECT_FALSE(pads.due(9000, &b));
}

}  // namespace
}  // namespace qm::sdl
