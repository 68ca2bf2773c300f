/*
 * Parses the parameters into a CommandLine and runs what it asks for before the editor starts.
 * ParseCommandLine matches each parameter that begins with "-" against kOptionSpecs through
 * FindOption, takes a value from "=" or from the next parameter, and keeps the first plain
 * parameter for /DEBUG. Any fault ends parsing at once with a refusal line. RunCommandLine then
 * prints the refusal or the answer, enters the -C directories in order and runs the export or the
 * check, returning nothing only for the editor. MayAnswer tells the caller beforehand whether
 * output streams are needed.
 */
#include "editor/command_line.h"

#include "batch/batch_check.h"
#include "platform/ascii_case.h"
#include "platform/cp437.h"
#include "platform/dos_errors.h"
#include "platform/program_exit.h"

namespace rod {
namespace {

// One screen of 80x24, with the shell's prompt below it.
constexpr std::string_view kUsage =
    "Usage: rodededa [-C DIR] [-R] [/DEBUG]\n"
    "       rodededa [-C DIR] --export csv|json | --check\n"
    "A full-screen editor for GLIMPLAY.DAT, the player database of the Glimmerfen\n"
    "module of LORD. Every change is written at once. Needs a terminal of 80x25.\n"
    "\n"
    "  -C, --directory DIR  run in DIR, the directory of RODEDEDA.CFG, as make -C\n"
    "  -R, --read-only      show, step and search, never write; the database needs\n"
    "                       read permission only, and nothing is created or deleted\n"
    "  /DEBUG               (any case) allow the LORD player number to be changed\n"
    "      --export csv     write every player to standard output as CSV, and exit\n"
    "      --export json    the same as JSON\n"
    "      --check          list what is wrong in GLIMPLAY.DAT, and exit\n"
    "  -h, --help           show this text and exit\n"
    "  -V, --version        show the version and exit\n"
    "The export and the check only read, and may run while the game does.\n"
    "\n"
    "Exit status of the options and the batch modes: 0 done, 1 --check found damage,\n"
    "2-101 a file error (its DOS number), 64 a wrong command line, 66 RODEDEDA.CFG\n"
    "missing or DIR not entered, 70 an internal error, 74 output not written.\n"
    "\n"
    "RODEDEDA.CFG, in the current directory, names the module's directory, which\n"
    "holds GLIMPLAY.DAT. Full documentation: man rodededa\n";

enum class OptionId { kHelp, kVersion, kDirectory, kReadOnly, kExport, kCheck };

struct OptionSpec {
  OptionId id;
  char short_name;  // '\0': none
  std::string_view long_name;
  // A non-null value means the option takes one, either after "=" or as the next parameter. Its
  // text finishes refusals such as "option '--export' needs a format, csv or json".
  const char* value;  // what its value is, for a refusal; nullptr: it takes none
};

// FindOption searches this table in order. Short and long names are each unique here, and --export
// and --check have no short form.
constexpr OptionSpec kOptionSpecs[] = {
    {OptionId::kHelp, 'h', "help", nullptr},
    {OptionId::kVersion, 'V', "version", nullptr},
    {OptionId::kDirectory, 'C', "directory", "a directory"},
    {OptionId::kReadOnly, 'R', "read-only", nullptr},
    {OptionId::kExport, '\0', "export", "a format, csv or json"},
    {OptionId::kCheck, '\0', "check", nullptr},
};

// For example, Refusal("unknown option '-x'") gives "rodededa: unknown option '-x' (try 'rodededa
// --help')".
std::string Refusal(const std::string& what) {
  return "rodededa: " + what + " (try 'rodededa --help')";
}

// The option a parameter beginning with "-" names; `*value` gets what follows a "=" of a
// long option that takes a value. A long option that takes none, given a value, is unknown.
const OptionSpec* FindOption(std::string_view parameter, std::optional<std::string>* value) {
  // Only a two-character "-X" is a short option, and it never carries its value in the same
  // parameter. "-RC" and a lone "-" fall through to nullptr and are refused as unknown.
  if (parameter.size() == 2 && parameter[1] != '-') {
    for (const OptionSpec& spec : kOptionSpecs)
      if (spec.short_name == parameter[1]) return &spec;
    return nullptr;
  }
  if (!parameter.starts_with("--")) return nullptr;
  std::string_view name = parameter.substr(2);
  const size_t equals = name.find('=');
  if (equals != std::string_view::npos) name = name.substr(0, equals);
  for (const OptionSpec& spec : kOptionSpecs) {
    if (spec.long_name != name) continue;
    if (equals == std::string_view::npos) return &spec;
    if (spec.value == nullptr) return nullptr;
    *value = std::string(parameter.substr(2 + equals + 1));
    return &spec;
  }
  return nullptr;
}

// Used in refusals and in the output-failure message. The editor has no option of its own, so it
// is named by the program.
std::string_view ModeName(CommandMode mode) {
  switch (mode) {
    case CommandMode::kHelp: return "--help";
    case CommandMode::kVersion: return "--version";
    case CommandMode::kExport: return "--export";
    case CommandMode::kCheck: return "--check";
    case CommandMode::kEditor: break;
  }
  return "rodededa";
}

// A refused CommandLine keeps mode kEditor, so both RunCommandLine and MayAnswer must test refusal
// and not only mode.
CommandLine Refused(const std::string& what) {
  CommandLine command;
  command.refusal = Refusal(what);
  return command;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& parameters) {
  CommandLine command;
  bool help = false, version = false;
  std::optional<CommandMode> batch;
  std::optional<std::string> first_plain;  // the first parameter that is no option
  for (size_t at = 0; at < parameters.size(); ++at) {
    const std::string& parameter = parameters[at];
    // Only the first plain parameter can set DebugMode, in any case ("/debug" counts), so "x
    // /DEBUG" leaves it off. Later plain parameters are ignored.
    if (!parameter.starts_with("-")) {
      if (!first_plain) {
        first_plain = parameter;
        command.start.DebugMode = UpperCase(parameter) == "/DEBUG";
      }
      continue;
    }
    std::optional<std::string> value;
    const OptionSpec* spec = FindOption(parameter, &value);
    if (spec == nullptr) return Refused("unknown option '" + parameter + "'");
    // This is the option as the operator wrote it, without any "=value", for messages:
    // "--export=xml" gives "--export".
    const std::string name = parameter.substr(0, parameter.find('='));
    if (spec->value != nullptr && !value) {
      // The next parameter is taken whole even when it begins with "-", so "-C --help" enters a
      // directory named "--help".
      if (at + 1 == parameters.size()) return Refused("option '" + name + "' needs " + spec->value);
      value = parameters[++at];
    }
    switch (spec->id) {
      case OptionId::kHelp: help = true; break;
      case OptionId::kVersion: version = true; break;
      case OptionId::kDirectory: command.directories.push_back(*value); break;
      case OptionId::kReadOnly: command.start.ReadOnly = true; break;
      case OptionId::kExport:
      case OptionId::kCheck: {
        const CommandMode mode =
            spec->id == OptionId::kExport ? CommandMode::kExport : CommandMode::kCheck;
        // The same batch option may be repeated: "--export csv --export json" exports JSON, since
        // the later format replaces the earlier one.
        if (batch && *batch != mode) return Refused("--export and --check exclude each other");
        batch = mode;
        if (mode == CommandMode::kCheck) break;
        const std::optional<ExportFormat> format = ExportFormatNamed(*value);
        if (!format)
          return Refused("option '" + name + "' needs " + spec->value + ", not '" + *value + "'");
        command.format = *format;
        break;
      }
    }
  }
  // --help and --version skip the plain-parameter refusal below, so "rodededa x --check --help"
  // still shows the help.
  if (help) {
    command.mode = CommandMode::kHelp;
  } else if (version) {
    command.mode = CommandMode::kVersion;
  } else if (batch) {
    command.mode = *batch;
    // A batch mode reads the database that RODEDEDA.CFG names, and nothing else.
    if (first_plain)
      return Refused("unexpected parameter '" + *first_plain + "' for " +
                     std::string(ModeName(*batch)));
  }
  return command;
}

bool MayAnswer(const CommandLine& command) {
  // A refusal leaves the mode as kEditor, and a failing -C has to be reported, so both count
  // alongside the modes that print.
  return command.mode != CommandMode::kEditor || !command.refusal.empty() ||
         !command.directories.empty();
}

std::optional<int> RunCommandLine(const CommandLine& command, FileSystem& files,
                                  const CommandLineOutput& output) {
  if (!command.refusal.empty()) {
    // The refusal echoes parameters as they were given, so TerminalText shows their bytes as
    // glyphs rather than as control characters.
    output.err << TerminalText(command.refusal, true) << '\n';
    return kExitUsage;
  }
  int code = 0;
  switch (command.mode) {
    case CommandMode::kHelp: output.out << kUsage; break;
    case CommandMode::kVersion: output.out << "rodededa " << output.version << '\n'; break;
    case CommandMode::kEditor:
    case CommandMode::kExport:
    case CommandMode::kCheck:
      // The directories are entered one after another, so a relative one is taken from the one
      // before it. The first that fails stops everything before any batch mode runs.
      for (const std::string& directory : command.directories) {
        if (const int error = files.ChangeDirectory(directory)) {
          output.err << "rodededa: cannot enter the directory '" << TerminalText(directory, true)
                     << "': " << DosErrorMeaning(error) << '\n';
          return kExitNoInput;
        }
      }
      // The editor starts in the directories entered, and standard output is not flushed for it.
      if (command.mode == CommandMode::kEditor) return std::nullopt;
      code = command.mode == CommandMode::kCheck
                 ? CheckDatabase(files, output.out, output.err)
                 : ExportPlayers(files, command.format, output.out, output.err);
      break;
  }
  // The flush decides last: even the check's result gives way to kExitOutputLost when standard
  // output failed. --help and --version go through the same test.
  if (output.out.flush()) return code;
  output.err << "rodededa: " << ModeName(command.mode) << ": cannot write to standard output\n";
  return kExitOutputLost;
}

}  // namespace rod
