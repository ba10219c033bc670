#pragma once
// One room of the game as plain data: everything the game needs to build its scene and the
// art tool needs to draw its pictures. Rows are written with named fields, one per line, in
// rooms/table/<family>_rows.cpp. No engine types here: the art tool compiles this too.
#include <array>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "rooms/table/colour_cue.h"
#include "rooms/table/departure.h"
#include "rooms/table/hit_rect.h"
#include "rooms/table/view_rule.h"

namespace game {

// The template a room is built on.
enum class Family {
  None,
  CodePad,    // views, rules and the code pad
  Dial,       // + four rings turned into line
  Slider,     // + four strips slid into place
  CloseUp,    // a main view and detail close-ups
  Sorting,    // four falling items dragged into bins
  ItemChain,  // views opened one after another by items used on spots
  Selection,  // one view and a puzzle panel
  ThreeView,  // three views and a panel or a code pad
  PanelView,  // a puzzle panel and a second view (rooms 24, 37, 45)
};

// A room view: full size (384 x 402) or a detail close-up (300 x 300), both hung at
// (160, 358).
enum class ViewSize { Full, Detail };
// `description` is what reading aloud says on entering the view: everything the picture shows
// that a player may need, and nothing it does not show.
struct ViewFile {
  const char* file = "";
  ViewSize size = ViewSize::Full;
  const char* description = "";
};

// A pickup item of the briefcase bar: 40 x 40 over its slot (1 to 4), hidden at first.
struct ItemFile {
  const char* name = "";
  const char* file = "";
  int slot = 1;
  const char* label = "";  // what the focus ring says of it: "Bucket of water"
};

struct Colour3 {
  float r = 0, g = 0, b = 0;
};

// A text the room shows over its views once a rule asks for it (room 47's green answer).
struct AnswerText {
  const char* text = "";
  float x = 0, y = 0;
  float size = 18;
  Colour3 colour;
  bool additive = false;
  // The width of what it is written on (0: the screen's); a larger text shrinks to stay on it.
  float width = 0;
};

// ---- family payloads

// The rectangle that opens a dial or the strips is the room's Action::OpenDial or
// Action::OpenSlider rule.
struct DialPayload {
  std::array<bool, 4> movable{};  // outermost first
  std::array<const char*, 4> rings{};
  std::array<float, 4> start{};      // angles at building
  std::array<float, 4> atOpening{};  // added to each ring at every opening
  // Reading aloud: the angle at which each ring reads in line with the picture, what the
  // face shows, and what it reads once every ring is in line.
  std::array<float, 4> inLine{};
  const char* face = "";
  const char* reads = "";
};

struct SliderPayload {
  std::array<bool, 4> movable{};
  std::array<const char*, 4> strips{};  // left to right
  // Reading aloud: the height (y) at which each strip is in line with the picture (170: where
  // it rests), what the picture shows, and what it reads once every strip is in line.
  std::array<float, 4> inLine{170, 170, 170, 170};
  const char* face = "";
  const char* reads = "";
};

enum class Bin { Left, Middle, Right };
struct SortingItem {
  const char* file = "";  // 50 x 50
  Bin side = Bin::Left;
  const char* label = "";  // what it is, as reading aloud says it
};
struct SortingPayload {
  std::vector<SortingItem> items;  // items 1 to 4
  // The drop zones as the scene passes them: Left, (Middle,) Right.
  std::vector<HitRect> zones;
  float restY = 110;
  std::vector<const char*> binLabels;  // each zone's bin, as reading aloud says it
};

// The puzzle panel: a screen with items that taps select or step through, and an OK button.
enum class PanelItemKind {
  Toggle,        // a text that a tap selects and deselects (highlighted when selected)
  CycleText,     // a text stepping through `texts`; shows "*" until its first tap
  CycleColour,   // a rounded square stepping through `colours`
  CycleShape,    // a square frame over nothing, a red square, a green circle, a blue triangle
  CyclePicture,  // a rounded frame over nothing, then each of `pictures` in turn
};
struct PanelItem {
  PanelItemKind kind = PanelItemKind::Toggle;
  float x = 0, y = 0;
  const char* text = "";  // Toggle
  float fontSize = 23;
  bool bold = false;  // the system font's bold form
  bool additive = false;
  std::vector<const char*> texts;          // CycleText
  std::vector<Colour3> colours;            // CycleColour, position 1 first
  std::vector<ColourCue> cues;             // CycleColour: each colour's second sign, as `colours`
  std::vector<const char*> pictures;       // CyclePicture: room files for positions 2, 3, ...
  std::vector<const char*> pictureLabels;  // CyclePicture: what each of `pictures` shows
  // What the item is, as the screen shows it ("The missing sign"); none: its place on the
  // panel and what it is by its kind ("Left frame", "Top word").
  const char* name = nullptr;
  // Toggle: 1 selected, 0 not. Cycling: the position (from 1) that is right.
  int answer = 1;
};
// What OK does when the panel holds the answer.
enum class PanelOk {
  ShowExit,                // sound; the exit picture over the main view
  ShowExitSilently,        // no sound; the exit picture over the main view
  ShowExitHidingMainView,  // room 21: sound only when right; the main view goes
};
struct PanelPayload {
  const char* screen = "";  // a full asset path: "assets/screen.png" or the room's own
  float w = 320, h = 187;
  float x = 160, y = 170;
  float okX = 160, okY = 230;
  PanelOk ok = PanelOk::ShowExit;
  bool hiddenByHideAll = false;  // room 21: hide-all hides the panel too
  std::vector<PanelItem> items;
};

// What a room's family adds to the plain room: a dial, strips, sorting items or a puzzle panel.
// Nothing for the families without a device of their own (a three-view room has a panel or
// not).
using FamilyPayload =
    std::variant<std::monostate, DialPayload, SliderPayload, SortingPayload, PanelPayload>;

// Where the room departs from the usual ways of the game, by room number.
struct RoomTraits {
  bool homeLeadsToPromo = false;  // the home key's "Yes" opens the promotion screen (last row: set)
  bool levelEndAdvert = false;    // "Level End" may show an interstitial on leaving
};

struct RoomEntry {
  int number = 0;
  Family family = Family::None;
  std::vector<ViewFile> views;  // main view first
  const char* exitView = "";
  int exitFrom = 0;         // the full-size view the exit picture shows solved, its door open
  const char* answer = "";  // the code pad's answer; empty: no code pad
  std::vector<ItemFile> items;
  std::vector<ViewRule> rules;  // tested in order; the first that holds acts
  AnswerText answerText;        // shown by Action::ShowAnswerText
  Departure departure = Departure::None;
  const char* hint = "";
  // Where the answer is and how to read it, not the answer: the guide's second step.
  const char* clue = "";
  RoomTraits traits;

  FamilyPayload payload;  // its family's alone

  // The family's payload, for the templates and painters that know the room has one: a room
  // without it is a fault of its row, told by room number.
  const DialPayload& dial() const { return own<DialPayload>("dial"); }
  const SliderPayload& slider() const { return own<SliderPayload>("slider"); }
  const SortingPayload& sorting() const { return own<SortingPayload>("sorting"); }
  const PanelPayload& panel() const { return own<PanelPayload>("panel"); }
  // The payload of kind P, or nullptr when the room carries another or none.
  template <class P>
  const P* payloadIf() const {
    return std::get_if<P>(&payload);
  }
  // For the rows: the payload of kind P that the row fills in, made on first use.
  template <class P>
  P& carry() {
    if (!std::holds_alternative<P>(payload)) payload.emplace<P>();
    return std::get<P>(payload);
  }

  const char* mainView() const { return views.empty() ? "" : views.front().file; }
  // A room opened by a puzzle panel; the level select resets its level<N>puzzle1Completed.
  bool hasPanel() const {
    const PanelPayload* p = payloadIf<PanelPayload>();
    return p && !p->items.empty();
  }
  // The first rule of `view` that runs `action`, or nullptr (the art tool places locks, dials
  // and panel switches by these rectangles).
  const ViewRule* ruleFor(Action action, int view = 0) const {
    for (const ViewRule& r : rules)
      if (r.action == action && r.view == view) return &r;
    return nullptr;
  }

 private:
  template <class P>
  const P& own(const char* what) const {
    if (const P* p = payloadIf<P>()) return *p;
    throw std::logic_error("room " + std::to_string(number) + ": its row carries no " + what);
  }
};

}  // namespace game
