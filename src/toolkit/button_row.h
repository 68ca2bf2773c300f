// A row of push buttons along the bottom of a box. Each button's first letter is its Alt
// letter, drawn highlighted; the focused button is drawn in its own colours between marks.
#pragma once

#include <string>
#include <vector>

#include "platform/key.h"
#include "platform/screen.h"

namespace rod {

struct Button {
  std::string label;
  int col = 0;  // left edge, set by LayoutButtons
};

struct ButtonRow {
  std::vector<Button> buttons;
  int row = 0;
};

ButtonRow MakeButtonRow(const std::vector<std::string>& labels);
int ButtonRowWidth(const ButtonRow& row);
// Centres the row on the columns left .. left + width - 1 of the given screen row.
void LayoutButtons(ButtonRow& row, int left, int width, int screen_row);
// `focused` is a button index, or -1 when the focus is elsewhere.
void DrawButtons(Screen& screen, const ButtonRow& row, int focused);

// The index of the button at the clicked cell, or -1.
int ButtonAt(const ButtonRow& row, int col, int screen_row);
// The index of the button that this Alt+letter key chooses, or -1.
int ButtonForAltKey(const ButtonRow& row, const Key& key);

}  // namespace rod
