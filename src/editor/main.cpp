// RODEDEDA: the player database editor for the Glimmerfen module of LORD.
#include <string>
#include <vector>

#include "editor/command_line.h"
#include "editor/startup.h"
#include "platform/system.h"

int main(int argc, char** argv) {
  const std::vector<std::string> parameters = rod::ProgramParameters(argc, argv);
  rod::SystemFileSystem files;
  if (rod::IsCommandLineOption(parameters)) {
    rod::StandardStream out(rod::kStandardOutput);
    rod::StandardStream err(rod::kStandardError);
    err.setf(std::ios::unitbuf);
    return rod::RunCommandLineOption(parameters, files, {out, err, RODEDEDA_VERSION}).value_or(0);
  }
  return rod::RunWithTerminal(
      [&](rod::Machine& machine) { return rod::RunEditor(machine, files, parameters); });
}
