/*
 * Streams every record as CSV or JSON in batch mode. ExportPlayers drives ForEachRecord, and one
 * RecordFormatter turns the header, each record and the trailer into a text piece that is written
 * and checked at once. Names are CP437 bytes mapped to UTF-8 through a table built once, then
 * quoted by AppendCsvField or AppendJsonString. Number fields follow PlayerFields order, which the
 * header uses too.
 */
#include "batch/batch_export.h"

#include <array>
#include <charconv>
#include <vector>

#include "console/color_codes.h"
#include "database/player_fields.h"
#include "batch/batch_records.h"
#include "platform/cp437.h"

namespace rod {
namespace {

void AppendNumber(std::string& out, int64_t number) {
  char digits[24];
  // 24 characters hold any int64 with its sign, so to_chars always has room here.
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  out.append(digits, end);
}

// Each CP437 byte's glyph in UTF-8, made once.
const std::array<std::string, 256>& Utf8Glyphs() {
  // Built on the first call and shared by all later calls.
  static const std::array<std::string, 256> glyphs = [] {
    std::array<std::string, 256> table;
    for (size_t byte = 0; byte < table.size(); ++byte)
      AppendUtf8(table[byte], Cp437ToUnicode(static_cast<uint8_t>(byte)));
    return table;
  }();
  return glyphs;
}

// Formats one record at a time into buffers kept from record to record, so that the export
// allocates little once the first records have set their sizes.
class RecordFormatter {
 public:
  explicit RecordFormatter(ExportFormat format) : csv_(format == ExportFormat::kCsv) {
    // The first three columns are the two names and the lord name without colour codes. The rest
    // follow PlayerFields, skipping text fields, in the same order Record writes them.
    std::vector<std::string> names = {"RealName", "LordName", "LordNamePlain"};
    for (const PlayerField& field : PlayerFields())
      if (field.kind != FieldKind::kText) names.push_back(field.name);
    for (const std::string& name : names) {
      // separators_[i] goes before column i. In CSV it is a comma, so the header reads
      // "Record,RealName,..."; in JSON it carries the key, for example ,"RealName":.
      header_ += "," + name;
      separators_.push_back(csv_ ? "," : ",\"" + name + "\":");
    }
    header_ += "\r\n";
  }

  std::string_view Header() const {
    // The JSON header is only the opening bracket, because the keys live in the separators.
    if (csv_) return header_;
    return "[";
  }

  std::string_view Record(uint64_t index, const PlayerRecord& record) {
    line_.clear();
    // A comma before every object but the first keeps the JSON array valid; index 0 is the first
    // record visited.
    if (!csv_) line_ += index == 0 ? "\n{\"Record\":" : ",\n{\"Record\":";
    AppendNumber(line_, static_cast<int64_t>(index + 1));
    const std::string lord = record.LordName.Text();
    Text(0, record.RealName.Text());
    Text(1, lord);
    // Without a backtick or a tilde there is no code to strip.
    if (lord.find_first_of("`~") == std::string::npos) {
      Text(2, lord);
    } else {
      Text(2, StripColorCodes(lord, true));
    }
    size_t column = 3;
    for (const PlayerField& field : PlayerFields()) {
      if (field.kind == FieldKind::kText) continue;
      line_ += separators_[column++];
      AppendNumber(line_, field.Number(record));
    }
    // The view points into line_ and holds only until the next Record call; ExportPlayers writes
    // it before then.
    return line_ += csv_ ? "\r\n" : "}";
  }

  std::string_view Trailer() const { return csv_ ? "" : "\n]\n"; }

 private:
  void Text(size_t column, std::string_view cp437) {
    line_ += separators_[column];
    glyphs_.clear();
    // Mapping each byte first lets the escapes work on UTF-8 text, which AppendJsonString
    // requires; bytes above 127 become multi-byte glyphs.
    for (char c : cp437) glyphs_ += Utf8Glyphs()[static_cast<uint8_t>(c)];
    if (csv_) {
      AppendCsvField(line_, glyphs_);
    } else {
      AppendJsonString(line_, glyphs_);
    }
  }

  bool csv_;
  std::string header_ = "Record";
  std::vector<std::string> separators_;  // before each column after the record number
  std::string line_;
  std::string glyphs_;
};

void Write(std::ostream& out, std::string_view text) {
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  CheckOutput(out);
}

}  // namespace

std::optional<ExportFormat> ExportFormatNamed(const std::string& name) {
  if (name == "csv") return ExportFormat::kCsv;
  if (name == "json") return ExportFormat::kJson;
  return std::nullopt;
}

void AppendCsvField(std::string& out, std::string_view text) {
  // Only fields holding a comma, quote, CR or LF are quoted: a,b"c becomes "a,b""c".
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void AppendJsonString(std::string& out, std::string_view utf8) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  size_t plain = 0;  // where the run of characters that need no escape began
  for (size_t at = 0; at < utf8.size(); ++at) {
    const auto byte = static_cast<unsigned char>(utf8[at]);
    // Bytes from 0x20 up, apart from the quote and backslash, are copied later as one run; this
    // includes UTF-8 bytes of 0x80 and above.
    if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
    out.append(utf8.substr(plain, at - plain));
    plain = at + 1;
    switch (byte) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: (out += "\\u00") += kHex[byte >> 4]; out += kHex[byte & 0xF];
    }
  }
  out.append(utf8.substr(plain));
  out += '"';
}

int ExportPlayers(FileSystem& files, ExportFormat format, std::ostream& out, std::ostream& err) {
  return RunBatchMode(files, err, [&](Database& database) {
    RecordFormatter formatter(format);
    // The header waits for the first record, so that a file error at the first read leaves
    // standard output empty.
    bool begun = false;
    auto begin = [&] {
      if (!begun) Write(out, formatter.Header());
      begun = true;
    };
    const RecordScan scan =
        ForEachRecord(database, [&](uint64_t index, const PlayerRecord& record) {
          begin();
          Write(out, formatter.Record(index, record));
        });
    // This call writes the header even when no record was visited, so an empty file still gives a
    // complete document, "[" and "\n]\n" in JSON.
    begin();
    Write(out, formatter.Trailer());
    out.flush();
    CheckOutput(out);
    if (scan.partial_bytes != 0) {
      err << "rodededa: " << TerminalText(database.DatabasePath, true)
          << " ends in a partial record of " << scan.partial_bytes << " of " << kRecordSize
          << " bytes after record " << scan.records << "; it is not exported\n";
    }
    // A partial record is only reported on err and does not change the exit code.
    return 0;
  });
}

}  // namespace rod
