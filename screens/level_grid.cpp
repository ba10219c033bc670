/*
 * Lays out the numbered room cells in a scroll view and decides what a tap on each one does. The
 * settings and the rating gate are read once per build, so a change in either shows only when the
 * grid is built again. Each open or gated cell shares its touches with the scroll view: it starts
 * out holding the touch and gives it up once the finger drags.
 */
#include "screens/level_grid.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/text_layout.h"
#include "game/context.h"
#include "game/gamesettings.h"
#include "game/globals.h"
#include "rooms/table/room_table.h"
#include "services/rating.h"

namespace game {

namespace {
const qm::Color kUnlockedInk{0.33f, 0.2f, 0.08f, 1};
const qm::Color kLockedInk{0.78f, 0.76f, 0.74f, 0.85f};

// A tap enters (or opens the gate); a drag that strays more than the slop is handed to the
// scroll view, so the grid scrolls and nothing is entered. Every phase is kept from what
// lies beneath.
void attachTapOrScroll(const qm::PicturePtr& cell, const qm::ScrollViewPtr& view,
                       std::function<void()> onTap) {
  // The handler lives in the cell, and the cell in the view's content, so strong pointers here
  // would form cycles that are never freed.
  std::weak_ptr<qm::Picture> weakCell = cell;
  std::weak_ptr<qm::ScrollView> weakView = view;
  cell->addTouchHandler([weakCell, weakView, onTap = std::move(onTap)](qm::TouchEvent& e) {
    auto self = weakCell.lock();
    auto scroll = weakView.lock();
    if (!self || !scroll) return true;
    qm::Stage& stage = engine().stage();
    switch (e.phase) {
      case qm::TouchPhase::Began:
        // A finger that lands on a coasting grid only stops it.
        if (scroll->moving()) {
          scroll->takeOver(e);
        } else {
          stage.setFocus(self.get(), e.id);
        }
        break;
      case qm::TouchPhase::Moved:
        if (std::fabs(e.x - e.xStart) > kTapSlop || std::fabs(e.y - e.yStart) > kTapSlop)
          scroll->takeOver(e);
        break;
      case qm::TouchPhase::Ended:
        // The end can lie off the cell without passing the slop: a touch begun 2 units inside the
        // edge and ended 4 units further out enters nothing.
        if (self->hits(e.x, e.y)) onTap();
        break;
      case qm::TouchPhase::Cancelled:
        break;
    }
    return true;
  });
}

void enterRoom(int id) {
  globals().levelInPlay = id;
  engine().scenes().gotoScene("level" + std::to_string(id));
}
}  // namespace

int gridRows() {
  return roomCount() / kGridColumns + 1;
}

float gridContentHeight() {
  // Rounds up to whole rows: 50 rooms give 10 rows and a height of 600, which leaves 25 below the
  // last row's edge at 575.
  const int shownRows = (roomCount() + kGridColumns - 1) / kGridColumns;
  return kCellSpacing * shownRows + kCellSize;
}

std::vector<LevelCell> buildLevelGrid(const qm::ScrollViewPtr& view) {
  const int last = gamesettings().lastLevelOpened();
  const bool gated = isCell25Gated();
  qm::Group& content = view->content();
  std::vector<LevelCell> cells;
  for (int r = 1; r <= gridRows(); ++r) {
    for (int c = 1; c <= kGridColumns; ++c) {
      // Row 3, column 2 is number 12, centred at (110, 165).
      const int number = (r - 1) * kGridColumns + c;
      const float x = kCellSpacing * c, y = kCellSpacing * r;
      const bool locked = number > last;
      LevelCell cell;
      cell.picture = engine().picture(
          locked ? "assets/levelbkground_locked.png" : "assets/levelbkground_unlocked.png",
          kCellSize, kCellSize, x, y);
      cell.picture->name = "cell " + std::to_string(number);
      cell.picture->label = "Room " + std::to_string(number) + (locked ? ", locked" : ", unlocked");
      cell.picture->pressable = !locked;
      cell.label = qm::newText(std::to_string(number), x, y, kCellLabelSize * qm::textScale(),
                               false, locked ? kLockedInk : kUnlockedInk);
      // The gate is tested before the lock, so a gated cell 25 asks for the rating instead of
      // entering, and its ID stays 0.
      if (number == 25 && gated) {
        cell.picture->setHighlight(true);
        cell.picture->label = "Room 25, behind the rating gate";
        attachTapOrScroll(cell.picture, view, [] { showRatingGateAlert(GatePlace::LevelSelect); });
      } else if (!locked) {
        cell.ID = number;
        attachTapOrScroll(cell.picture, view, [number] { enterRoom(number); });
      }
      if (number > roomCount()) cell.picture->visible = cell.label->visible = false;
      content.insert(cell.picture);
      content.insert(cell.label);
      cells.push_back(cell);
    }
  }
  return cells;
}

}  // namespace game
