#include "rooms/framework/code_pad.h"

#include "engine/text_layout.h"
#include "game/context.h"
#include "game/globals.h"

namespace game::utility {

namespace {

struct Key {
  const char* file;
  float w, h, x, y;
  // What a digit key appends to the display; empty for Clear and Enter, which act by type alone.
  const char* id;
  const char* type;
};

const Key kKeys[] = {
    {"1.png", 57, 57, 85, 195, "1", "number"},    {"2.png", 57, 57, 136, 195, "2", "number"},
    {"3.png", 57, 57, 185, 195, "3", "number"},   {"4.png", 57, 57, 235, 195, "4", "number"},
    {"5.png", 57, 57, 85, 249, "5", "number"},    {"6.png", 57, 57, 136, 249, "6", "number"},
    {"7.png", 57, 57, 185, 249, "7", "number"},   {"8.png", 57, 57, 235, 249, "8", "number"},
    {"9.png", 57, 57, 132, 301, "9", "number"},   {"0.png", 57, 57, 185, 301, "0", "number"},
    {"clear.png", 81, 35, 115, 355, "", "clear"}, {"enter.png", 81, 35, 207, 355, "", "enter"},
};

// The handlers own this state and the pad owns the handlers, so the links back are weak; strong
// ones would form a cycle that keeps the pad alive for good.
struct PadState {
  std::string answer;
  std::weak_ptr<qm::Group> pad;
  std::weak_ptr<qm::Text> display;
};

// One handler for every key and the background: it claims every phase, so nothing beneath
// the pad sees a touch on it, and acts on the end of a touch by the kind of key.
bool onPadTouch(const std::shared_ptr<PadState>& s, const std::string& type, const std::string& id,
                qm::TouchEvent& e) {
  if (e.phase != qm::TouchPhase::Ended) return true;
  auto pad = s->pad.lock();
  auto display = s->display.lock();
  if (!pad || !display) return true;
  if (type == "number") {
    display->text += id;
  } else if (type == "clear") {
    display->text.clear();
    pad->x = kPadParkedOffset;
  } else if (type == "enter") {
    if (display->text == s->answer) {
      if (auto exit = globals().exitPicture.lock()) exit->visible = true;
      pad->visible = false;
    } else if (!display->text.empty()) {
      display->text.clear();
      engine().narration().say("The display clears; the door stays shut.");
    }
  }
  return true;
}

}  // namespace

qm::GroupPtr getNumPad(const std::string& answer) {
  auto state = std::make_shared<PadState>();
  state->answer = answer;
  auto pad = qm::newGroup();
  pad->name = "numpad";
  pad->x = kPadParkedOffset;
  const Globals& g = globals();
  auto background = engine().picture("assets/numpad/numpad.jpg", 300, 350, g._hW, g._hH);
  background->addTouchHandler([state](qm::TouchEvent& e) { return onPadTouch(state, "", "", e); });
  background->focus.mode = qm::FocusMode::Cover;
  pad->insert(background);
  auto display = qm::newText("", g._hW, g._hH - 123, 33 * qm::textScale(), false, {0, 0, 0, 1});
  display->name = "numpad display";
  // The window painted on the pad is 240 wide; a long entry shrinks to stay inside it.
  display->fitWidth = 224;
  pad->insert(display);
  for (const Key& k : kKeys) {
    auto key = engine().picture(std::string("assets/numpad/") + k.file, k.w, k.h, k.x, k.y);
    key->pressable = true;
    std::string type = k.type, id = k.id;
    // The keyboard's own keys tap the pad's: the digits, Enter, and Backspace for Clear.
    key->focus.shortcut = type == "number" ? id : type == "clear" ? "BackSpace" : "Return";
    // Clear puts the pad away as well: a player who cannot see it go must hear so first.
    key->label = type == "number" ? id : type == "clear" ? "Clear, closes the pad" : "Enter";
    key->addTouchHandler(
        [state, type, id](qm::TouchEvent& e) { return onPadTouch(state, type, id, e); });
    pad->insert(key);
  }
  state->pad = pad;
  state->display = display;
  return pad;
}

std::string padDisplay(const qm::GroupPtr& pad) {
  // Relies on the display being the pad's only text child, as the first one found is returned.
  for (auto& c : pad->children())
    if (c->kind() == qm::Kind::Text) return static_cast<qm::Text&>(*c).text;
  return {};
}

}  // namespace game::utility
