// The text input box: prompt and edit field on one row, OK and Cancel below,
// centred when column and row are 0. It puts back the screen beneath it when it closes.
#pragma once

#include <string>

#include "platform/machine.h"

namespace rod {

// OK returns the field's text unchecked (even empty); Cancel returns `start` exactly.
// With `upper_case`, typed letters become capitals.
std::string TextInputBox(Machine& machine, int col, int row, int max_length,
                         const std::string& prompt, const std::string& title,
                         const std::string& start, bool upper_case);

}  // namespace rod
