#include "rooms/framework/puzzle_panel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "engine/text_layout.h"
#include "game/context.h"
#include "game/globals.h"
#include "game/options.h"
#include "rooms/table/asset_contract.h"

namespace game {

namespace {

// Toggles are dim until selected, yet 4.5:1 on the screen so that they read. As dim as that
// allows, and no channel under 1 / 2^1.2, so that the highlight lifts a selected number all
// the way to white: the largest step between the two the highlight can make.
constexpr qm::Color kToggleText{0.54f, 0.53f, 0.46f, 1};
// Cycling texts are a pale phosphor green, added onto the screen. The "*" they show before
// a choice is made (and room 24's first value) glows faintly, so it reads as nothing chosen
// yet and every sign or word the player steps to lights up as a choice of its own.
constexpr qm::Color kCycleText{0.80f, 0.95f, 0.86f, 1};
constexpr qm::Color kCycleTextUnset{0.30f, 0.38f, 0.34f, 1};
constexpr const char* kUnset = "*";
qm::Color cycleTextColour(const std::string& shown) {
  return shown == kUnset ? kCycleTextUnset : kCycleText;
}
// The frames' outline: dark, so that added onto the dark screen it shows as a faint frame.
constexpr qm::Color kFrameOutline{0.30f, 0.34f, 0.38f, 1};
constexpr float kSlot = 50;

// The room 3 shapes, each built centred on its slot.
constexpr qm::Color kRed{0.90f, 0.18f, 0.16f, 1}, kGreen{0.20f, 0.78f, 0.30f, 1},
    kBlue{0.22f, 0.42f, 0.95f, 1};

// A colour item's sign: dark on the colour, larger with the Colour cues option on.
constexpr qm::Color kCueInk{0.06f, 0.06f, 0.08f, 1};
constexpr float kCueSize = 22, kLargeCueSize = 34;

// What larger texts on one row keep between them.
constexpr float kTextGap = 6;

// A finger needs more than the glyphs of a one-character text to aim at.
constexpr float kMinTapW = 44, kMinTapH = 32;

qm::Color colourOf(const Colour3& c) {
  return {c.r, c.g, c.b, 1};
}

// A text item is tapped by its bounds; they follow what it shows.
void fitTapBox(qm::Text& t) {
  qm::Point m = qm::measureText(t.text, t.fontSize, t.bold);
  // A text kept to a width (larger texts on one row) is drawn, and tapped, within it.
  if (t.fitWidth > 0) m.x = std::min(m.x, t.fitWidth);
  t.width = std::max(m.x, kMinTapW);
  t.height = std::max(m.y, kMinTapH);
}

qm::ShapePtr frameAt(float x, float y, float radius) {
  auto f = radius > 0 ? qm::newRoundedRect(x, y, kSlot, kSlot, radius, {0, 0, 0, 1})
                      : qm::newRect(x, y, kSlot, kSlot, {0, 0, 0, 1});
  f->stroke = kFrameOutline;
  f->strokeWidth = 2;
  f->additive = true;
  return f;
}

// getShapes: the red square, the green circle and the blue triangle pointing up (corners at
// (0, 0), (25, 50) and (-25, 50) from its reference point), all centred on (x, y), hidden.
std::vector<qm::ObjectPtr> getShapes(float x, float y) {
  auto square = qm::newRect(x, y, kSlot, kSlot, kRed);
  auto circle = qm::newCircle(x, y, kSlot / 2, kGreen);
  auto triangle = qm::newPolygon(x, y - kSlot / 2, {{0, 0}, {25, 50}, {-25, 50}}, kBlue);
  std::vector<qm::ObjectPtr> shapes{square, circle, triangle};
  for (auto& s : shapes) s->visible = false;
  return shapes;
}

// A sign as it is read aloud.
std::string spokenText(const std::string& text) {
  static const std::pair<const char*, const char*> kSigns[] = {{"*", "a star"},  {"-", "minus"},
                                                               {"%", "percent"}, {"/", "slash"},
                                                               {"+", "plus"},    {"^", "a caret"}};
  for (auto& [sign, said] : kSigns)
    if (text == sign) return said;
  return text;
}

std::string colourName(const Colour3& c) {
  struct Named {
    Colour3 c;
    const char* name;
  };
  static const Named kNames[] = {{{0, 0, 0}, "empty"},
                                 {{1, 0, 0}, "red"},
                                 {{0, 1, 0}, "green"},
                                 {{0, 0, 1}, "blue"},
                                 {{0.55f, 0.27f, 0.07f}, "brown"}};
  for (const Named& n : kNames)
    if (std::fabs(n.c.r - c.r) + std::fabs(n.c.g - c.g) + std::fabs(n.c.b - c.b) < 0.05f)
      return n.name;
  return "a colour";
}

}  // namespace

int PuzzlePanel::Item::positions() const {
  switch (row->kind) {
    case PanelItemKind::Toggle:
      return 2;
    case PanelItemKind::CycleText:
      return static_cast<int>(row->texts.size());
    case PanelItemKind::CycleColour:
      return static_cast<int>(row->colours.size());
    case PanelItemKind::CycleShape:
    case PanelItemKind::CyclePicture:
      return 1 + static_cast<int>(values.size());
  }
  return 1;
}

PuzzlePanel::PuzzlePanel(const PanelPayload& payload, int room) : room_(room) {
  build(payload);
}

void PuzzlePanel::build(const PanelPayload& payload) {
  group_ = qm::newGroup();
  group_->name = "puzzle panel";
  group_->visible = false;
  // The open panel keeps the ring to its items and OK, which lies above it.
  group_->focus.modal = true;
  group_->insert(engine().picture(payload.screen, payload.w, payload.h, payload.x, payload.y));

  items_.reserve(payload.items.size());
  for (const PanelItem& row : payload.items) {
    Item it;
    it.row = &row;
    switch (row.kind) {
      case PanelItemKind::Toggle:
        it.text =
            qm::newText(row.text, row.x, row.y, row.fontSize * qm::textScale(), false, kToggleText);
        break;
      case PanelItemKind::CycleText:
        it.text = qm::newText(kUnset, row.x, row.y, row.fontSize * qm::textScale(), row.bold,
                              cycleTextColour(kUnset));
        break;
      case PanelItemKind::CycleColour:
        it.frame = frameAt(row.x, row.y, 10);
        it.cue = qm::newPolygon(row.x, row.y, {}, kCueInk);
        break;
      case PanelItemKind::CycleShape:
        // The shapes lie under the frame.
        it.values = getShapes(row.x, row.y);
        for (auto& s : it.values) group_->insert(s);
        it.frame = frameAt(row.x, row.y, 0);
        break;
      case PanelItemKind::CyclePicture:
        it.frame = frameAt(row.x, row.y, 10);
        break;
    }
    if (it.text) {
      it.text->additive = row.additive;
      fitTapBox(*it.text);
      it.item = it.text.get();
      group_->insert(it.text);
    } else {
      it.item = it.frame.get();
      group_->insert(it.frame);
    }
    if (row.kind == PanelItemKind::CyclePicture) {
      // The pictures lie over the frame; having no handler, they let its taps through.
      for (const char* file : row.pictures) {
        auto p =
            engine().picture(asset_contract::roomFile(room_, file), kSlot, kSlot, row.x, row.y);
        p->visible = false;
        it.values.push_back(p);
        group_->insert(p);
      }
    }
    // Over the frame and without a handler, the sign lets the frame's taps through.
    if (it.cue) group_->insert(it.cue);
    it.item->name = "panel item " + std::to_string(items_.size() + 1);
    items_.push_back(std::move(it));
    showValue(items_.back());
  }

  if (qm::textScale() > 1) keepTextsApart();

  // Each label counts every item, so they are set once all are built.
  for (size_t i = 0; i < items_.size(); ++i) items_[i].item->label = labelOf(i);

  ok_ = engine().picture("assets/ok.png", 40, 40, payload.okX, payload.okY);
  ok_->name = "panel OK";
  ok_->label = "OK";
  ok_->pressable = true;
  ok_->visible = false;
}

void PuzzlePanel::keepTextsApart() {
  // Larger texts on one row would run into each other: each may take the room up to half
  // way to its nearest neighbour, and is drawn smaller only where it would not fit there.
  for (Item& it : items_) {
    if (!it.text) continue;
    float room = 0;
    for (const Item& other : items_) {
      if (&other == &it || std::fabs(other.row->y - it.row->y) > it.text->fontSize) continue;
      const float dx = std::fabs(other.row->x - it.row->x);
      if (room == 0 || dx < room) room = dx;
    }
    if (room == 0) continue;
    it.text->fitWidth = room - kTextGap;
    fitTapBox(*it.text);
  }
}

void PuzzlePanel::attachItemHandlers() {
  std::weak_ptr<PuzzlePanel> weak = shared_from_this();
  for (size_t i = 0; i < items_.size(); ++i) {
    items_[i].item->addTouchHandler([weak, i](qm::TouchEvent& e) {
      auto self = weak.lock();
      if (self && e.phase == qm::TouchPhase::Ended && self->items_[i].item->effectivelyVisible())
        self->tap(i);
      return false;  // the room view beneath sees the touch as well
    });
  }
}

void PuzzlePanel::show() {
  group_->visible = true;
  ok_->visible = true;
}

void PuzzlePanel::hide() {
  group_->visible = false;
  ok_->visible = false;
}

void PuzzlePanel::tap(size_t index) {
  if (index >= items_.size()) return;
  Item& it = items_[index];
  if (it.row->kind == PanelItemKind::Toggle) {
    it.selected = !it.selected;
  } else {
    it.listPos = it.listPos >= it.positions() ? 1 : it.listPos + 1;
    it.tapped = true;
  }
  showValue(it);
  check();
}

std::string PuzzlePanel::labelOf(size_t i) const {
  const Item& it = items_[i];
  const PanelItem& row = *it.row;
  if (row.kind == PanelItemKind::Toggle)
    return std::string(row.text) + (it.selected ? ", selected" : ", not selected");
  std::string label = nameOf(i) + ": ";
  const int at = it.listPos;
  switch (row.kind) {
    case PanelItemKind::CycleText:
      return label + spokenText(it.text->text) + (it.tapped ? "" : ", not chosen yet");
    case PanelItemKind::CycleColour: {
      if (at > static_cast<int>(row.colours.size())) return label + "empty";
      std::string colour = colourName(row.colours[at - 1]);
      const ColourCue cue =
          at <= static_cast<int>(row.cues.size()) ? row.cues[at - 1] : ColourCue::None;
      if (cue != ColourCue::None) colour += std::string(", marked with a ") + cueName(cue);
      return label + colour;
    }
    case PanelItemKind::CycleShape: {
      static const char* kShapes[] = {"empty", "a red square", "a green circle", "a blue triangle"};
      return label + (at >= 1 && at <= 4 ? kShapes[at - 1] : "empty");
    }
    case PanelItemKind::CyclePicture:
      if (at >= 2 && at - 2 < static_cast<int>(row.pictureLabels.size()))
        return label + row.pictureLabels[static_cast<size_t>(at - 2)];
      return label + (at >= 2 ? "a picture" : "empty");
    case PanelItemKind::Toggle:
      break;
  }
  return label;
}

std::string PuzzlePanel::nameOf(size_t i) const {
  const PanelItem& row = *items_[i].row;
  if (row.name) return row.name;
  const char* noun = row.kind == PanelItemKind::CycleText     ? "word"
                     : row.kind == PanelItemKind::CycleColour ? "square"
                                                              : "frame";
  // Its place among the panel's items: in a row left to right, or in a column top down.
  int before = 0, after = 0, above = 0, below = 0;
  for (const Item& other : items_) {
    if (other.row == &row) continue;
    const float dx = other.row->x - row.x, dy = other.row->y - row.y;
    if (std::fabs(dy) < kSlot / 2) (dx < 0 ? before : after)++;
    if (std::fabs(dx) < kSlot / 2) (dy < 0 ? above : below)++;
  }
  const bool inRow = before + after > 0;
  const int first = inRow ? before : above, last = inRow ? after : below;
  if (first + last == 0) return std::string("The ") + noun;
  std::string place = first == 0  ? (inRow ? "Left" : "Top")
                      : last == 0 ? (inRow ? "Right" : "Bottom")
                      : first == last && first == 1
                          ? "Middle"
                          : std::string(noun) + " " + std::to_string(first + 1) + " from the " +
                                (inRow ? "left" : "top");
  if (first != 0 && last != 0 && !(first == last && first == 1)) {
    place[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(place[0])));
    return place;
  }
  return place + " " + noun;
}

std::string PuzzlePanel::spoken() const {
  std::string text = "The screen";
  for (size_t i = 0; i < items_.size(); ++i) text += (i == 0 ? ": " : "; ") + labelOf(i);
  return text + ". OK beside it.";
}

void PuzzlePanel::showValue(Item& it) {
  const PanelItem& row = *it.row;
  switch (row.kind) {
    case PanelItemKind::Toggle:
      it.text->setHighlight(it.selected);
      break;
    case PanelItemKind::CycleText:
      if (it.tapped && it.listPos <= static_cast<int>(row.texts.size()))
        it.text->text = row.texts[it.listPos - 1];
      it.text->fill = cycleTextColour(it.text->text);
      fitTapBox(*it.text);
      break;
    case PanelItemKind::CycleColour: {
      if (it.listPos <= static_cast<int>(row.colours.size()))
        it.frame->fill = colourOf(row.colours[it.listPos - 1]);
      const ColourCue cue = it.listPos <= static_cast<int>(row.cues.size())
                                ? row.cues[it.listPos - 1]
                                : ColourCue::None;
      const float size = options::colourCues() ? kLargeCueSize : kCueSize;
      it.cue->points.clear();
      for (const CuePoint& p : cueOutline(cue)) it.cue->points.push_back({p.x * size, p.y * size});
      it.cue->name = std::string("panel cue ") + cueName(cue);
      break;
    }
    case PanelItemKind::CycleShape:
    case PanelItemKind::CyclePicture:
      // Position 1 shows nothing; position k shows value k - 1.
      for (size_t v = 0; v < it.values.size(); ++v)
        it.values[v]->visible = static_cast<int>(v) + 2 == it.listPos;
      break;
  }
  for (size_t i = 0; i < items_.size(); ++i)
    if (&items_[i] == &it) it.item->label = labelOf(i);
}

bool PuzzlePanel::holdsAnswer() const {
  return std::all_of(items_.begin(), items_.end(), [](const Item& it) {
    if (it.row->kind == PanelItemKind::Toggle) return it.selected == (it.row->answer == 1);
    return it.listPos == it.row->answer;
  });
}

void PuzzlePanel::check() {
  globals().puzzle1Completed[room_] = holdsAnswer();
}

PuzzlePanelPtr getPuzzle(const PanelPayload& payload, int room) {
  auto panel = std::make_shared<PuzzlePanel>(payload, room);
  panel->attachItemHandlers();
  return panel;
}

}  // namespace game
