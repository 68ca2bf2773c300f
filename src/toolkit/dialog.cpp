#include "toolkit/dialog.h"

#include "platform/ascii_case.h"
#include "toolkit/box_style.h"
#include "toolkit/message_box.h"

namespace rod {
namespace {

constexpr char kFieldFullTitle[] = " Field Full ";
constexpr char kFieldFullText[] =
    "The field is full. Press Ins to change to overtype|mode or delete some characters.";

int ControlCount(const Dialog& d) {
  return static_cast<int>(d.buttons.buttons.size()) + (d.field ? 1 : 0);
}

bool FieldHasFocus(const Dialog& d) { return d.field && d.focus == 0; }

int FocusedButton(const Dialog& d) { return FieldHasFocus(d) ? -1 : d.focus - (d.field ? 1 : 0); }

void FocusButton(Dialog& d, int button) { d.focus = button + (d.field ? 1 : 0); }

void Draw(Screen& screen, const Dialog& d) {
  DrawButtons(screen, d.buttons, FocusedButton(d));
  if (d.field) {
    const bool focused = FieldHasFocus(d);
    DrawField(screen, *d.field, d.field_col, d.field_row, focused ? kFocusFieldAttr : kFieldAttr);
    if (focused) screen.MoveCursor(FieldCursorCol(*d.field, d.field_col), d.field_row);
    screen.SetCursorVisible(focused);
  } else {
    screen.SetCursorVisible(false);
  }
}

bool Printable(uint8_t ch) { return ch >= 32 && ch != 127; }

// A printable character for the focused field; false when the field does not take it.
bool TypeIntoField(Machine& machine, Dialog& d, uint8_t ch) {
  if (!d.field_takes.empty() && d.field_takes.find(static_cast<char>(ch)) == std::string::npos)
    return false;
  if (d.upper_case) ch = static_cast<uint8_t>(UpperCaseChar(static_cast<char>(ch)));
  switch (TypeChar(*d.field, ch)) {
    case TypeResult::kStored: break;
    // The message box takes the rest of a paste that overflows, so it shows once per paste.
    case TypeResult::kFull: MessageBox(machine, kFieldFullTitle, kFieldFullText); break;
    case TypeResult::kNoRoom: Beep(machine); break;
  }
  return true;
}

// A key for the focused field; false when the field has no use for it.
bool FieldKey(Machine& machine, Dialog& d, const Key& key) {
  if (key.ch != 0 && Printable(key.ch)) return TypeIntoField(machine, d, key.ch);
  return EditKey(*d.field, key);
}

// Pasted text is typed into the focused field; it never presses a button or moves the focus.
// Where no field has the focus, the whole paste gets one beep. True when the field may have
// changed: the rest of a paste costs no redraw.
bool PastedKey(Machine& machine, Dialog& d, const Key& key) {
  const bool field = FieldHasFocus(d);
  switch (key.paste) {
    case Paste::kBegin:
      if (!field) Beep(machine);
      return false;
    case Paste::kChar:
      if (!field || !Printable(key.ch)) return false;
      if (!TypeIntoField(machine, d, key.ch)) Beep(machine);
      return true;
    case Paste::kNoCp437:
      if (field) Beep(machine);
      return false;
    case Paste::kNone:
    case Paste::kEnd: break;
  }
  return false;
}

// A click that chooses nothing may still land on the field or on a spin mark.
std::optional<DialogEnd> Click(Dialog& d, const Key& key) {
  const int button = ButtonAt(d.buttons, key.col, key.row);
  if (button >= 0) return DialogEnd{button, 0};
  if (d.spin_col != 0 && key.row == d.field_row) {
    if (key.col == d.spin_col) return DialogEnd{-1, +1};
    if (key.col == d.spin_col + 1) return DialogEnd{-1, -1};
  }
  if (d.field && key.row == d.field_row && key.col >= d.field_col &&
      key.col < d.field_col + d.field->width) {
    d.focus = 0;
    ClickField(*d.field, key.col - d.field_col);
  }
  return std::nullopt;
}

}  // namespace

DialogEnd RunDialog(Machine& machine, Dialog& dialog) {
  bool redraw = true;
  for (;;) {
    if (redraw) Draw(machine.screen, dialog);
    redraw = true;
    const Key key = ReadKey(machine);
    if (key.paste != Paste::kNone) {
      redraw = PastedKey(machine, dialog, key);
      continue;
    }
    if (key.click) {
      if (const auto end = Click(dialog, key)) return *end;
      continue;
    }
    if (key.ch == keys::kEsc) return DialogEnd{dialog.escape_button, 0};
    if (key.ch == keys::kEnter) {
      if (FieldHasFocus(dialog)) return DialogEnd{dialog.enter_button, 0};
      return DialogEnd{FocusedButton(dialog), 0};
    }
    const int controls = ControlCount(dialog);
    if (controls > 0 && key.ch == keys::kTab) {
      dialog.focus = (dialog.focus + 1) % controls;
      continue;
    }
    if (controls > 0 && key.ch == 0 && key.scan == keys::kShiftTab) {
      dialog.focus = (dialog.focus + controls - 1) % controls;
      continue;
    }
    if (const int button = ButtonForAltKey(dialog.buttons, key); button >= 0) {
      FocusButton(dialog, button);
      return DialogEnd{button, 0};
    }
    if (dialog.spin_col != 0 && key.ch == 0 && key.scan == keys::kAltUp) return DialogEnd{-1, +1};
    if (dialog.spin_col != 0 && key.ch == 0 && key.scan == keys::kAltDown) return DialogEnd{-1, -1};
    if (FieldHasFocus(dialog) && FieldKey(machine, dialog, key)) continue;
    Beep(machine);
  }
}

}  // namespace rod
