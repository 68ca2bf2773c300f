/*
 * Chooses which screen row a shorter terminal shows first: the lowest row with a drawn cell, or
 * the visible cursor's row if that is lower, is kept on the terminal's last row.
 */
#include "platform/viewport.h"

#include <algorithm>

namespace rod {
namespace {

bool Drawn(Cell cell) {
  const bool blank = cell.ch == ' ' || cell.ch == 0 || cell.ch == 0xFF;
  return !blank || (cell.attr & 0x70) != 0;
}

int LowestDrawnRow(const Screen& screen) {
  for (int row = kScreenRows; row >= 1; --row) {
    for (int col = 1; col <= kScreenCols; ++col) {
      if (Drawn(screen.At(col, row))) return row;
    }
  }
  return 1;
}

}  // namespace

int FirstShownRow(const Screen& screen, int terminal_rows) {
  if (terminal_rows >= kScreenRows) return 1;
  int lowest = LowestDrawnRow(screen);
  const Cursor& cursor = screen.GetCursor();
  if (cursor.visible) lowest = std::max(lowest, cursor.row);
  const int last_top = kScreenRows - std::max(terminal_rows, 1) + 1;
  // With 24 terminal rows and something drawn on row 25: 25 - 24 + 1 = 2, and last_top is also 2,
  // so rows 2 to 25 show.
  return std::clamp(lowest - terminal_rows + 1, 1, last_top);
}

std::array<std::string, 2> SizeNotice(int terminal_cols, int terminal_rows) {
  return {"RODEDEDA needs a terminal of at least 80x24 (now " + std::to_string(terminal_cols) +
              "x" + std::to_string(terminal_rows) + ").",
          "Ctrl-C ends RODEDEDA."};
}

}  // namespace rod
