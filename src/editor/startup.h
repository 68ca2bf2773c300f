// The program's entry and main flow: start-up, the command loop, the credits.
#pragma once

#include "editor/editor_state.h"
#include "platform/file_system.h"
#include "platform/machine.h"

namespace rod {

// Runs the editor as the command line asked. Returns the exit code of a normal end; a
// missing database ends with exit code 0 and its text left on the screen (a ProgramExit),
// file errors end with the run-time error report, and a read-only start without
// RODEDEDA.CFG with code 66 and one line.
int RunEditor(Machine& machine, FileSystem& files, const StartOptions& options);

void ShowCredits(Editor& editor);

}  // namespace rod
