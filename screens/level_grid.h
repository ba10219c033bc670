#pragma once
// The grid of the level select: 11 rows of 5 numbered cells in the scroll view's content,
// cell (row r, column c) centred at (55 c, 55 r). Cells up to lastLevelOpened enter their
// room, later ones are locked, cell 25 may stand as the rating gate, and the eleventh row is
// built and hidden so that exactly 50 cells show.
#include <vector>

#include "engine/scroll_view.h"

namespace game {

constexpr int kGridColumns = 5, kGridRows = 11, kShownCells = 50;
constexpr float kCellSpacing = 55, kCellSize = 50, kCellLabelSize = 20;
// A touch that strays further than this from where it began, in x or y, scrolls instead.
constexpr float kTapSlop = 5;

struct LevelCell {
  qm::PicturePtr picture;
  qm::TextPtr label;
  int ID = 0;  // the room the cell enters; 0 for locked and gated cells
};

// Builds the cells into the view's content, with their touch handling.
std::vector<LevelCell> buildLevelGrid(const qm::ScrollViewPtr& view);

}  // namespace game
