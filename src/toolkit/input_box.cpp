/*
 * Opens a box with OK and Cancel buttons, a prompt line holding an edit field and, optionally,
 * spin marks after the field. It fills the box's Dialog with the positions that RunDialog needs.
 * The inner width is the widest of the prompt line, the button row and the title, capped at
 * kMaxBoxText. The box adds side room to that width.
 */
#include "toolkit/input_box.h"

#include <algorithm>

#include "toolkit/box_style.h"

namespace rod {
namespace {

constexpr int kHeight = 6;  // frame, blank, prompt and field, blank, buttons, frame
constexpr int kSideRoom = 4;
constexpr int kSpinWidth = 2;

}  // namespace

InputBox OpenInputBox(Machine& machine, int col, int row, const std::string& prompt,
                      const std::string& title, EditField field, bool spin) {
  InputBox box;
  Dialog& d = box.dialog;
  d.buttons = MakeButtonRow({"OK", "Cancel"});
  d.escape_button = kCancelButton;
  d.enter_button = kOkButton;

  const int field_room = field.width + (spin ? kSpinWidth : 0);
  // The prompt gets what the field and one blank leave. A 20-column field with spin marks needs 22
  // columns, which leaves 72 - 1 - 22 = 49 for the prompt, clipped to that.
  const int prompt_room = kMaxBoxText - 1 - field_room;
  const int prompt_width = std::min(static_cast<int>(prompt.size()), prompt_room);
  // The blank between prompt and field is counted only when there is a prompt.
  const int line_width = (prompt_width > 0 ? prompt_width + 1 : 0) + field_room;
  const int inner =
      std::min(kMaxBoxText,
               std::max({line_width, ButtonRowWidth(d.buttons), static_cast<int>(title.size())}));
  const Rect frame = PlaceWindow(col, row, inner + kSideRoom, kHeight);
  box.window = OpenWindow(machine.screen, frame, title);

  // Centres the prompt line within the inner width, two columns in from the frame's left edge.
  const int left = frame.col + kSideRoom / 2 + (inner - line_width) / 2;
  PutText(machine.screen, left, frame.row + 2, prompt, kBoxAttr, prompt_width);
  d.field_row = frame.row + 2;
  d.field_col = left + (prompt_width > 0 ? prompt_width + 1 : 0);
  // The up mark sits just right of the field, and the down mark next to it.
  if (spin) d.spin_col = d.field_col + field.width;
  // The field is moved in only after its width has been read.
  d.field = std::move(field);
  // Puts the buttons on the row just above the bottom edge of the frame.
  LayoutButtons(d.buttons, frame.col + kSideRoom / 2, inner, frame.row + kHeight - 2);
  return box;
}

}  // namespace rod
