/*
 * Maps the first parameter to a batch mode: "--check" runs the check, "--export" followed by csv
 * or json runs the export, and any other first parameter returns nothing so that the editor runs.
 */
#include "editor/batch_command.h"

#include "editor/batch_check.h"
#include "editor/batch_export.h"

namespace rod {
namespace {

std::optional<ExportFormat> FormatNamed(const std::string& name) {
  if (name == "csv") return ExportFormat::kCsv;
  if (name == "json") return ExportFormat::kJson;
  return std::nullopt;
}

}  // namespace

std::optional<int> RunBatchCommand(const std::vector<std::string>& parameters, FileSystem& files,
                                   std::ostream& out, std::ostream& err) {
  if (parameters.empty()) return std::nullopt;
  if (parameters.front() == "--check") return CheckDatabase(files, out, err);
  if (parameters.front() != "--export") return std::nullopt;
  // A missing second parameter and an unknown format name both end in the refusal below.
  // Parameters after the second are not looked at.
  const std::optional<ExportFormat> format =
      parameters.size() > 1 ? FormatNamed(parameters[1]) : std::nullopt;
  if (!format) {
    err << "rodededa: --export needs a format, csv or json\n";
    return kBatchUsage;
  }
  return ExportPlayers(files, *format, out, err);
}

}  // namespace rod
