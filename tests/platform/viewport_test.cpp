/*
 * Tests FirstShownRow, which picks the first of the 25 screen rows to show on a terminal that may
 * have fewer rows. It starts at row 1 while the last drawn row and a visible cursor fit. Otherwise
 * it scrolls just far enough to bring the lower of the two onto the terminal's last row.
 */
#include "platform/viewport.h"

#include <gtest/gtest.h>

namespace rod {
namespace {

// A screen drawn on rows first to last, the cursor where given.
Screen Drawn(int first, int last, int cursor_row, bool cursor_visible) {
  Screen screen;
  // Column 10 is arbitrary; any drawn cell marks its row.
  for (int row = first; row <= last; ++row) screen.Put(10, row, Cell{'x', kDefaultAttr});
  screen.MoveCursor(1, cursor_row);
  screen.SetCursorVisible(cursor_visible);
  return screen;
}

TEST(Viewport, TopRowsWhileAllFitsElseScrolledJustEnough) {
  const struct {
    const char* what;
    Screen screen;
    int terminal_rows;
    int first;
  } cases[] = {
      {"the record screen", Drawn(1, 17, 18, false), 24, 1},
      {"a notice down to row 24", Drawn(1, 24, 24, false), 24, 1},
      {"a notice on the last row", Drawn(1, 25, 1, false), 24, 2},
      {"the cursor on the last row", Drawn(1, 17, 25, true), 24, 2},
      {"a hidden cursor there counts for nothing", Drawn(1, 17, 25, false), 24, 1},
      {"a terminal of 25 rows", Drawn(1, 25, 25, true), 25, 1},
      {"a larger one", Drawn(1, 25, 25, true), 50, 1},
      {"fewer rows scroll no further than the last", Drawn(1, 25, 25, true), 20, 6},
      {"a blank screen", Screen(), 24, 1},
  };
  // For example, drawn down to row 25 on 24 rows gives 25 - 24 + 1 = 2, and on 20 rows gives 6.
  for (const auto& c : cases) {
    EXPECT_EQ(FirstShownRow(c.screen, c.terminal_rows), c.first) << c.what;
  }
}

TEST(Viewport, ABlankCountsAsDrawnOnlyOnAColouredBackground) {
  const struct {
    Cell cell;
    int first;
  } cases[] = {
      {{' ', 0x07}, 1}, {{0, 0x0F}, 1},    {{0xFF, 0x87}, 1},
      {{' ', 0x17}, 2}, {{'.', 0x07}, 2},  {{0xDB, 0x00}, 2},
  };
  for (const auto& c : cases) {
    Screen screen;
    // The cursor is hidden so that only the cell on row 25 decides.
    screen.SetCursorVisible(false);
    screen.Put(40, 25, c.cell);
    // Blanks (space, NUL, 0xFF) on a black background count as empty, even with the blink bit set
    // (0x87). A blue background (0x17), or any other glyph, counts as drawn, even black on black
    // (0xDB, 0x00).
    EXPECT_EQ(FirstShownRow(screen, 24), c.first) << int(c.cell.ch) << " " << int(c.cell.attr);
  }
}

}  // namespace
}  // namespace rod
