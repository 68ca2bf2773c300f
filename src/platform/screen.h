// The 80x25 text-mode screen: a cell is a CP437 byte and a DOS attribute byte
// (foreground in bits 0-3, background in bits 4-6, blink in bit 7), plus the cursor.
// This model is the truth; a terminal only presents it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rod {

constexpr int kScreenCols = 80;
constexpr int kScreenRows = 25;
constexpr uint8_t kDefaultAttr = 0x07;  // light grey on black

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = kDefaultAttr;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// Columns and rows count from 1, column first, as on the DOS screen.
struct Rect {
  int col = 1;
  int row = 1;
  int width = 0;
  int height = 0;
};

struct Cursor {
  int col = 1;
  int row = 1;
  bool visible = true;
  friend bool operator==(const Cursor&, const Cursor&) = default;
};

// What lay beneath a window: its cells and the cursor, put back by Restore.
struct SavedArea {
  Rect rect;
  std::vector<Cell> cells;
  Cursor cursor;
  uint8_t attr = kDefaultAttr;
};

class Screen {
 public:
  Screen();

  Cell At(int col, int row) const;
  // Writes one cell; a position off the screen is ignored.
  void Put(int col, int row, Cell cell);

  uint8_t Attr() const { return attr_; }
  void SetAttr(uint8_t attr) { attr_ = attr; }
  // 0-15 sets the foreground and ends blinking; a value above 15 sets value % 16 and blinks.
  void SetForeground(int value);
  // Only the low three bits count; foreground and blink stay.
  void SetBackground(int value);

  void Clear();       // every cell blank in the current attribute, cursor to 1,1
  void ClearToEol();  // from the cursor to the end of its row; the cursor stays

  const Cursor& GetCursor() const { return cursor_; }
  // A position with either coordinate 0 or beyond the screen is ignored.
  void MoveCursor(int col, int row);
  void SetCursorVisible(bool visible) { cursor_.visible = visible; }

  // Writes at the cursor in the current attribute and advances, wrapping at column 80
  // and scrolling at row 25. Every byte is a glyph: control bytes move nothing.
  void Write(uint8_t ch);
  void Write(const std::string& text);
  void NewLine();  // cursor to column 1 of the next row, scrolling at the bottom

  SavedArea Save(Rect rect) const;
  void Restore(const SavedArea& saved);

  // The row's characters as CP437 bytes, for tests and plain-text dumps.
  std::string RowText(int row) const;

  friend bool operator==(const Screen&, const Screen&) = default;

 private:
  void ScrollUp();

  std::array<Cell, kScreenCols * kScreenRows> cells_{};
  Cursor cursor_;
  uint8_t attr_ = kDefaultAttr;
};

}  // namespace rod
