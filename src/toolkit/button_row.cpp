/*
 * Lays out, draws and hit-tests a row of push buttons. MakeButtonRow leaves every column at 0, so
 * LayoutButtons must run before DrawButtons or ButtonAt, which use the row and columns it sets.
 * Each button is its label with two cells on either side, and two blanks separate neighbouring
 * buttons. Each label's first character is drawn in the hot colour and is matched against the Alt
 * letter of a key.
 */
#include "toolkit/button_row.h"

#include "platform/ascii_case.h"
#include "toolkit/box_style.h"
#include "toolkit/window.h"

namespace rod {
namespace {

constexpr int kGap = 2;  // blanks between two buttons

// Room for a mark and a blank either side of the label.
int ButtonWidth(const Button& button) { return static_cast<int>(button.label.size()) + 4; }

}  // namespace

ButtonRow MakeButtonRow(const std::vector<std::string>& labels) {
  ButtonRow row;
  for (const std::string& label : labels) row.buttons.push_back(Button{label, 0});
  return row;
}

int ButtonRowWidth(const ButtonRow& row) {
  int width = 0;
  for (const Button& button : row.buttons) width += ButtonWidth(button) + kGap;
  // The last button has no gap after it. For "OK" and "Cancel": (6 + 2) + (10 + 2) - 2 = 18.
  return row.buttons.empty() ? 0 : width - kGap;
}

void LayoutButtons(ButtonRow& row, int left, int width, int screen_row) {
  row.row = screen_row;
  // For width 30 and a row 18 wide, the row starts at left + 6. An odd leftover column goes to the
  // right.
  int col = left + (width - ButtonRowWidth(row)) / 2;
  for (Button& button : row.buttons) {
    button.col = col;
    col += ButtonWidth(button) + kGap;
  }
}

void DrawButtons(Screen& screen, const ButtonRow& row, int focused) {
  for (size_t i = 0; i < row.buttons.size(); ++i) {
    const Button& button = row.buttons[i];
    const bool has_focus = static_cast<int>(i) == focused;
    const uint8_t attr = has_focus ? kFocusButtonAttr : kButtonAttr;
    const uint8_t hot = has_focus ? kFocusButtonHotAttr : kButtonHotAttr;
    const int width = ButtonWidth(button);
    // Blanks the whole button first, so the cells for the marks and the padding take the button's
    // colour.
    PutText(screen, button.col, row.row, std::string(static_cast<size_t>(width), ' '), attr, width);
    PutText(screen, button.col + 2, row.row, button.label, attr, width);
    if (!button.label.empty()) {
      // Redraws the label's first cell in the hot colour over the plain one.
      screen.Put(button.col + 2, row.row, Cell{static_cast<uint8_t>(button.label[0]), hot});
    }
    if (has_focus) {
      // The marks take the outermost cells, so a blank stays between each mark and the label.
      screen.Put(button.col, row.row, Cell{kFocusLeftMark, attr});
      screen.Put(button.col + width - 1, row.row, Cell{kFocusRightMark, attr});
    }
  }
}

int ButtonAt(const ButtonRow& row, int col, int screen_row) {
  if (screen_row != row.row) return -1;
  for (size_t i = 0; i < row.buttons.size(); ++i) {
    const Button& button = row.buttons[i];
    // Any cell of a button, including its mark cells, counts as that button. Clicks in the gaps
    // give -1.
    if (col >= button.col && col < button.col + ButtonWidth(button)) return static_cast<int>(i);
  }
  return -1;
}

int ButtonForAltKey(const ButtonRow& row, const Key& key) {
  // Clicks and keys that carry a character are not Alt combinations. The letter comes from the
  // scan code alone.
  if (key.click || key.ch != 0) return -1;
  const char letter = AltLetter(key.scan);
  if (letter == 0) return -1;
  for (size_t i = 0; i < row.buttons.size(); ++i) {
    const std::string& label = row.buttons[i].label;
    // When two labels share a first letter, the earlier button wins.
    if (!label.empty() && UpperCaseChar(label[0]) == letter) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace rod
