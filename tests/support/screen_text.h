// Reading a screen in tests: the text of some cells, and where a text stands.
#pragma once

#include <string>

#include "platform/screen.h"

namespace rod::testing {

// The cells of a row from col on, as text.
inline std::string ScreenText(const Screen& screen, int col, int row, int width) {
  return screen.RowText(row).substr(static_cast<size_t>(col - 1), static_cast<size_t>(width));
}

// The first row that holds the text, or 0.
inline int RowHolding(const Screen& screen, const std::string& text) {
  for (int row = 1; row <= kScreenRows; ++row)
    if (screen.RowText(row).find(text) != std::string::npos) return row;
  return 0;
}

inline bool ScreenShows(const Screen& screen, const std::string& text) {
  return RowHolding(screen, text) != 0;
}

}  // namespace rod::testing
