// The number input box: a prompt and a field for a whole number between two bounds, OK and
// Cancel below, centred when column and row are 0. It puts back the screen beneath it when
// it closes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/machine.h"

namespace rod {

// The field is as wide as the longer bound in decimal and takes only digits, "-", ".", "E"
// and "e". OK accepts an empty field as 0 and a whole number within the bounds; anything
// else is refused with a " Validation Error " message box and the box stays open. Cancel
// returns `value` exactly. With `spin`, arrow marks follow the field, and Alt+Up, Alt+Down
// or a click on a mark move the field's value one step, never leaving the bounds (a value
// outside them is brought to the nearer bound).
int64_t NumberInputBox(Machine& machine, int col, int row, const std::string& prompt,
                       const std::string& title, int64_t value, int64_t lower, int64_t upper,
                       bool spin);
// The same box, for a caller that must tell Cancel from OK: nothing on Cancel.
std::optional<int64_t> AskNumber(Machine& machine, int col, int row, const std::string& prompt,
                                 const std::string& title, int64_t value, int64_t lower,
                                 int64_t upper, bool spin);

}  // namespace rod
