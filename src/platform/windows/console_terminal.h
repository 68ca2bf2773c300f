// The real terminal on Windows: the console, through the classic console API. RunWithTerminal
// gives the program a screen buffer of its own and the console's input, runs the program and
// puts the operator's console back however the program ends; every error that ends the
// program passes through it.
// Ctrl-C is a key. Ctrl-Break ends the program with 255, closing the console window with 129,
// logoff and shutdown with 143, each after the console is put back.
#pragma once

#include <functional>

#include "platform/machine.h"

namespace rod {

// Returns the exit code. Refuses with one line on stderr and code 1 when standard input is
// not a console. After the console is restored it prints the screen's text (for a
// ProgramExit with keep_screen) and the report, each readable in the console afterwards.
int RunWithTerminal(const std::function<int(Machine&)>& program);

}  // namespace rod
