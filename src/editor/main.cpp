// RODEDEDA: the player database editor for the Glimmerfen module of LORD.
#include <iostream>
#include <string>
#include <vector>

#include "editor/command_line.h"
#include "editor/startup.h"
#include "platform/posix_file_system.h"
#include "platform/terminal_curses.h"

int main(int argc, char** argv) {
  const std::vector<std::string> parameters(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (const auto code =
          rod::RunCommandLineOption(parameters, {std::cout, std::cerr, RODEDEDA_VERSION}))
    return *code;
  rod::PosixFileSystem files;
  return rod::RunWithTerminal(
      [&](rod::Machine& machine) { return rod::RunEditor(machine, files, parameters); });
}
