// RODEDEDA: the player database editor for the Glimmerfen module of LORD.
#include <string>
#include <vector>

#include "editor/command_line.h"
#include "editor/startup.h"
#include "platform/system.h"

// With this program's command line, the overview's caution about a program that harms others does
// not apply, so commenting goes ahead.
int main(int argc, char** argv) {
  const std::vector<std::string> parameters = rod::ProgramParameters(argc, argv);
  const rod::CommandLine command = rod::ParseCommandLine(parameters);
  rod::SystemFileSystem files;
  if (rod::MayAnswer(command)) {
    rod::StandardStream out(rod::kStandardOutput);
    rod::StandardStream err(rod::kStandardError);
    // unitbuf flushes the error stream after each output operation, so error text is written out
    // at once rather than held back.
    err.setf(std::ios::unitbuf);
    // A returned code ends the program here, before any terminal is set up. An empty result goes
    // on to the editor.
    if (const std::optional<int> code =
            rod::RunCommandLine(command, files, {out, err, RODEDEDA_VERSION}))
      return *code;
  }
  // The lambda captures files and command by reference. Both live in main's scope for the whole
  // call.
  return rod::RunWithTerminal(
      [&](rod::Machine& machine) { return rod::RunEditor(machine, files, command.start); });
}
