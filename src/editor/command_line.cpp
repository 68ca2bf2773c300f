#include "editor/command_line.h"

#include <array>

namespace rod {
namespace {

constexpr std::string_view kUsage =
    "Usage: rodededa [/DEBUG]\n"
    "       rodededa --help | --version\n"
    "\n"
    "A full-screen editor for GLIMPLAY.DAT, the player database of the Glimmerfen\n"
    "module of LORD. It shows one player record at a time and writes every change\n"
    "to the file at once. It needs a terminal of at least 80x25.\n"
    "\n"
    "  /DEBUG     (any case) allow the LORD player number to be changed\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "Other parameters are ignored.\n"
    "\n"
    "Files:\n"
    "  RODEDEDA.CFG  in the current directory: the module's directory, asked for\n"
    "                and written on the first run\n"
    "  GLIMPLAY.DAT  in the module's directory: the player records, changed in place\n"
    "  GLIMPLAY.DAX  deleted from the current directory at start-up\n"
    "\n"
    "The manual: man rodededa\n";

int ShowUsage(const std::vector<std::string>&, const CommandLineOutput& output) {
  output.out << kUsage;
  return 0;
}

int ShowVersion(const std::vector<std::string>&, const CommandLineOutput& output) {
  output.out << "rodededa " << output.version << "\n";
  return 0;
}

// An option gets the whole command line, for the arguments that may follow it.
struct Option {
  std::string_view name;
  int (*run)(const std::vector<std::string>& parameters, const CommandLineOutput& output);
};

constexpr std::array kOptions = {
    Option{"--help", ShowUsage},
    Option{"--version", ShowVersion},
};

}  // namespace

std::optional<int> RunCommandLineOption(const std::vector<std::string>& parameters,
                                        const CommandLineOutput& output) {
  if (parameters.empty()) return std::nullopt;
  for (const Option& option : kOptions) {
    if (parameters.front() != option.name) continue;
    const int code = option.run(parameters, output);
    if (output.out.flush()) return code;
    output.err << "rodededa: " << option.name << ": cannot write to standard output\n";
    return 1;
  }
  return std::nullopt;
}

}  // namespace rod
