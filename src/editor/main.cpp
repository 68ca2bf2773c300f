// RODEDEDA: the player database editor for the Glimmerfen module of LORD.
#include <unistd.h>

#include <string>
#include <vector>

#include "editor/command_line.h"
#include "editor/startup.h"
#include "platform/posix/fd_output_stream.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/terminal_curses.h"

int main(int argc, char** argv) {
  const std::vector<std::string> parameters(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (rod::IsCommandLineOption(parameters)) {
    rod::FdOutputStream out(STDOUT_FILENO);
    rod::FdOutputStream err(STDERR_FILENO);
    err.setf(std::ios::unitbuf);
    return rod::RunCommandLineOption(parameters, {out, err, RODEDEDA_VERSION}).value_or(0);
  }
  rod::PosixFileSystem files;
  return rod::RunWithTerminal(
      [&](rod::Machine& machine) { return rod::RunEditor(machine, files, parameters); });
}
