// Ending the program. Whatever ends it throws ProgramExit; RunProgram catches it for the
// editor (the terminal is then restored before the report is printed), and the batch modes'
// entry for their runs, which print the report on their error stream.
#pragma once

#include <string>
#include <string_view>

namespace rod {

// The exit codes of the ways out that are not errors of a file: Ctrl-C or SIGINT, SIGHUP or
// a terminal gone away, and SIGTERM.
constexpr int kInterruptExit = 255;
constexpr int kHangUpExit = 129;
constexpr int kTerminateExit = 143;

// Exit codes of the command line and the batch modes, one meaning each, as sysexits.h names
// them; a file error ends with its DOS number, and the check's finding with 1.
constexpr int kExitUsage = 64;       // a command line that is refused
constexpr int kExitNoInput = 66;     // RODEDEDA.CFG missing, or a directory that cannot be entered
constexpr int kExitSoftware = 70;    // an internal error
constexpr int kExitOutputLost = 74;  // standard output cannot be written

struct ProgramExit {
  int code = 0;
  std::string report;        // printed after the terminal is restored; may be empty
  bool keep_screen = false;  // leave the screen's text readable in the terminal afterwards
};

// "Runtime error NNN at PLACE." with exit code NNN (a DOS error number).
[[noreturn]] void RunTimeError(int dos_error, std::string_view place);
// The run-time error report for a file operation that returned a DOS error; nothing for 0.
inline void EndOnFileError(int dos_error, std::string_view place) {
  if (dos_error != 0) RunTimeError(dos_error, place);
}
// The place of a run-time error on a file: "OPERATION (FILE)".
std::string ErrorPlace(std::string_view operation, std::string_view file);

}  // namespace rod
