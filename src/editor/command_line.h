// The options that answer from the command line alone: each is the whole first parameter,
// and runs instead of the editor, before the terminal opens. --help and --version touch no
// file; --export and --check only read GLIMPLAY.DAT. Every other command line starts the
// editor, which reads /DEBUG itself.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace rod {

struct CommandLineOutput {
  std::ostream& out;
  std::ostream& err;
  std::string_view version;  // the release, as the build names it
};

// The first parameter names one of the options.
bool IsCommandLineOption(const std::vector<std::string>& parameters);

// The exit code of the option that `parameters` (those after the program's name) name,
// after it has run on `files`; nothing when the editor is to start. An option whose text cannot be
// written ends with 1, since a packager's script must not take a lost text for an answer.
std::optional<int> RunCommandLineOption(const std::vector<std::string>& parameters,
                                        FileSystem& files, const CommandLineOutput& output);

}  // namespace rod
