// The message box: lines of text (split at "|") and a single OK button. It closes on Enter,
// Esc, Alt+O or a click on OK, and puts back the screen beneath it.
#pragma once

#include <string>

#include "platform/machine.h"

namespace rod {

void MessageBox(Machine& machine, const std::string& title, const std::string& text);

}  // namespace rod
