#pragma once
namespace game {
// The scene "options": Sound (the menu's toggle), Large text, Colour cues and Reduce motion,
// each a switch saved at once, and the way to "controls", the page of keys and gamepad
// buttons. The back icon and the back key lead from options to the menu and from controls
// back to options.
void registerOptions();
}  // namespace game
