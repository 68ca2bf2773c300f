// The back end of the system the program is built for, chosen here and nowhere else: its
// file system, its terminal (RunWithTerminal), its standard streams and its command line.
// Only the entry point takes them from here, and the tests and tools that need real files.
#pragma once

#include <string>
#include <vector>

#ifdef _WIN32
#include "platform/windows/console_terminal.h"
#include "platform/windows/handle_output_stream.h"
#include "platform/windows/windows_file_system.h"
#include "platform/windows/windows_process.h"

namespace rod {
using SystemFileSystem = WindowsFileSystem;
using StandardStream = HandleOutputStream;
}  // namespace rod
#else
#include "platform/posix/fd_output_stream.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/terminal_curses.h"

namespace rod {
using SystemFileSystem = PosixFileSystem;
using StandardStream = FdOutputStream;
constexpr int kStandardOutput = 1;
constexpr int kStandardError = 2;

// The parameters after the program's name, as the system gave them.
inline std::vector<std::string> ProgramParameters(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}
}  // namespace rod
#endif
