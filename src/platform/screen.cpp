/*
 * Keeps the cell grid, cursor and current attribute of the text screen; every write goes through
 * Put, which drops positions off the screen, and writing advances the cursor, wrapping and
 * scrolling as text mode does.
 */
#include "platform/screen.h"

#include <algorithm>

namespace rod {
namespace {

bool OnScreen(int col, int row) {
  return col >= 1 && col <= kScreenCols && row >= 1 && row <= kScreenRows;
}

size_t IndexOf(int col, int row) {
  // Row-major and one-based: column 1 of row 2 is index 80.
  return static_cast<size_t>((row - 1) * kScreenCols + (col - 1));
}

}  // namespace

Screen::Screen() { cells_.fill(Cell{}); }

Cell Screen::At(int col, int row) const {
  return OnScreen(col, row) ? cells_[IndexOf(col, row)] : Cell{};
}

void Screen::Put(int col, int row, Cell cell) {
  if (OnScreen(col, row)) cells_[IndexOf(col, row)] = cell;
}

void Screen::SetForeground(int value) {
  // For example 17 gives foreground 1 with bit 7 set; the background bits are kept, the old blink
  // bit is not.
  const uint8_t blink = value > 15 ? 0x80 : 0x00;
  attr_ = static_cast<uint8_t>((attr_ & 0x70) | (value & 0x0F) | blink);
}

void Screen::SetBackground(int value) {
  // For example 9 keeps only 1, giving background bits 0x10.
  attr_ = static_cast<uint8_t>((attr_ & 0x8F) | ((value & 0x07) << 4));
}

void Screen::Clear() {
  cells_.fill(Cell{' ', attr_});
  cursor_.col = 1;
  cursor_.row = 1;
}

void Screen::ClearToEol() {
  for (int col = cursor_.col; col <= kScreenCols; ++col) Put(col, cursor_.row, Cell{' ', attr_});
}

void Screen::MoveCursor(int col, int row) {
  if (!OnScreen(col, row)) return;
  cursor_.col = col;
  cursor_.row = row;
}

void Screen::Write(uint8_t ch) {
  Put(cursor_.col, cursor_.row, Cell{ch, attr_});
  // Writing the last column wraps at once, so a byte put at 80,25 scrolls the screen up straight
  // away.
  if (++cursor_.col > kScreenCols) NewLine();
}

void Screen::Write(const std::string& text) {
  for (char c : text) Write(static_cast<uint8_t>(c));
}

void Screen::NewLine() {
  cursor_.col = 1;
  if (cursor_.row < kScreenRows) {
    ++cursor_.row;
  } else {
    ScrollUp();
  }
}

void Screen::ScrollUp() {
  std::copy(cells_.begin() + kScreenCols, cells_.end(), cells_.begin());
  // Rows 2 to 25 move up one row and the freed bottom row is blanked in the current attribute.
  std::fill(cells_.end() - kScreenCols, cells_.end(), Cell{' ', attr_});
}

SavedArea Screen::Save(Rect rect) const {
  SavedArea saved{rect, {}, cursor_, attr_};
  // max stops a negative size from reserving; the loops then add nothing.
  saved.cells.reserve(static_cast<size_t>(std::max(0, rect.width * rect.height)));
  for (int row = rect.row; row < rect.row + rect.height; ++row)
    for (int col = rect.col; col < rect.col + rect.width; ++col)
      saved.cells.push_back(At(col, row));
  return saved;
}

void Screen::Restore(const SavedArea& saved) {
  size_t i = 0;
  const Rect& r = saved.rect;
  for (int row = r.row; row < r.row + r.height; ++row)
    for (int col = r.col; col < r.col + r.width; ++col) Put(col, row, saved.cells[i++]);
  cursor_ = saved.cursor;
  attr_ = saved.attr;
}

std::string Screen::RowText(int row) const {
  std::string text;
  for (int col = 1; col <= kScreenCols; ++col) text += static_cast<char>(At(col, row).ch);
  return text;
}

}  // namespace rod
