#pragma once
// The pieces every panel room's row is made of: the shared screen in its two sizes and the
// kinds of panel items, so that a row names only what is its own.
#include <vector>

#include "rooms/table/room_entry.h"

namespace game::panel_rows {

constexpr const char* kScreen = "assets/screen.png";

// The low screen, 320 x 187 centred at (160, 170), with OK at (160, okY).
inline PanelPayload lowScreen(float okY, PanelOk ok, const char* screen = kScreen) {
  PanelPayload p;
  p.screen = screen;
  p.w = 320;
  p.h = 187;
  p.x = 160;
  p.y = 170;
  p.okX = 160;
  p.okY = okY;
  p.ok = ok;
  return p;
}

// The tall screen, 320 x 225 centred at (160, y), with OK at (160, okY).
inline PanelPayload tallScreen(float y, float okY, PanelOk ok) {
  PanelPayload p = lowScreen(okY, ok);
  p.h = 225;
  p.y = y;
  return p;
}

// A number or word that a tap selects and deselects; `selected` is its answer.
inline PanelItem toggle(const char* text, float x, float y, bool selected) {
  PanelItem it;
  it.kind = PanelItemKind::Toggle;
  it.text = text;
  it.x = x;
  it.y = y;
  it.fontSize = 23;
  it.answer = selected ? 1 : 0;
  return it;
}

// The cycling items, drawn additively onto the screen; `answer` is the right position from 1.
inline PanelItem cycling(PanelItemKind kind, float x, float y, int answer) {
  PanelItem it;
  it.kind = kind;
  it.x = x;
  it.y = y;
  it.additive = true;
  it.answer = answer;
  return it;
}
inline PanelItem words(float x, float y, float size, std::vector<const char*> list, int answer) {
  PanelItem it = cycling(PanelItemKind::CycleText, x, y, answer);
  it.fontSize = size;
  it.texts = std::move(list);
  return it;
}
inline PanelItem colours(float x, float y, int answer) {
  PanelItem it = cycling(PanelItemKind::CycleColour, x, y, answer);
  // Black first: added onto the screen it shows as an empty outlined square.
  it.colours = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.55f, 0.27f, 0.07f}};
  // The signs of room 21's lamps for red, green and blue; brown, which red and green can be
  // taken for, has one of its own.
  it.cues = {ColourCue::None, ColourCue::Triangle, ColourCue::Circle, ColourCue::Diamond,
             ColourCue::Cross};
  return it;
}
inline PanelItem shapes(float x, float y, int answer) {
  return cycling(PanelItemKind::CycleShape, x, y, answer);
}
inline PanelItem pictures(float x, float y, std::vector<const char*> files, int answer) {
  PanelItem it = cycling(PanelItemKind::CyclePicture, x, y, answer);
  it.pictures = std::move(files);
  return it;
}

}  // namespace game::panel_rows
