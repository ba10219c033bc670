#include "screens/options.h"

#include <functional>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/text_layout.h"
#include "game/context.h"
#include "game/gamesettings.h"
#include "game/options.h"
#include "screens/artassets.h"
#include "screens/back_key.h"

namespace game {

namespace {
constexpr float kBackIconX = 50, kBackIconY = 50, kTitleY = 50, kTitleSize = 22, kTitleLeft = 92;
// Six rows clear of the banner along the bottom 30 units.
constexpr float kRowW = 280, kRowH = 46, kFirstRowY = 120, kRowStep = 54;
constexpr float kLabelSize = 15, kStateSize = 13, kStateW = 64, kStateH = 30;
// The controls page: a column of keys and one of what they do.
constexpr float kKeysLeft = 22, kKeysW = 104, kDoesLeft = 134, kDoesW = 170;
constexpr float kControlsTop = 96, kControlsSize = 12, kRowGap = 4;
constexpr float kPageButtonY = 418;

const qm::Color kFace{0.11f, 0.25f, 0.26f, 0.96f};
const qm::Color kRim{0.78f, 0.63f, 0.33f, 1};
const qm::Color kInk{0.98f, 0.95f, 0.86f, 1};
const qm::Color kTitleInk{1, 0.88f, 0.56f, 1};
const qm::Color kOnFace{0.20f, 0.40f, 0.19f, 1}, kOffFace{0.25f, 0.23f, 0.26f, 1};
const qm::Color kPanel{0.06f, 0.05f, 0.08f, 0.78f};

float scaled(float size) {
  return size * qm::textScale();
}

// A wide button: a framed face that takes the tap, its label and, for a switch, the state
// ("On" or "Off") in a small pill on the right.
qm::GroupPtr button(const std::string& name, const std::string& label, float y,
                    std::optional<bool> state, std::function<void()> onTap) {
  auto g = qm::newGroup();
  g->name = name;
  g->pressable = true;
  auto face = qm::newRoundedRect(160, y, kRowW, kRowH, 12, kFace);
  face->stroke = kRim;
  face->strokeWidth = 2;
  face->name = name;
  face->label = state ? label + (*state ? ": on" : ": off") : label;
  face->addTouchHandler([onTap = std::move(onTap)](qm::TouchEvent& e) {
    if (e.phase == qm::TouchPhase::Ended) onTap();
    return true;
  });
  g->insert(face);
  const float labelX = state ? 160 - kStateW / 2 - 6 : 160;
  auto text = qm::newText(label, labelX, y, scaled(kLabelSize), true, kInk);
  text->fitWidth = kRowW - 24 - (state ? kStateW + 12 : 0);
  g->insert(text);
  if (state) {
    const float x = 160 + kRowW / 2 - 12 - kStateW / 2;
    auto pill =
        qm::newRoundedRect(x, y, kStateW, kStateH, kStateH / 2, *state ? kOnFace : kOffFace);
    pill->stroke = kRim;
    pill->strokeWidth = 1;
    g->insert(pill);
    g->insert(qm::newText(*state ? "On" : "Off", x, y, scaled(kStateSize), true, kInk));
  }
  return g;
}

qm::TextPtr title(const std::string& text) {
  // From the back icon to the right edge, on two lines where one would not do.
  auto t = qm::newText(text, kTitleLeft, kTitleY, scaled(kTitleSize), true, kTitleInk);
  t->anchorX = 0;
  t->wrapWidth = 320 - kTitleLeft - 10;
  return t;
}

// A menu screen with the back icon and the back key, both leading to `back_`; build() lays
// out the rest and runs again whenever a choice changes what is shown.
class MenuPage : public qm::Scene {
 public:
  explicit MenuPage(std::string back) : back_(std::move(back)) {}
  void showWill() override { rebuild(); }
  void showDid() override {
    keyListener_ = listenForBack(*this, back_);
    readOut();
  }
  void hideDid() override { stopListening(); }
  void destroy() override { stopListening(); }

 protected:
  virtual void build() = 0;
  // Reading aloud: every text of the page in order, as a sighted player reads it.
  void readOut() {
    std::string text;
    qm::walk(view(), [&](qm::DisplayObject& o, int) {
      if (o.kind() != qm::Kind::Text || !o.effectivelyVisible()) return;
      const std::string& t = static_cast<qm::Text&>(o).text;
      if (!t.empty()) text += (text.empty() ? "" : ". ") + t;
    });
    engine().narration().say(text + ".");
  }
  // Safe inside a tap: the dispatch holds what it touches until it returns.
  void rebuild() {
    view().clear();
    view().insert(artassets::getBackground2());
    build();
    auto back = artassets::getBackIcon(kBackIconX, kBackIconY);
    back->clearTouchHandlers();
    back->addTouchHandler([this](qm::TouchEvent& e) {
      if (e.phase == qm::TouchPhase::Ended) engine().scenes().gotoScene(back_);
      return true;
    });
    view().insert(back);
  }

 private:
  void stopListening() {
    if (keyListener_ >= 0) engine().keys().remove(keyListener_);
    keyListener_ = -1;
  }
  std::string back_;
  int keyListener_ = -1;
};

struct Switch {
  const char* name;
  const char* label;
  const char* key;  // the settings member
  bool (*on)();
};
const Switch kSwitches[] = {
    {"option large text", "Large text", options::kLargeText, options::largeText},
    {"option colour cues", "Colour cues", options::kColourCues, options::colourCues},
    {"option reduce motion", "Reduce motion", options::kReduceMotion, options::reduceMotion},
    {"option read aloud", "Read aloud", options::kReadAloud, options::readAloud},
};

class OptionsScene : public MenuPage {
 public:
  OptionsScene() : MenuPage("menu") {}

 private:
  void build() override {
    view().insert(title("Options"));
    float y = kFirstRowY;
    view().insert(button("option sound", "Sound", y, gamesettings().soundOn(), [this] {
      artassets::switchSound();
      rebuild();
    }));
    for (const Switch& s : kSwitches) {
      y += kRowStep;
      view().insert(button(s.name, s.label, y, s.on(), [this, &s] {
        options::set(s.key, !s.on());
        rebuild();
      }));
    }
    y += kRowStep;
    view().insert(button("option controls", "Controls", y, std::nullopt,
                         [] { game::engine().scenes().gotoScene("controls"); }));
  }
};

struct Control {
  const char* keys;
  const char* does;
};
// The pages, one after another; the button at the bottom leads to the next.
struct ControlsPage {
  const char* title;
  std::vector<Control> rows;
};
const ControlsPage kPages[] = {
    {"Keyboard",
     {{"Tab, Shift+Tab", "next, previous"},
      {"Arrows", "the nearest that way"},
      {"Enter, Space", "tap"},
      {"Escape", "back"}}},
    {"In the rooms",
     {{"Code pad", "digits, Backspace clears and closes"},
      {"Dials", "Left, Right turn"},
      {"Strips", "Up, Down slide"},
      {"Sorting", "Enter takes and drops, Escape puts back"}}},
    {"Gamepad",
     {{"D-pad, left stick", "as the arrows"},
      {"A", "as Enter"},
      {"B", "back"},
      {"Shoulders", "as Tab, Shift+Tab"}}},
};
constexpr int kPageCount = static_cast<int>(std::size(kPages));

class ControlsScene : public MenuPage {
 public:
  ControlsScene() : MenuPage("options") {}

 private:
  void build() override {
    const ControlsPage& page = kPages[page_];
    view().insert(title(page.title));
    const float size = scaled(kControlsSize);
    const float lineH = qm::measureText("Ag", size, false).y;
    std::vector<qm::ObjectPtr> lines;
    float y = kControlsTop;
    auto column = [&](const char* text, float left, float width, bool bold) {
      float top = y;
      for (const std::string& l : qm::wrapText(text, size, bold, width)) {
        auto t = qm::newText(l, left, top, size, bold, bold ? kTitleInk : kInk);
        t->anchorX = t->anchorY = 0;
        lines.push_back(t);
        top += lineH;
      }
      return top;
    };
    for (const Control& c : page.rows)
      y = std::max(column(c.keys, kKeysLeft, kKeysW, true),
                   column(c.does, kDoesLeft, kDoesW, false)) +
          kRowGap;
    // A dark panel behind the columns keeps them readable over the backdrop.
    const float top = kControlsTop - 10, bottom = y + 5;
    view().insert(qm::newRoundedRect(160, (top + bottom) / 2, 296, bottom - top, 10, kPanel));
    for (auto& l : lines) view().insert(l);
    const int next = (page_ + 1) % kPageCount;
    view().insert(
        button("controls page", kPages[next].title, kPageButtonY, std::nullopt, [this, next] {
          page_ = next;
          rebuild();
          readOut();
        }));
  }
  int page_ = 0;
};
}  // namespace

void registerOptions() {
  engine().scenes().add("options", [] { return std::make_unique<OptionsScene>(); });
  engine().scenes().add("controls", [] { return std::make_unique<ControlsScene>(); });
}

}  // namespace game
