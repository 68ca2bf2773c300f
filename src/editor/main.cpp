// RODEDEDA: the player database editor for the Glimmerfen module of LORD.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "editor/batch_command.h"
#include "editor/startup.h"
#include "platform/posix_file_system.h"
#include "platform/terminal_curses.h"

int main(int argc, char** argv) {
  const std::vector<std::string> parameters(argv + (argc > 0 ? 1 : 0), argv + argc);
  rod::PosixFileSystem files;
  if (const std::optional<int> code =
          rod::RunBatchCommand(parameters, files, std::cout, std::cerr)) {
    return *code;
  }
  return rod::RunWithTerminal(
      [&](rod::Machine& machine) { return rod::RunEditor(machine, files, parameters); });
}
