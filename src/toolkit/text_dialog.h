// A box that shows lines of text above a row of buttons and waits for one to be chosen:
// the body of the message box and of the yes/no box. The screen beneath is put back on return.
#pragma once

#include <string>
#include <vector>

#include "platform/machine.h"

namespace rod {

// The text split into lines at each "|", each cut to the widest line a box shows.
std::vector<std::string> SplitBoxLines(const std::string& text);

// The first button has the focus at the start; Esc chooses `escape_button`. Returns the index
// of the chosen button.
int ShowTextDialog(Machine& machine, const std::string& title, const std::string& text,
                   const std::vector<std::string>& labels, int escape_button);

}  // namespace rod
