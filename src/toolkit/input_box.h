// The window shared by the text and the number input box: the prompt and the edit field on
// one row (with spin marks after the field when asked for), OK and Cancel below.
// The caller closes `window` once the dialog has ended.
#pragma once

#include <string>

#include "platform/machine.h"
#include "toolkit/dialog.h"
#include "toolkit/edit_field.h"
#include "toolkit/window.h"

namespace rod {

constexpr int kOkButton = 0;
constexpr int kCancelButton = 1;

struct InputBox {
  Window window;
  Dialog dialog;  // the field has the focus
};

// col and row 0 centre the box. The prompt is cut to leave room for the field.
InputBox OpenInputBox(Machine& machine, int col, int row, const std::string& prompt,
                      const std::string& title, EditField field, bool spin);

}  // namespace rod
