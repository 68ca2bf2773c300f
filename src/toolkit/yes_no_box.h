// The yes/no box: lines of text (split at "|") with Yes and No buttons, Yes focused at the
// start. It puts back the screen beneath it when it closes.
#pragma once

#include <string>

#include "platform/machine.h"

namespace rod {

constexpr int kAnswerYes = 1;
constexpr int kAnswerNo = 2;

// kAnswerYes for Yes (Enter at once, Alt+Y, a click on Yes); kAnswerNo for No (Alt+N, Esc,
// a click on No).
int YesNoBox(Machine& machine, const std::string& title, const std::string& text);

}  // namespace rod
