#include "toolkit/number_box.h"

#include <algorithm>
#include <optional>

#include "toolkit/box_style.h"
#include "toolkit/input_box.h"
#include "toolkit/message_box.h"

namespace rod {
namespace {

constexpr char kNumberChars[] = "0123456789-.Ee";
constexpr char kValidationTitle[] = " Validation Error ";
constexpr char kNotWholeText[] = "Invalid number - make correction!";
constexpr char kRangeText[] = "Error value must be in the range ";
// Past this a number is outside every bound a box is given (the largest, a record count,
// stays below 2^58); capping there keeps long texts from overflowing.
constexpr int64_t kBeyondAnyBound = int64_t{1} << 62;

// The field's text as a whole number: an empty text is 0; otherwise an optional "-" and
// decimal digits only.
std::optional<int64_t> WholeNumber(const std::string& text) {
  if (text.empty()) return 0;
  const bool negative = text[0] == '-';
  const std::string digits = text.substr(negative ? 1 : 0);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  int64_t number = 0;
  for (char d : digits) {
    const int digit = d - '0';
    number = number > (kBeyondAnyBound - digit) / 10 ? kBeyondAnyBound : number * 10 + digit;
  }
  return negative ? -number : number;
}

int FieldWidth(int64_t lower, int64_t upper) {
  return static_cast<int>(std::max(std::to_string(lower).size(), std::to_string(upper).size()));
}

void DrawSpinMarks(Screen& screen, const Dialog& d) {
  screen.Put(d.spin_col, d.field_row, Cell{kSpinUpMark, kSpinAttr});
  screen.Put(d.spin_col + 1, d.field_row, Cell{kSpinDownMark, kSpinAttr});
}

void Spin(Machine& machine, EditField& field, int step, int64_t lower, int64_t upper) {
  const std::optional<int64_t> now = WholeNumber(field.text);
  if (!now) {
    Beep(machine);
    return;
  }
  int64_t next = *now + step;
  if (next > upper) next = upper;
  if (next < lower) next = lower;
  if (next == *now && !field.text.empty()) {
    Beep(machine);
    return;
  }
  ReplaceFieldText(field, std::to_string(next));
}

// The accepted number, or nothing after telling the operator what is wrong.
std::optional<int64_t> Validate(Machine& machine, const std::string& text, int64_t lower,
                                int64_t upper) {
  const std::optional<int64_t> number = WholeNumber(text);
  if (!number) {
    MessageBox(machine, kValidationTitle, kNotWholeText);
    return std::nullopt;
  }
  if (*number < lower || *number > upper) {
    MessageBox(machine, kValidationTitle,
               kRangeText + std::to_string(lower) + " to " + std::to_string(upper));
    return std::nullopt;
  }
  return *number;
}

}  // namespace

int64_t NumberInputBox(Machine& machine, int col, int row, const std::string& prompt,
                       const std::string& title, int64_t value, int64_t lower, int64_t upper,
                       bool spin) {
  return AskNumber(machine, col, row, prompt, title, value, lower, upper, spin).value_or(value);
}

std::optional<int64_t> AskNumber(Machine& machine, int col, int row, const std::string& prompt,
                                 const std::string& title, int64_t value, int64_t lower,
                                 int64_t upper, bool spin) {
  // A stored value outside the bounds can have more digits than the bounds: the field
  // widens to show it whole rather than only its tail.
  const std::string start = std::to_string(value);
  const int width = std::max(FieldWidth(lower, upper), static_cast<int>(start.size()));
  InputBox box = OpenInputBox(machine, col, row, prompt, title,
                              MakeEditField(start, static_cast<size_t>(width), width), spin);
  Dialog& dialog = box.dialog;
  dialog.field_takes = kNumberChars;
  if (spin) DrawSpinMarks(machine.screen, dialog);
  for (;;) {
    const DialogEnd end = RunDialog(machine, dialog);
    if (end.button == kCancelButton) {
      CloseWindow(machine.screen, box.window);
      return std::nullopt;
    }
    if (end.button == kOkButton) {
      if (const std::optional<int64_t> accepted =
              Validate(machine, dialog.field->text, lower, upper)) {
        CloseWindow(machine.screen, box.window);
        return *accepted;
      }
      dialog.focus = 0;
    } else {
      Spin(machine, *dialog.field, end.spin, lower, upper);
    }
  }
}

}  // namespace rod
