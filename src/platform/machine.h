// The machine the program runs on: its screen, its keyboard and display, and its timer.
// Lifetimes of the terminal and the clock must exceed that of the machine.
#pragma once

#include "platform/clock.h"
#include "platform/key.h"
#include "platform/screen.h"
#include "platform/terminal.h"

namespace rod {

struct Machine {
  Machine(Terminal& t, Clock& c) : terminal(t), clock(c) {}
  Screen screen;
  Terminal& terminal;
  Clock& clock;
};

// Shows the screen and waits for a key. A typed Ctrl-C ends the program with exit code 255.
Key ReadKey(Machine& machine);
// Shows the screen, then waits. An exit signal ends the wait and the program.
void Wait(Machine& machine, int milliseconds);
// Ends the program when an exit signal has arrived. For the steps of a long task, between
// two file transfers, never inside one.
void EndOnExitSignal(Machine& machine);
void Beep(Machine& machine);

}  // namespace rod
