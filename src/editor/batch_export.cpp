#include "editor/batch_export.h"

#include <cstdio>

#include "console/color_codes.h"
#include "editor/batch_records.h"
#include "editor/field_table.h"
#include "platform/cp437.h"

namespace rod {
namespace {

constexpr const char* kOperation = "ExportPlayers";

// A record's texts as the export shows them: CP437 glyphs in UTF-8.
struct ExportNames {
  std::string real;
  std::string lord;
  std::string lord_plain;  // without its colour codes
};

ExportNames Names(const ColorConsole& console, const PlayerRecord& record) {
  const std::string lord = record.LordName.Text();
  return {Cp437ToUtf8(record.RealName.Text()), Cp437ToUtf8(lord),
          Cp437ToUtf8(StripColorCodes(console, lord))};
}

std::string CsvHeader() {
  std::string line = "Record,RealName,LordName,LordNamePlain";
  for (const NumberColumn& column : NumberColumns()) line += std::string(",") + column.name;
  return line + "\r\n";
}

std::string CsvRow(uint64_t number, const ExportNames& names, const PlayerRecord& record) {
  std::string line = std::to_string(number) + ',' + CsvField(names.real) + ',' +
                     CsvField(names.lord) + ',' + CsvField(names.lord_plain);
  for (const NumberColumn& column : NumberColumns())
    line += ',' + std::to_string(FieldNumber(record, column.key));
  return line + "\r\n";
}

std::string JsonObject(uint64_t number, const ExportNames& names, const PlayerRecord& record) {
  std::string line = "{\"Record\":" + std::to_string(number) +
                     ",\"RealName\":" + JsonString(names.real) +
                     ",\"LordName\":" + JsonString(names.lord) +
                     ",\"LordNamePlain\":" + JsonString(names.lord_plain);
  for (const NumberColumn& column : NumberColumns())
    line +=
        std::string(",\"") + column.name + "\":" + std::to_string(FieldNumber(record, column.key));
  return line + "}";
}

void Write(std::ostream& out, const std::string& text) {
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  CheckOutput(out, kOperation);
}

}  // namespace

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string field = "\"";
  for (char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + '"';
}

std::string JsonString(std::string_view utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", byte);
          out += escape;
        } else {
          out += c;
        }
    }
  }
  return out + '"';
}

int ExportPlayers(FileSystem& files, ExportFormat format, std::ostream& out, std::ostream& err) {
  return RunBatchMode(files, err, [&](Database& database) {
    Screen unused_screen;
    const ColorConsole console{unused_screen, true};  // codes are read as the editor reads them
    const bool csv = format == ExportFormat::kCsv;
    Write(out, csv ? CsvHeader() : "[");
    const RecordScan scan =
        ForEachRecord(database, [&](uint64_t index, const PlayerRecord& record) {
          const ExportNames names = Names(console, record);
          if (csv) {
            Write(out, CsvRow(index + 1, names, record));
          } else {
            Write(out, (index == 0 ? "\n" : ",\n") + JsonObject(index + 1, names, record));
          }
        });
    if (!csv) Write(out, "\n]\n");
    out.flush();
    CheckOutput(out, kOperation);
    if (scan.partial_bytes != 0) {
      err << "rodededa: " << database.DatabasePath << " ends in a partial record of "
          << scan.partial_bytes << " of " << kRecordSize << " bytes after record " << scan.records
          << "; it is not exported\n";
    }
    return 0;
  });
}

}  // namespace rod
