// The batch modes as the first command-line parameter, spelt exactly so: "--export csv",
// "--export json" and "--check". They read GLIMPLAY.DAT only and never touch the terminal.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace rod {

// Exit code of a batch mode asked for wrongly, as "--export xml".
constexpr int kBatchUsage = 2;

// Runs the batch mode that the parameters ask for and returns its exit code; nothing when
// they ask for none, so that the editor runs.
std::optional<int> RunBatchCommand(const std::vector<std::string>& parameters, FileSystem& files,
                                   std::ostream& out, std::ostream& err);

}  // namespace rod
