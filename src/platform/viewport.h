// Which rows of the 80x25 screen a terminal with fewer rows shows: the top ones while all that
// is drawn fits there, otherwise scrolled just enough to show the lowest thing drawn and the
// cursor. Every back end draws and maps clicks through the same offset.
#pragma once

#include <array>
#include <string>

#include "platform/screen.h"

namespace rod {

// The screen row shown on the terminal's first row, from 1. A cell counts as drawn unless it
// is a blank (space, byte 0 or 255) on a black background.
int FirstShownRow(const Screen& screen, int terminal_rows);

// The smallest terminal that shows the screen: all but its last row, which the viewport
// scrolls to.
inline bool TooSmallForScreen(int terminal_cols, int terminal_rows) {
  return terminal_cols < kScreenCols || terminal_rows < kScreenRows - 1;
}

// The notice a terminal smaller than 80x24 shows instead of the screen, one line a row.
std::array<std::string, 2> SizeNotice(int terminal_cols, int terminal_rows);

}  // namespace rod
