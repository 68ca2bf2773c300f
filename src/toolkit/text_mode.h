// The cursor and the text mode as the program starts and leaves them.
#pragma once

#include "platform/machine.h"

namespace rod {

// The cursor stays hidden until a box with an edit field shows it, or the run ends.
void CursorOff(Machine& machine);
// Leaves the screen as setting the text mode again does: cleared in light grey on black,
// the cursor at the top left and visible.
void RestoreScreenAtEnd(Machine& machine);

}  // namespace rod
