/*
 * Splits a text into box lines and shows them in a framed window above a row of buttons, then
 * waits until a button is chosen and puts the screen back. SplitBoxLines feeds ShowTextDialog.
 * ShowTextDialog sizes the window to the widest of the title, lines and buttons, places it with
 * PlaceWindow and draws it with OpenWindow. Only then does it lay out the buttons and hand control
 * to RunDialog.
 */
#include "toolkit/text_dialog.h"

#include <algorithm>

#include "toolkit/box_style.h"
#include "toolkit/dialog.h"
#include "toolkit/window.h"

namespace rod {
namespace {

// Frame, blank, the lines, blank, buttons, frame; the shadow takes one more row.
constexpr int kRowsAroundText = 5;
// One row is left for the shadow, so the tallest box still fits on the screen with its shadow.
constexpr int kMaxLines = kScreenRows - kRowsAroundText - 1;
constexpr int kSideRoom = 4;  // frame and one blank either side

}  // namespace

std::vector<std::string> SplitBoxLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t bar = text.find('|', start);
    // With no bar left, npos as the length takes the rest of the text. A text ending in "|" gives
    // a last empty line, and an empty text gives one empty line.
    const std::string line = text.substr(start, bar == std::string::npos ? bar : bar - start);
    lines.push_back(line.substr(0, kMaxBoxText));
    if (bar == std::string::npos) return lines;
    start = bar + 1;
  }
}

int ShowTextDialog(Machine& machine, const std::string& title, const std::string& text,
                   const std::vector<std::string>& labels, int escape_button) {
  std::vector<std::string> lines = SplitBoxLines(text);
  // Lines past kMaxLines are dropped so the box stays on the screen.
  if (lines.size() > kMaxLines) lines.resize(kMaxLines);
  Dialog dialog;
  dialog.buttons = MakeButtonRow(labels);
  dialog.escape_button = escape_button;

  int inner = std::max(ButtonRowWidth(dialog.buttons), static_cast<int>(title.size()));
  for (const std::string& line : lines) inner = std::max(inner, static_cast<int>(line.size()));
  // The inner width is cut to kMaxBoxText even when the title or the button row is wider.
  inner = std::min(inner, kMaxBoxText);
  const int height = static_cast<int>(lines.size()) + kRowsAroundText;
  // Column and row 0 centre the box. The width adds the frame and one blank on each side: an inner
  // width of 20 gives 24.
  const Rect frame = PlaceWindow(0, 0, inner + kSideRoom, height);

  const Window window = OpenWindow(machine.screen, frame, title);
  const int left = frame.col + kSideRoom / 2;
  for (size_t i = 0; i < lines.size(); ++i)
    PutText(machine.screen, left, frame.row + 2 + static_cast<int>(i), lines[i], kBoxAttr, inner);
  // The buttons go on the row just above the bottom border.
  LayoutButtons(dialog.buttons, left, inner, frame.row + height - 2);
  const int chosen = RunDialog(machine, dialog).button;
  CloseWindow(machine.screen, window);
  return chosen;
}

}  // namespace rod
