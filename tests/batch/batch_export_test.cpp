// The export as CSV and JSON: what a real parser reads back from the odd records, the
// escaping, and how the file is read meanwhile.
#include "batch/batch_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "database/player_database.h"
#include "support/batch_run.h"
#include "support/exit_capture.h"
#include "support/parsed_output.h"
#include "support/record_fixture.h"
#include "support/recording_file_system.h"

namespace rod {
namespace {

using testing::BatchRun;
using testing::CsvLine;
using testing::JsonMember;
using testing::OddRecordsFile;
using testing::Parsed;

// Wraps AppendCsvField so each case compares one field built from an empty buffer.
std::string CsvField(std::string_view text) {
  std::string field;
  AppendCsvField(field, text);
  return field;
}

// Wraps AppendJsonString the same way, giving the literal with its surrounding quotes.
std::string JsonString(std::string_view utf8) {
  std::string literal;
  AppendJsonString(literal, utf8);
  return literal;
}

// The CSV header and the JSON member names, in the order the export writes them. The thirteen
// after LordNamePlain line up with ExpectedPlayer::numbers.
const std::vector<std::string> kColumns = {
    "Record",      "RealName",  "LordName", "LordNamePlain", "LordPlayerNumber",
    "VisitsToday", "Adoptions", "Lays",     "FairyRescue",   "HitMax",
    "Strength",    "Defense",   "Charm",    "ForestFights",  "Gems",
    "GoldFound",   "Wisdom"};

// One record as a parser should read it back from either format.
struct ExpectedPlayer {
  std::string real, lord, lord_plain;
  std::vector<long long> numbers;  // in record order
};

// The odd records as the export shows them: names as glyphs, values as stored.
const std::vector<ExpectedPlayer> kOddPlayers = {
    {"`2Bob `%Thornton",
     "`%Bob`2the`0Brave",
     "BobtheBrave",
     {1, 2, 1, 3, 1, 340, 120, 95, 14, 18, 12, 52340, 120}},
    {"Al \"Ace\", Jr\\ Çß☺ ←⌂\u00A0",
     "░█♪◙`$½○",
     "░█♪◙½○",
     {160, 10, 20, 20, 0, 16000, 16000, 16000, 16000, 16000, 16000, 1000000000, 1000000000}},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWX",
     "abcdefghijklmnopqrst",
     "abcdefghijklmnopqrst",
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"",
     "Jo,`b~Qx`",
     "Jo,Qx",
     {255, 11, 21, 255, 2, INT16_MIN, INT16_MAX, 16001, -1, 16000, 0, INT32_MIN, INT32_MAX}},
};

// The CSV as parsed lines: the header, then one line per player, with record numbers counted from
// 1.
std::vector<std::string> ExpectedCsv(const std::vector<ExpectedPlayer>& players) {
  std::vector<std::string> lines = {CsvLine(kColumns)};
  for (size_t i = 0; i < players.size(); ++i) {
    std::vector<std::string> fields = {std::to_string(i + 1), players[i].real, players[i].lord,
                                       players[i].lord_plain};
    for (long long n : players[i].numbers) fields.push_back(std::to_string(n));
    lines.push_back(CsvLine(fields));
  }
  return lines;
}

std::vector<std::string> ExpectedJson(const std::vector<ExpectedPlayer>& players) {
  std::vector<std::string> lines;
  for (size_t i = 0; i < players.size(); ++i) {
    // JSON has no header. Each object becomes its members joined by spaces: Record first, then the
    // three names, then the numbers under kColumns[4] onward.
    std::string line = JsonMember(kColumns[0], static_cast<long long>(i + 1)) + " " +
                       JsonMember(kColumns[1], players[i].real) + " " +
                       JsonMember(kColumns[2], players[i].lord) + " " +
                       JsonMember(kColumns[3], players[i].lord_plain);
    for (size_t n = 0; n < players[i].numbers.size(); ++n)
      line += " " + JsonMember(kColumns[4 + n], players[i].numbers[n]);
    lines.push_back(line);
  }
  return lines;
}

// The parsed lines, or a skip when the machine has no parser for the format.
#define EXPECT_PARSED_AS(parsed, expected)                      \
  do {                                                          \
    const Parsed& p = (parsed);                                 \
    if (p.parser.empty()) GTEST_SKIP() << p.error;              \
    ASSERT_TRUE(p.ok) << p.parser << ": " << p.error;           \
    EXPECT_EQ(p.lines, (expected)) << "parsed by " << p.parser; \
  } while (false)

// The odd records end in a 40-byte tail after four whole records. The export reports the tail on
// err, skips it, and still exits 0.
constexpr const char* kTailMessage =
    "rodededa: IGM/GLIMPLAY.DAT ends in a partial record of 40 of 97 bytes after record 4; "
    "it is not exported\n";

TEST(BatchExport, CsvRowsOfTheOddRecordsAsAParserReadsThem) {
  BatchRun run(OddRecordsFile());
  ASSERT_EQ(ExportPlayers(run.files, ExportFormat::kCsv, run.out, run.err), 0);
  const std::string csv = run.out.str();
  EXPECT_EQ(run.err.str(), kTailMessage);

  // RFC 4180: every line, the last too, ends in CR LF, and only fields that need it are quoted.
  size_t lines = 0;
  // Counts the LF characters and checks that a CR comes before each one. The five lines are the
  // header and four records.
  for (size_t at = 0; (at = csv.find('\n', at)) != std::string::npos; ++at, ++lines)
    EXPECT_EQ(csv[at - 1], '\r') << "line " << lines + 1;
  EXPECT_EQ(lines, 5u);
  EXPECT_EQ(csv.back(), '\n');
  // The first record needs no quoting, so its backticks and spaces are written bare.
  EXPECT_NE(csv.find("\r\n1,`2Bob `%Thornton,`%Bob`2the`0Brave,BobtheBrave,1,2,"),
            std::string::npos);
  // The second real name is quoted because of its comma and quotes, and the inner quotes are
  // doubled. The backslash and the non-ASCII glyphs pass through as they are, and the lord name
  // stays unquoted.
  EXPECT_NE(csv.find("\r\n2,\"Al \"\"Ace\"\", Jr\\ Çß☺ ←⌂\u00A0\",░█♪◙`$½○,"), std::string::npos);

  // A parser must give back the expected fields, which checks the quoting end to end.
  EXPECT_PARSED_AS(testing::ParseCsv(csv), ExpectedCsv(kOddPlayers));
}

TEST(BatchExport, JsonObjectsOfTheOddRecordsAsAParserReadsThem) {
  BatchRun run(OddRecordsFile());
  ASSERT_EQ(ExportPlayers(run.files, ExportFormat::kJson, run.out, run.err), 0);
  const std::string json = run.out.str();
  EXPECT_EQ(run.err.str(), kTailMessage);
  // The first 13 characters are the bracket, a newline, the opening brace and the first member.
  EXPECT_EQ(json.substr(0, 13), "[\n{\"Record\":1");
  // The array closes on its own line after the last object, followed by a final newline.
  EXPECT_EQ(json.substr(json.size() - 4), "}\n]\n");

  EXPECT_PARSED_AS(testing::ParseJsonObjects(json), ExpectedJson(kOddPlayers));
}

// Unlike the check, the export treats an empty file as no error: JSON gives an empty array and CSV
// gives the header alone.
TEST(BatchExport, AnEmptyFileGivesTheHeaderAloneOrAnEmptyArray) {
  for (ExportFormat format : {ExportFormat::kJson, ExportFormat::kCsv}) {
    SCOPED_TRACE(format == ExportFormat::kJson ? "json" : "csv");
    BatchRun run("");
    EXPECT_EQ(ExportPlayers(run.files, format, run.out, run.err), 0);
    EXPECT_EQ(run.err.str(), "");
    if (format == ExportFormat::kJson) {
      EXPECT_EQ(run.out.str(), "[\n]\n");
      EXPECT_PARSED_AS(testing::ParseJsonObjects(run.out.str()), std::vector<std::string>{});
    } else {
      EXPECT_PARSED_AS(testing::ParseCsv(run.out.str()), ExpectedCsv({}));
    }
  }
}

// In these cases, only a comma, a quote, CR or LF brings quotes, and each inner quote is doubled.
// Spaces at either end, backslashes and non-ASCII text stay bare.
TEST(BatchExport, CsvFieldsAreQuotedOnlyWhenTheyNeedIt) {
  const struct {
    const char* text;
    const char* field;
  } cases[] = {
      {"", ""},
      {"Bob the Brave", "Bob the Brave"},
      {" spaces kept ", " spaces kept "},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"\"", "\"\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"line\n", "\"line\n\""},
      {"back\\slash ░", "back\\slash ░"},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvField(c.text), c.field) << c.text;
}

TEST(BatchExport, JsonStringsEscapeQuotesBackslashesAndControlCharacters) {
  const struct {
    std::string text;
    const char* literal;
  } cases[] = {
      {"", "\"\""},
      {"plain ░█½ text", "\"plain ░█½ text\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"back\\slash/", "\"back\\\\slash/\""},
      {"\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
      {std::string("\x00\x01\x1b\x1f\x7f", 5), "\"\\u0000\\u0001\\u001b\\u001f\x7f\""},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonString(c.text), c.literal) << c.text;

  // Every character below 128 and a few beyond, read back by a parser.
  std::string every;
  // All 128 ASCII codes, NUL included, followed by multi-byte UTF-8 text.
  for (int c = 0; c < 128; ++c) every += static_cast<char>(c);
  every += "Ç░\u00A0⌂";
  // The string is wrapped in an array of one object so the same object reader used for the export
  // can read it.
  const std::string json = "[{\"text\":" + JsonString(every) + "}]";
  EXPECT_PARSED_AS(testing::ParseJsonObjects(json),
                   std::vector<std::string>{JsonMember("text", every)});
}

// The export opens the file again for each record and finds the end by reading. So a file that
// grows or shrinks during the export gives as many rows as it holds by then.
TEST(BatchExport, EachTransferHasItsOwnLockedOpenAndTheScanFollowsTheFile) {
  const std::string four = testing::PatternFile(4);
  const struct {
    const char* name;
    int at_close;  // after this close of the database, the file changes
    std::string becomes;
    size_t exported;
  } cases[] = {
      {"unchanged", 0, "", 4},
      {"grows by two after the first record", 2, testing::PatternFile(6), 6},
      {"shrinks to two after the first record", 2, testing::PatternFile(2), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BatchRun run(four);
    // Wraps the run's files to count the opens, their modes and the writes, and calls after_close
    // after each close.
    testing::RecordingFileSystem files(run.files);
    // The close count starts at 1: at_close 2 changes the file after the second close, once the
    // first record is read. An at_close of 0 never matches, so that case never changes the file.
    files.after_close = [&](int close) {
      // Another process can change the file and take the lock between any two transfers: the
      // game may run.
      if (close == c.at_close) testing::WriteFile(run.DatabaseFile(), c.becomes);
      // The child is a local, so it lives only until this lambda returns.
      testing::ChildHoldingLock game(run.DatabaseFile());
    };
    EXPECT_EQ(ExportPlayers(files, ExportFormat::kCsv, run.out, run.err), 0) << run.err.str();
    EXPECT_EQ(run.err.str(), "");
    size_t rows = 0;
    for (char ch : run.out.str()) rows += ch == '\n';
    // One line for each record, plus the header.
    EXPECT_EQ(rows, c.exported + 1);
    // No two opens of the file are ever held at the same time.
    EXPECT_EQ(files.most_open, 1);
    // The look for the file, one open for each record (counted and read under one lock), then
    // the one that finds the end; each read-only, under the shared lock.
    EXPECT_EQ(files.open_modes, std::vector<uint8_t>(c.exported + 2, DatabaseReadMode));
    EXPECT_EQ(files.Calls(testing::FileCall::kWrite), 0);
    // Only the unchanged case can compare the file afterwards, because the others rewrote it. The
    // comparison shows that the read-only export left the file as it was.
    if (c.at_close == 0) {
      EXPECT_EQ(testing::ReadFile(run.DatabaseFile()), four);
    }
  }
}

}  // namespace
}  // namespace rod
