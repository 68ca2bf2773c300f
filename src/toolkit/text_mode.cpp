/*
 * Hides the cursor for the run, and at its end clears the screen, shows the cursor and presents
 * the screen.
 */
#include "toolkit/text_mode.h"

namespace rod {

void CursorOff(Machine& machine) { machine.screen.SetCursorVisible(false); }

void RestoreScreenAtEnd(Machine& machine) {
  machine.screen.SetAttr(kDefaultAttr);
  machine.screen.Clear();
  machine.screen.SetCursorVisible(true);
  machine.terminal.Present(machine.screen);
}

}  // namespace rod
