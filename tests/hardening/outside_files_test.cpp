// Files from outside that the editor must survive: a partial last record, an empty file,
// corrupt name lengths, and RODEDEDA.CFG lines that are junk, cut short or too long.
#include <gtest/gtest.h>

#include "platform/dos_errors.h"
#include "support/editor_run.h"
#include "support/record_fixture.h"
#include "support/test_keys.h"

namespace rod {
namespace {

using testing::ConfigLine;
using testing::EditorRun;

constexpr size_t kGems = 87;

// The screen as shown just before key number `nth` is read.
void RowBefore(EditorRun& run, int nth, int row, std::string& into) {
  run.Before(nth, [&run, row, &into] { into = run.terminal.last_shown.RowText(row); });
}

TEST(OutsideFiles, APartialLastRecordIsNeverCountedReadOrWritten) {
  const std::string file = testing::PatternFile(3, 50);
  EditorRun run(file, ConfigLine::kEmpty);
  // [ on record 0 goes to the last whole record; C sets its gems to 5.
  run.Keys("[C5").Keys({kEnterKey}).Keys("Q").Keys({kEnterKey});
  std::string position;
  RowBefore(run, 2, 2, position);
  run.Run();
  EXPECT_EQ(run.exit.code, 0) << run.exit.report;
  EXPECT_NE(position.find("Record Number: 3 of 3"), std::string::npos) << position;
  std::string expected = file;
  expected[2 * kRecordSize + kGems] = 5;
  expected[2 * kRecordSize + kGems + 1] = 0;
  EXPECT_EQ(run.DatabaseBytes(), expected);
}

TEST(OutsideFiles, AnEmptyDatabaseEndsTheStartUpWithAReadError) {
  EditorRun run("", ConfigLine::kEmpty);
  run.Run();
  EXPECT_EQ(run.exit.code, kDosReadError);
  EXPECT_EQ(run.exit.report, "Runtime error 100 at ReadCurrentRecord (GLIMPLAY.DAT).");
  EXPECT_EQ(run.DatabaseBytes(), "");
}

// Length bytes above the room of their names: the names show as far as the room reaches,
// and the bytes stay as they were until a name is really changed.
TEST(OutsideFiles, CorruptNameLengthsSurviveUntilTheNameIsEdited) {
  std::string record(kRecordSize, 'r');
  record[0] = static_cast<char>(200);
  record[51] = static_cast<char>(255);
  for (size_t i = 52; i < 72; ++i) record[i] = 'l';
  for (size_t i = 72; i < kRecordSize; ++i) record[i] = 0;
  EditorRun run(record, ConfigLine::kEmpty);
  // Cancel the real name's box, accept the LORD name's unchanged, then rename to Bob.
  run.Keys("1").Keys({kEscKey}).Keys("2").Keys({kEnterKey});
  std::string real_row, lord_row;
  RowBefore(run, 1, 4, real_row);
  RowBefore(run, 2, 5, lord_row);
  std::string after_untouched;
  run.Before(5, [&] { after_untouched = run.DatabaseBytes(); });
  run.Keys("1Bob").Keys({kEnterKey}).Keys("Q").Keys({kEnterKey});
  run.Run();
  EXPECT_EQ(run.exit.code, 0) << run.exit.report;
  EXPECT_EQ(real_row.substr(21, 51), std::string(50, 'r') + ' ');
  EXPECT_EQ(lord_row.substr(21, 21), std::string(20, 'l') + ' ');
  EXPECT_EQ(after_untouched, record);
  std::string renamed = record;
  renamed.replace(0, 4,
                  "\x03"
                  "Bob");
  EXPECT_EQ(run.DatabaseBytes(), renamed);
}

// A directory holding GLIMPLAY.DAT, named in RODEDEDA.CFG in lines of every odd shape.
TEST(OutsideFiles, ConfigurationLinesOfEveryShapeAreReadSafely) {
  // A directory name that brings the line's first 255 characters to end in GLIMPLAY.DAT.
  std::string long_directory = "subd/";
  while (long_directory.size() < 243) long_directory = "./" + long_directory;
  enum Outcome { kModule, kMissing, kCurrentDirectory };
  struct Case {
    const char* what;
    std::string line;
    Outcome outcome;
  } cases[] = {
      {"no line end", "subd/", kModule},
      {"lower case, CR LF", "subd/\r\nignored\r\n", kModule},
      {"a line feed alone", "subd/\nignored", kModule},
      {"character 26 ends the file", "subd/\x1a junk\r\n", kModule},
      {"character 26 first", "\x1a subd/\r\n", kCurrentDirectory},
      {"300 characters", long_directory + "GLIMPLAY.DAT" + std::string(45, 'x'), kModule},
      {"300 characters of junk", std::string(300, '\xdb'), kMissing},
      {"binary junk", std::string("\x01\x7f\xfe\xff`~W~Z\x1b[2J", 13) + "\r\n", kMissing},
      {"a NUL byte behind a file's name", std::string("subd/glimplay.dat\0", 18), kMissing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The current directory holds an empty GLIMPLAY.DAT: reaching it ends with a read error.
    EditorRun run("", ConfigLine::kEmpty);
    testing::MakeDirectory(run.dir / "subd");
    const std::string records = testing::PatternFile(2);
    testing::WriteFile(run.dir / "subd/GLIMPLAY.DAT", records);
    testing::WriteFile(run.dir / "RODEDEDA.CFG", c.line);
    run.Keys("7Q").Keys({kEnterKey});
    run.Run();
    if (c.outcome == kCurrentDirectory) {
      EXPECT_EQ(run.exit.code, kDosReadError);
      EXPECT_EQ(run.exit.report, "Runtime error 100 at ReadCurrentRecord (GLIMPLAY.DAT).");
    } else {
      EXPECT_EQ(run.exit.code, 0);
      EXPECT_EQ(run.exit.report, "");
      EXPECT_EQ(run.exit.keep_screen, c.outcome == kMissing);
      // The toggle keeps a flag of 2 or more as it is: the record is rewritten unchanged.
      EXPECT_EQ(run.terminal.keys_read, c.outcome == kModule ? 3 : 0);
    }
    EXPECT_EQ(testing::ReadFile(run.dir / "subd/GLIMPLAY.DAT"), records);
    EXPECT_EQ(run.DatabaseBytes(), "");
  }
}

}  // namespace
}  // namespace rod
