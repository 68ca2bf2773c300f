// Running the whole program on a machine and catching the way it ended, so that a headless
// run and the real terminal share one path for exit codes and reports.
#pragma once

#include <functional>
#include <string>

#include "platform/machine.h"
#include "platform/program_exit.h"

namespace rod {

// Runs program; its return value or the ProgramExit it throws becomes the result.
ProgramExit RunProgram(Machine& machine, const std::function<int(Machine&)>& program);

// The screen's text rows for a terminal after the program has ended: trailing blanks
// dropped, up to the last row that holds anything, each line ended by a newline.
// utf8: glyphs as UTF-8; otherwise as ASCII stand-ins.
std::string ScreenDump(const Screen& screen, bool utf8);

}  // namespace rod
