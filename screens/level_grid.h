#pragma once
// The grid of the level select: rows of 5 numbered cells in the scroll view's content, cell
// (row r, column c) centred at (55 c, 55 r), one cell per room of the room table. Cells up to
// lastLevelOpened enter their room, later ones are locked, cell 25 may stand as the rating
// gate. The cells of a row past the last room are built and hidden (with 50 rooms, the
// eleventh row), so that exactly one cell per room shows.
#include <vector>

#include "engine/scroll_view.h"

namespace game {

constexpr int kGridColumns = 5;
constexpr float kCellSpacing = 55, kCellSize = 50, kCellLabelSize = 20;
// Rows built: those the rooms fill, and one more that holds at least one hidden cell.
int gridRows();
// The scroll view's content: every row that shows a cell, and a margin.
float gridContentHeight();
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
