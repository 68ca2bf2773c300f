// Writing every player of GLIMPLAY.DAT to a stream, one CSV row (RFC 4180) or one JSON
// object per record, as each record is read: memory does not grow with the file.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace rod {

enum class ExportFormat { kCsv, kJson };

// The format named "csv" or "json", spelt so.
std::optional<ExportFormat> ExportFormatNamed(const std::string& name);

// Returns the exit code (see RunBatchMode). A partial record at the end is told on err and
// not exported.
int ExportPlayers(FileSystem& files, ExportFormat format, std::ostream& out, std::ostream& err);

// Appends one CSV field: in quotes, its quotes doubled, when it holds a comma, a quote, CR
// or LF.
void AppendCsvField(std::string& out, std::string_view text);
// Appends a JSON string of UTF-8 text, with quotes, backslashes and control characters
// escaped. Pre: `utf8` is valid UTF-8.
void AppendJsonString(std::string& out, std::string_view utf8);

}  // namespace rod
