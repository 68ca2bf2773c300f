// The real terminal, on ncursesw: the one way the program meets a person. RunWithTerminal
// sets the terminal up, runs the program on it and puts the terminal back however the
// program ends; every error that ends the program passes through it.
#pragma once

#include <functional>

#include "platform/machine.h"

namespace rod {

// Returns the exit code. Refuses with one line on stderr and code 1 when standard input is
// not a terminal. After the terminal is restored it prints the screen's text (for a
// ProgramExit with keep_screen) and the report, each readable in the terminal afterwards.
int RunWithTerminal(const std::function<int(Machine&)>& program);

}  // namespace rod
