#include "editor/batch_command.h"

#include "editor/batch_check.h"
#include "editor/batch_export.h"

namespace rod {
namespace {

constexpr std::string_view kExport = "--export";

std::optional<ExportFormat> FormatNamed(const std::string& name) {
  if (name == "csv") return ExportFormat::kCsv;
  if (name == "json") return ExportFormat::kJson;
  return std::nullopt;
}

}  // namespace

std::optional<int> RunBatchCommand(const std::vector<std::string>& parameters, FileSystem& files,
                                   std::ostream& out, std::ostream& err) {
  if (parameters.empty()) return std::nullopt;
  const std::string& first = parameters.front();
  if (first == "--check") return CheckDatabase(files, out, err);

  std::optional<std::string> format_name;
  if (first == kExport) {
    if (parameters.size() > 1) format_name = parameters[1];
  } else if (first.starts_with(std::string(kExport) + "=")) {
    format_name = first.substr(kExport.size() + 1);
  } else {
    return std::nullopt;
  }
  const std::optional<ExportFormat> format = format_name ? FormatNamed(*format_name) : std::nullopt;
  if (!format) {
    err << "rodededa: --export needs a format, csv or json\n";
    return kBatchUsage;
  }
  return ExportPlayers(files, *format, out, err);
}

}  // namespace rod
