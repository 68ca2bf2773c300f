#include "editor/command_line.h"

#include <array>

#include "editor/batch_check.h"
#include "editor/batch_export.h"

namespace rod {
namespace {

// Exit code of an option asked for wrongly, as "--export xml".
constexpr int kUsageError = 2;

constexpr std::string_view kUsage =
    "Usage: rodededa [/DEBUG]\n"
    "       rodededa --export csv|json | --check\n"
    "       rodededa --help | --version\n"
    "\n"
    "A full-screen editor for GLIMPLAY.DAT, the player database of the Glimmerfen\n"
    "module of LORD. It shows one player record at a time and writes every change\n"
    "to the file at once. It needs a terminal of at least 80x25.\n"
    "\n"
    "  /DEBUG          (any case) allow the LORD player number to be changed\n"
    "  --export csv    write every player to standard output as CSV, and exit\n"
    "  --export json   the same as JSON\n"
    "  --check         list what is wrong in GLIMPLAY.DAT, and exit: status 0 when\n"
    "                  nothing is, 1 when something is\n"
    "  --help          show this text and exit\n"
    "  --version       show the version and exit\n"
    "Other parameters are ignored. The export and the check only read, and may run\n"
    "while the game does.\n"
    "\n"
    "Files:\n"
    "  RODEDEDA.CFG  in the current directory: the module's directory, asked for\n"
    "                and written on the first run\n"
    "  GLIMPLAY.DAT  in the module's directory: the player records, changed in place\n"
    "  GLIMPLAY.DAX  deleted from the current directory at start-up\n"
    "\n"
    "The manual: man rodededa\n";

int ShowUsage(const std::vector<std::string>&, FileSystem&, const CommandLineOutput& output) {
  output.out << kUsage;
  return 0;
}

int ShowVersion(const std::vector<std::string>&, FileSystem&, const CommandLineOutput& output) {
  output.out << "rodededa " << output.version << "\n";
  return 0;
}

int ExportOption(const std::vector<std::string>& parameters, FileSystem& files,
                 const CommandLineOutput& output) {
  const std::optional<ExportFormat> format =
      parameters.size() > 1 ? ExportFormatNamed(parameters[1]) : std::nullopt;
  if (!format) {
    output.err << "rodededa: --export needs a format, csv or json\n";
    return kUsageError;
  }
  return ExportPlayers(files, *format, output.out, output.err);
}

int CheckOption(const std::vector<std::string>&, FileSystem& files,
                const CommandLineOutput& output) {
  return CheckDatabase(files, output.out, output.err);
}

// An option gets the whole command line, for the arguments that may follow it.
struct Option {
  std::string_view name;
  int (*run)(const std::vector<std::string>& parameters, FileSystem& files,
             const CommandLineOutput& output);
};

constexpr std::array kOptions = {
    Option{"--help", ShowUsage},
    Option{"--version", ShowVersion},
    Option{"--export", ExportOption},
    Option{"--check", CheckOption},
};

const Option* FindOption(const std::vector<std::string>& parameters) {
  if (parameters.empty()) return nullptr;
  for (const Option& option : kOptions) {
    if (parameters.front() == option.name) return &option;
  }
  return nullptr;
}

}  // namespace

bool IsCommandLineOption(const std::vector<std::string>& parameters) {
  return FindOption(parameters) != nullptr;
}

std::optional<int> RunCommandLineOption(const std::vector<std::string>& parameters,
                                        FileSystem& files, const CommandLineOutput& output) {
  const Option* option = FindOption(parameters);
  if (option == nullptr) return std::nullopt;
  const int code = option->run(parameters, files, output);
  if (output.out.flush()) return code;
  output.err << "rodededa: " << option->name << ": cannot write to standard output\n";
  return 1;
}

}  // namespace rod
