#pragma once
// The puzzle panel of the panel rooms: a small screen with items that the player taps to
// select (toggles) or to step through a list (texts, colours, shapes, pictures), and an OK
// button beside it. getPuzzle builds both from the room's PanelPayload, hidden.
//
// The panel takes no touches: its screen has no handler and the items' handlers never claim,
// so a touch on the open panel goes on to the room view beneath. Items act on the end of a
// touch only, and only while they are visible; they do not look at the room's interaction
// gate. After every item tap the panel check sets globals().puzzle1Completed[room] to
// whether every item holds its answer. The OK button has no handler here: the room scene
// attaches its own, since what OK does belongs to the room.
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"
#include "rooms/table/room_entry.h"

namespace game {

class PuzzlePanel : public std::enable_shared_from_this<PuzzlePanel> {
 public:
  // One item as the panel holds it. `item` is what the player taps (the text, the coloured
  // square, the frame); `values` are the pictures or shapes a shape or picture item shows,
  // one per position from 2 on.
  struct Item {
    const PanelItem* row = nullptr;
    qm::ShapePtr frame;  // colour, shape and picture items
    qm::ShapePtr cue;    // colour items: the sign of the colour shown
    qm::TextPtr text;    // toggle and text items
    qm::DisplayObject* item = nullptr;
    std::vector<qm::ObjectPtr> values;
    bool selected = false;  // toggles
    int listPos = 1;        // cycling items, from 1
    bool tapped = false;    // a text item shows "*" until its first tap
    // How many values the item can take: a toggle's two, or a cycling item's positions.
    int positions() const;
  };

  PuzzlePanel(const PanelPayload& payload, int room);

  // The panel group (screen, then the items over it) and the OK button ("assets/ok.png",
  // 40 x 40). Both are hidden until show().
  const qm::GroupPtr& group() const { return group_; }
  const qm::PicturePtr& okButton() const { return ok_; }

  // Panel and OK button are always shown and hidden together.
  void show();
  void hide();
  bool shown() const { return group_->visible; }

  // Taps item `index` (payload order), as the item's own handler does on the end of a touch.
  void tap(size_t index);
  // Every item holds its answer (what the panel check writes into the room's flag).
  bool holdsAnswer() const;
  int room() const { return room_; }
  // What reading aloud says of the open panel: each item's label in turn.
  std::string spoken() const;
  const std::vector<Item>& items() const { return items_; }

 private:
  void build(const PanelPayload& payload);
  void attachItemHandlers();
  void keepTextsApart();
  void showValue(Item& it);
  // What item i is, as the screen shows it: its row's name, or its place and kind.
  std::string nameOf(size_t i) const;
  // The focus ring's label of item i: what it is and what it shows now.
  std::string labelOf(size_t i) const;
  // The panel check.
  void check();

  int room_;
  qm::GroupPtr group_;
  qm::PicturePtr ok_;
  std::vector<Item> items_;
  friend std::shared_ptr<PuzzlePanel> getPuzzle(const PanelPayload& payload, int room);
};
using PuzzlePanelPtr = std::shared_ptr<PuzzlePanel>;

// Builds the panel of room `room` with its items' touch handling; panel and OK hidden.
PuzzlePanelPtr getPuzzle(const PanelPayload& payload, int room);

}  // namespace game
