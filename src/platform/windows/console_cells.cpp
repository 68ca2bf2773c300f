/*
 * Turns the screen model into console cells, mapping each CP437 byte to Unicode and keeping only
 * the attribute's low seven bits.
 */
#include "platform/windows/console_cells.h"

#include "platform/cp437.h"

namespace rod {

CHAR_INFO ConsoleCell(Cell cell) {
  CHAR_INFO info = {};
  info.Char.UnicodeChar = static_cast<WCHAR>(Cp437ToUnicode(cell.ch));
  info.Attributes = static_cast<WORD>(cell.attr & 0x7F);
  return info;
}

void ToConsoleCells(const Screen& screen, ConsoleCells& cells) {
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) {
      // Row-major from zero: column 1 of row 2 lands at index 80.
      cells[static_cast<size_t>((row - 1) * kScreenCols + col - 1)] =
          ConsoleCell(screen.At(col, row));
    }
  }
}

}  // namespace rod
