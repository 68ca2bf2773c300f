// The key loop shared by every box: focus moves with Tab and Shift+Tab over the edit field
// (when there is one) and the buttons; buttons are chosen with Alt+letter, Enter or a click;
// keys for the field edit it; pasted text is typed into the focused field and never chooses
// anything; any other key beeps. The box's window must be open and its controls laid out
// before RunDialog is called; the dialog keeps its state between calls.
#pragma once

#include <optional>
#include <string>

#include "platform/machine.h"
#include "toolkit/button_row.h"
#include "toolkit/edit_field.h"

namespace rod {

struct Dialog {
  ButtonRow buttons;
  int escape_button = 0;  // the button that Esc chooses
  int enter_button = 0;   // the button that Enter in the field chooses
  std::optional<EditField> field;
  int field_col = 0;
  int field_row = 0;
  std::string field_takes;  // the characters the field takes; empty for any printable one
  bool upper_case = false;  // typed a-z become A-Z
  int spin_col = 0;         // column of the up mark (the down mark follows); 0 for none
  int focus = 0;            // 0 is the field when there is one; the buttons follow in order
};

struct DialogEnd {
  int button = -1;  // the chosen button, or -1 when the operator asked to spin
  int spin = 0;     // +1 or -1 with button -1
};

// Draws the controls and reads keys until a button is chosen or a spin is asked for.
DialogEnd RunDialog(Machine& machine, Dialog& dialog);

}  // namespace rod
