// The puzzle panel's items as the player sees them, tapped by real touches: cycling items
// step from position 1 and wrap, toggles light up when selected, and the panel check writes
// the room's flag after every tap. (The rooms' own walkthroughs show OK and the flags at
// work; these look at what the items show.)
#include "rooms/framework/puzzle_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/globals.h"
#include "menus_harness.h"

namespace {

using game::PanelItem;
using game::PanelItemKind;
using menus_test::GameRun;

constexpr float kItemX = 160, kItemY = 280;  // clear of room 12's only rectangle

PanelItem cycling(PanelItemKind kind) {
  PanelItem it;
  it.kind = kind;
  it.x = kItemX;
  it.y = kItemY;
  it.additive = true;
  it.texts = {"English", "Urdu", "Thai"};
  it.colours = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.55f, 0.27f, 0.07f}};
  it.pictures = {"1.png", "2.png", "3.png"};
  it.answer = 2;
  return it;
}

// The panel on screen over room 12, open.
struct OpenPanel {
  GameRun run{{{}, "desktop", false, "level12"}};
  game::PuzzlePanelPtr panel;
  explicit OpenPanel(std::vector<PanelItem> items) {
    payload.screen = "assets/screen.png";
    payload.items = std::move(items);
    panel = game::getPuzzle(payload, 12);
    run.engine().stage().overlays().insert(panel->group());
    panel->show();
  }
  void tap(int times) {
    for (int i = 0; i < times; ++i)
      ASSERT_TRUE(run.run("tap " + std::to_string(kItemX) + " " + std::to_string(kItemY)))
          << run.errors;
  }
  // What item 1 shows: its text, its fill, or which of its values is visible.
  std::string shown() const {
    const auto& it = panel->items().front();
    if (it.text) return it.text->text;
    if (it.row->kind == PanelItemKind::CycleColour) {
      const qm::Color& c = it.frame->fill;
      return std::to_string(int(c.r * 100)) + "," + std::to_string(int(c.g * 100)) + "," +
             std::to_string(int(c.b * 100));
    }
    std::string visible = "none";
    for (size_t v = 0; v < it.values.size(); ++v)
      if (it.values[v]->visible) visible = visible == "none" ? std::to_string(v + 1) : "many";
    return visible;
  }

 private:
  game::PanelPayload payload;  // the panel reads its rows from here
};

TEST(PuzzlePanel, CyclingItemsStepFromTheFirstPositionAndWrap) {
  struct Case {
    PanelItemKind kind;
    std::vector<std::string> afterTaps;  // what the item shows after 0, 1, 2 ... taps
  };
  const Case cases[] = {
      // A text shows "*" until its first tap, though it starts at position 1.
      {PanelItemKind::CycleText, {"*", "Urdu", "Thai", "English", "Urdu"}},
      // Black, added onto the screen, is the empty square; five taps come back to it.
      {PanelItemKind::CycleColour,
       {"0,0,0", "100,0,0", "0,100,0", "0,0,100", "55,27,7", "0,0,0", "100,0,0"}},
      // Nothing, the red square, the green circle, the blue triangle, nothing again.
      {PanelItemKind::CycleShape, {"none", "1", "2", "3", "none", "1"}},
      // Nothing, then each picture in turn.
      {PanelItemKind::CyclePicture, {"none", "1", "2", "3", "none", "1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    OpenPanel p({cycling(c.kind)});
    for (size_t taps = 0; taps < c.afterTaps.size(); ++taps) {
      if (taps > 0) p.tap(1);
      EXPECT_EQ(p.shown(), c.afterTaps[taps]) << "after " << taps << " taps";
      // Position 2 is the answer of this item.
      EXPECT_EQ(game::globals().puzzle1Completed[12], c.afterTaps[taps] == c.afterTaps[1])
          << "after " << taps << " taps";
    }
  }
}

TEST(PuzzlePanel, ATextsStarGlowsFaintlyAndEveryChosenValueBright) {
  // Room 24's list, where "*" is also the first value.
  PanelItem signs = cycling(PanelItemKind::CycleText);
  signs.texts = {"*", "-", "+"};
  OpenPanel p({signs});
  const auto brightness = [&] {
    const qm::Color& c = p.panel->items().front().text->fill;
    return c.r + c.g + c.b;
  };
  const float unset = brightness();
  for (const char* value : {"-", "+", "*"}) {
    p.tap(1);
    ASSERT_EQ(p.shown(), value);
    if (std::string(value) == "*")
      EXPECT_FLOAT_EQ(brightness(), unset) << "back to the first value";
    else
      EXPECT_GT(brightness(), unset * 2) << value << " lights up as a choice";
  }
}

TEST(PuzzlePanel, ATapSelectsAToggleAndLightsItUpAndASecondTapUndoesIt) {
  PanelItem toggle;
  toggle.kind = PanelItemKind::Toggle;
  toggle.text = "12";
  toggle.x = kItemX;
  toggle.y = kItemY;
  toggle.answer = 1;
  OpenPanel p({toggle});
  const auto& item = p.panel->items().front();
  for (bool selected : {true, false, true}) {
    p.tap(1);
    EXPECT_EQ(item.selected, selected);
    EXPECT_EQ(item.text->highlighted(), selected);
    EXPECT_EQ(game::globals().puzzle1Completed[12], selected);
  }
}

TEST(PuzzlePanel, AClosedPanelsItemsIgnoreTaps) {
  OpenPanel p({cycling(PanelItemKind::CycleText)});
  p.tap(1);
  p.panel->hide();
  EXPECT_FALSE(p.panel->okButton()->visible);
  p.tap(2);
  p.panel->show();
  EXPECT_TRUE(p.panel->okButton()->visible);
  EXPECT_EQ(p.shown(), "Urdu");
}

}  // namespace

TEST(PuzzlePanel, AnItemIsNamedByItsPlaceAndKindOrByItsRow) {
  // A player who hears the panel must know which item is which, as the screen lays them out.
  auto at = [](PanelItemKind kind, float x, float y, const char* name = nullptr) {
    PanelItem it = cycling(kind);
    it.x = x;
    it.y = y;
    it.name = name;
    return it;
  };
  struct Case {
    std::vector<PanelItem> items;
    std::vector<std::string> labels;
  } cases[] = {
      {{at(PanelItemKind::CycleShape, 90, 200), at(PanelItemKind::CycleShape, 160, 200),
        at(PanelItemKind::CycleShape, 230, 200)},
       {"Left frame: empty", "Middle frame: empty", "Right frame: empty"}},
      {{at(PanelItemKind::CycleText, 160, 115), at(PanelItemKind::CycleText, 160, 160)},
       {"Top word: a star, not chosen yet", "Bottom word: a star, not chosen yet"}},
      {{at(PanelItemKind::CycleColour, 60, 200), at(PanelItemKind::CycleColour, 120, 200),
        at(PanelItemKind::CycleColour, 180, 200), at(PanelItemKind::CycleColour, 240, 200)},
       {"Left square: empty", "Square 2 from the left: empty", "Square 3 from the left: empty",
        "Right square: empty"}},
      {{at(PanelItemKind::CycleText, 160, 130)}, {"The word: a star, not chosen yet"}},
      {{at(PanelItemKind::CycleText, 160, 130, "The missing sign")},
       {"The missing sign: a star, not chosen yet"}},
  };
  for (const Case& c : cases) {
    OpenPanel p(c.items);
    ASSERT_EQ(p.panel->items().size(), c.labels.size());
    for (size_t i = 0; i < c.labels.size(); ++i)
      EXPECT_EQ(p.panel->items()[i].item->label, c.labels[i]);
  }
}
