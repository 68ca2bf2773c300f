// The program's entry and main flow: start-up, the command loop, the credits.
#pragma once

#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "platform/file_system.h"
#include "platform/machine.h"

namespace rod {

// Runs the editor; `parameters` are the command-line parameters after the program's name.
// Returns the exit code of a normal end; a missing database ends with exit code 0 and its
// text left on the screen (a ProgramExit), and file errors end with the run-time error report.
int RunEditor(Machine& machine, FileSystem& files, const std::vector<std::string>& parameters);

void ShowCredits(Editor& editor);

}  // namespace rod
