// The machine the program runs on: its screen, and its keyboard, display and timer in one
// terminal. The terminal's lifetime must exceed that of the machine.
#pragma once

#include "platform/key.h"
#include "platform/screen.h"
#include "platform/terminal.h"

namespace rod {

struct Machine {
  explicit Machine(Terminal& t) : terminal(t) {}
  Screen screen;
  Terminal& terminal;
};

// Shows the screen and waits for a key. A typed Ctrl-C ends the program with exit code 255.
Key ReadKey(Machine& machine);
// Shows the screen, then waits. An exit signal or a typed Ctrl-C ends the wait and the program.
void Wait(Machine& machine, int milliseconds);
// Ends the program when an exit signal or a typed Ctrl-C has arrived. For the steps of a long
// task, between two file transfers, never inside one.
void EndOnExitSignal(Machine& machine);
void Beep(Machine& machine);

}  // namespace rod
