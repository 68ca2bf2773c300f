// The screen model as console cells: glyphs through CP437, the attribute byte as the console's.
#include "platform/windows/console_cells.h"

#include <gtest/gtest.h>

namespace rod {
namespace {

TEST(ConsoleCells, TheAttributeIsTheConsolesAndBlinkIsDropped) {
  struct Case {
    Cell cell;
    WCHAR glyph;
    WORD attributes;
  } cases[] = {
      {{'A', 0x07}, L'A', FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE},
      {{0xC9, 0x1E},
       L'\u2554',
       BACKGROUND_BLUE | FOREGROUND_INTENSITY | FOREGROUND_RED | FOREGROUND_GREEN},
      {{0x03, 0x4C}, L'\u2665', BACKGROUND_RED | FOREGROUND_INTENSITY | FOREGROUND_RED},
      {{0x00, 0x8F}, L' ', 0x0F},  // blinking white on black shows steady
      {{0xFF, 0xF0}, L'\u00A0', BACKGROUND_RED | BACKGROUND_GREEN | BACKGROUND_BLUE},
  };
  for (const Case& c : cases) {
    // The glyph goes through CP437; NUL shows as a space and 0xFF as a no-break space. The
    // attribute keeps its low seven bits as console flags, so 0x8F loses only its blink bit and
    // gives 0x0F.
    const CHAR_INFO info = ConsoleCell(c.cell);
    EXPECT_EQ(info.Char.UnicodeChar, c.glyph) << int{c.cell.ch};
    EXPECT_EQ(info.Attributes, c.attributes) << int{c.cell.attr};
  }
}

TEST(ConsoleCells, CellsGoRowByRowFromTheTopLeft) {
  Screen screen;
  screen.Put(1, 1, {'a', 0x07});
  screen.Put(80, 1, {'b', 0x07});
  screen.Put(1, 2, {'c', 0x07});
  screen.Put(80, 25, {'d', 0x07});
  ConsoleCells cells;
  // The array is row-major from the top left, at index (row - 1) * 80 + (col - 1). For example,
  // (80, 25) is at 24 * 80 + 79 = 1999.
  ToConsoleCells(screen, cells);
  EXPECT_EQ(cells[0].Char.UnicodeChar, L'a');
  EXPECT_EQ(cells[79].Char.UnicodeChar, L'b');
  EXPECT_EQ(cells[80].Char.UnicodeChar, L'c');
  EXPECT_EQ(cells[80 * 25 - 1].Char.UnicodeChar, L'd');
}

}  // namespace
}  // namespace rod
