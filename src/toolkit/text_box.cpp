/*
 * Opens the shared input box with a text field, runs its dialog once, closes the window, and
 * returns the field's text on OK or the start text otherwise.
 */
#include "toolkit/text_box.h"

#include <algorithm>

#include "platform/text_limit.h"
#include "toolkit/input_box.h"

namespace rod {
namespace {

constexpr int kWidestField = 30;

}  // namespace

std::string TextInputBox(Machine& machine, int col, int row, int max_length,
                         const std::string& prompt, const std::string& title,
                         const std::string& start, bool upper_case) {
  // A max_length of 0 or less still gives a one-character field; anything above kMaxText is held
  // to it.
  const int length = std::clamp(max_length, 1, static_cast<int>(kMaxText));
  // The third argument is capped at kWidestField, so a length of 50 passes 50 and 30.
  InputBox box = OpenInputBox(
      machine, col, row, prompt, title,
      MakeEditField(start, static_cast<size_t>(length), std::min(length, kWidestField)), false);
  box.dialog.upper_case = upper_case;
  const DialogEnd end = RunDialog(machine, box.dialog);
  CloseWindow(machine.screen, box.window);
  // Any end other than the OK button gives back start unchanged.
  return end.button == kOkButton ? box.dialog.field->text : start;
}

}  // namespace rod
