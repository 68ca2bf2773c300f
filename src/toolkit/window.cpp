/*
 * Places, draws and removes framed windows. PlaceWindow fixes the frame on the screen. OpenWindow
 * saves the area under the frame and its shadow, then draws the shadow, the frame and the title.
 * CloseWindow puts that saved area back. The save has to come before any drawing, because closing
 * brings back only what was saved.
 */
#include "toolkit/window.h"

#include <algorithm>

#include "toolkit/box_style.h"

namespace rod {
namespace {

constexpr int kShadowCols = 2;
constexpr int kShadowRows = 1;

int PlaceOnAxis(int wanted, int size, int screen_size) {
  // Coordinates start at 1, and 0 centres: a size of 24 on 80 columns gives (80-24)/2+1 = 29.
  if (wanted == 0) return std::max(1, (screen_size - size) / 2 + 1);
  // Otherwise the far edge is kept on the screen, and a window larger than the screen starts at 1.
  return std::clamp(wanted, 1, std::max(1, screen_size - size + 1));
}

void DarkenCell(Screen& screen, int col, int row) {
  Cell cell = screen.At(col, row);
  // Only the attribute changes, so the glyph under the shadow stays where it was.
  cell.attr = kShadowAttr;
  screen.Put(col, row, cell);
}

void DrawShadow(Screen& screen, const Rect& f) {
  // The right strip is two columns wide. It starts one row below the top and runs one row past the
  // bottom.
  for (int row = f.row + kShadowRows; row < f.row + f.height + kShadowRows; ++row)
    for (int col = f.col + f.width; col < f.col + f.width + kShadowCols; ++col)
      DarkenCell(screen, col, row);
  // The bottom strip starts two columns in and meets the right strip at the corner.
  for (int col = f.col + kShadowCols; col < f.col + f.width; ++col)
    DarkenCell(screen, col, f.row + f.height);
}

void DrawFrame(Screen& screen, const Rect& f) {
  const int right = f.col + f.width - 1;
  const int bottom = f.row + f.height - 1;
  for (int row = f.row; row <= bottom; ++row) {
    for (int col = f.col; col <= right; ++col) {
      uint8_t ch = ' ';
      const bool edge_row = row == f.row || row == bottom;
      // Later assignments win: the sides override the edge rows, and the corners override both.
      if (edge_row) ch = frame::kHorizontal;
      if (col == f.col || col == right) ch = frame::kVertical;
      if (row == f.row && col == f.col) ch = frame::kTopLeft;
      if (row == f.row && col == right) ch = frame::kTopRight;
      if (row == bottom && col == f.col) ch = frame::kBottomLeft;
      if (row == bottom && col == right) ch = frame::kBottomRight;
      screen.Put(col, row, Cell{ch, kBoxAttr});
    }
  }
}

}  // namespace

Rect PlaceWindow(int col, int row, int width, int height) {
  return Rect{PlaceOnAxis(col, width, kScreenCols), PlaceOnAxis(row, height, kScreenRows), width,
              height};
}

Window OpenWindow(Screen& screen, Rect frame, const std::string& title) {
  // The saved area includes the shadow's two columns and one row, which lie outside the frame.
  const Rect with_shadow{frame.col, frame.row, frame.width + kShadowCols,
                         frame.height + kShadowRows};
  Window window{frame, screen.Save(with_shadow)};
  DrawShadow(screen, frame);
  DrawFrame(screen, frame);
  // Room is the top border between the corners. With a width of 24 and a title of 10, the title
  // starts at frame.col + 1 + 6.
  const int room = frame.width - 2;
  const int shown = std::min(static_cast<int>(title.size()), room);
  if (shown > 0) {
    PutText(screen, frame.col + 1 + (room - shown) / 2, frame.row, title, kTitleAttr, shown);
  }
  return window;
}

void CloseWindow(Screen& screen, const Window& window) { screen.Restore(window.beneath); }

void PutText(Screen& screen, int col, int row, const std::string& text, uint8_t attr,
             int max_width) {
  const int shown = std::min(static_cast<int>(text.size()), max_width);
  for (int i = 0; i < shown; ++i)
    screen.Put(col + i, row, Cell{static_cast<uint8_t>(text[static_cast<size_t>(i)]), attr});
}

}  // namespace rod
