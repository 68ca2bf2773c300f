/*
 * Exports every player record to a stream as CSV or JSON. ExportPlayers runs inside RunBatchMode,
 * and RecordFormatter builds the header, then one text per record that ForEachRecord visits, then
 * the trailer. Write puts out each piece and stops the mode as soon as the stream fails. Text
 * fields are turned from CP437 into UTF-8 before AppendCsvField or AppendJsonString quotes them.
 */
#include "editor/batch_export.h"

#include <charconv>

#include "console/color_codes.h"
#include "editor/batch_records.h"
#include "editor/field_table.h"
#include "platform/cp437.h"

namespace rod {
namespace {

constexpr const char* kOperation = "ExportPlayers";

void AppendNumber(std::string& out, int64_t number) {
  char digits[24];
  // Twenty-four chars hold any int64_t in decimal with its sign, which needs at most 20, so
  // to_chars cannot run out of room.
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  out.append(digits, end);
}

// Formats one record at a time into buffers kept from record to record, so that the export
// allocates nothing once the first records have set their sizes.
class RecordFormatter {
 public:
  explicit RecordFormatter(ExportFormat format) : csv_(format == ExportFormat::kCsv) {}

  // The returned view points into line_ and lasts only until the next call on the formatter, so
  // each piece is written out before the next one is made.
  std::string_view Header() {
    line_.clear();
    if (!csv_) return "[";
    line_ = "Record,RealName,LordName,LordNamePlain";
    for (const NumberColumn& column : NumberColumns()) (line_ += ',') += column.name;
    return line_ += "\r\n";
  }

  std::string_view Record(uint64_t index, const PlayerRecord& record) {
    line_.clear();
    // JSON records are separated by a comma before every record but the first, so the array reads
    // "[\n{...},\n{...}". The record number counts from 1, so index 0 is shown as Record 1.
    if (!csv_) line_ += index == 0 ? "\n{\"Record\":" : ",\n{\"Record\":";
    AppendNumber(line_, static_cast<int64_t>(index + 1));
    // LordName is converted once as CP437, so that its plain form can be made by stripping colour
    // codes as the editor's console reads them.
    const std::string lord = record.LordName.Text();
    Text("RealName", record.RealName.Text());
    Text("LordName", lord);
    Text("LordNamePlain", StripColorCodes(console_, lord));
    // The columns come in the same order as the header's, so the CSV fields line up with their
    // names.
    for (const NumberColumn& column : NumberColumns()) {
      Name(column.name);
      AppendNumber(line_, FieldNumber(record, column.key));
    }
    return line_ += csv_ ? "\r\n" : "}";
  }

  std::string_view Trailer() const { return csv_ ? "" : "\n]\n"; }

 private:
  // In CSV the header has already named the column, so only the separator is written. In JSON each
  // value carries its key.
  void Name(const char* name) {
    if (csv_) {
      line_ += ',';
    } else {
      ((line_ += ",\"") += name) += "\":";
    }
  }
  void Text(const char* name, std::string_view cp437) {
    Name(name);
    glyphs_.clear();
    // Every byte is mapped to its glyph, so a CP437 control byte becomes a printable character
    // before the quoting below sees the text.
    for (char c : cp437) AppendUtf8(glyphs_, Cp437ToUnicode(static_cast<uint8_t>(c)));
    if (csv_) {
      AppendCsvField(line_, glyphs_);
    } else {
      AppendJsonString(line_, glyphs_);
    }
  }

  bool csv_;
  Screen unused_screen_;
  const ColorConsole console_{unused_screen_, true};  // codes read as the editor reads them
  std::string line_;
  std::string glyphs_;
};

void Write(std::ostream& out, std::string_view text) {
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  CheckOutput(out, kOperation);
}

}  // namespace

void AppendCsvField(std::string& out, std::string_view text) {
  // Quotes are added only when the field needs them: abc stays abc, a,b becomes "a,b", and say
  // "hi" becomes "say ""hi""".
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
          (out += "\\u00") += kHex[byte >> 4];
          out += kHex[byte & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

int ExportPlayers(FileSystem& files, ExportFormat format, std::ostream& out, std::ostream& err) {
  return RunBatchMode(files, err, [&](Database& database) {
    RecordFormatter formatter(format);
    Write(out, formatter.Header());
    const RecordScan scan =
        ForEachRecord(database, [&](uint64_t index, const PlayerRecord& record) {
          Write(out, formatter.Record(index, record));
        });
    Write(out, formatter.Trailer());
    // The flush makes a failure of buffered output show on the stream before the last check.
    out.flush();
    CheckOutput(out, kOperation);
    // A trailing partial record is reported only after the export is done, and the exit code stays
    // 0. A length of 3 whole records plus 7 bytes reports 7 bytes after record 3.
    if (scan.partial_bytes != 0) {
      err << "rodededa: " << TerminalText(database.DatabasePath, true)
          << " ends in a partial record of " << scan.partial_bytes << " of " << kRecordSize
          << " bytes after record " << scan.records << "; it is not exported\n";
    }
    return 0;
  });
}

}  // namespace rod
