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
  const rod::CommandLine command = rod::ParseCommandLine(parameters);
  rod::PosixFileSystem files;
  if (rod::MayAnswer(command)) {
    rod::FdOutputStream out(STDOUT_FILENO);
    rod::FdOutputStream err(STDERR_FILENO);
    err.setf(std::ios::unitbuf);
    if (const std::optional<int> code =
            rod::RunCommandLine(command, files, {out, err, RODEDEDA_VERSION}))
      return *code;
  }
  return rod::RunWithTerminal(
      [&](rod::Machine& machine) { return rod::RunEditor(machine, files, command.start); });
}
