// The command line: options as GNU tools take them (-h, -V, -C DIR, -R, --export FORMAT,
// --check, and "--name=value" for those with a value), refused with one line when wrong, and
// what runs before the editor: the answers, the change of directory, the batch modes.
// /DEBUG and every other parameter that does not begin with "-" keep their DOS meaning.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_export.h"
#include "editor/editor_state.h"
#include "platform/file_system.h"

namespace rod {

enum class CommandMode { kEditor, kHelp, kVersion, kExport, kCheck };

struct CommandLine {
  CommandMode mode = CommandMode::kEditor;
  ExportFormat format = ExportFormat::kCsv;
  std::vector<std::string> directories;  // from -C, entered one after the other
  StartOptions start;
  // The one line that refuses the command line, without a line end; empty when it is fine.
  std::string refusal;
};

// `parameters` are those after the program's name. --help wins over --version, and both
// over the rest; a refusal wins over all.
CommandLine ParseCommandLine(const std::vector<std::string>& parameters);

// Whether RunCommandLine may have something to say, so that a plain start of the editor
// makes no output streams.
bool MayAnswer(const CommandLine& command);

struct CommandLineOutput {
  std::ostream& out;
  std::ostream& err;
  std::string_view version;  // the release, as the build names it
};

// Refuses the command line (64), answers --help or --version (touching nothing), enters the
// directories of -C (66 when one cannot be entered), runs a batch mode; returns its exit
// code, or nothing when the editor is to start. A text that cannot be written ends with 74,
// since a script must not take a lost text for an answer.
std::optional<int> RunCommandLine(const CommandLine& command, FileSystem& files,
                                  const CommandLineOutput& output);

}  // namespace rod
