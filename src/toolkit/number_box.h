// The number input box: a prompt and a field for a whole number between two bounds, OK and
// Cancel below, centred when column and row are 0. It puts back the screen beneath it when
// it closes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/machine.h"

namespace rod {

// The field is as wide as the longer bound in decimal and takes only digits, "-", ".", "E"
// and "e". OK accepts an empty field as 0 and a whole number within the bounds; anything
// else is refused with a " Validation Error " message box and the box stays open. Cancel
// returns `value` exactly. With `spin`, arrow marks follow the field, and Alt+Up, Alt+Down
// or a click on a mark move the field's value one step, never leaving the bounds (a value
// outside them is brought to the nearer bound).
int32_t NumberInputBox(Machine& machine, int col, int row, const std::string& prompt,
                       const std::string& title, int32_t value, int32_t lower, int32_t upper,
                       bool spin);

}  // namespace rod
