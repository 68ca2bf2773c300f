// Start-up and the end of a run: the configuration, the missing database, the credits, the
// way out, and file errors that end the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ascii_case.h"
#include "platform/dos_errors.h"
#include "support/editor_run.h"
#include "support/linux_only.h"
#include "support/record_fixture.h"
#include "support/test_keys.h"

namespace rod {
namespace {

using testing::EditorRun;
using testing::MakePlayer;
using testing::PathExists;
using testing::ReadFile;
using testing::RecordFileBytes;
using testing::RecordTransfer;
using testing::WriteFile;

// A two-record database, with Ann as record 0, that most runs here open.
std::vector<PlayerRecord> Two() { return {MakePlayer("Ann", "Annie"), MakePlayer("Bob", "Bo")}; }

// Drops trailing blanks. On an all-blank row find_last_not_of gives npos, the + 1 wraps it to 0
// and the whole row is erased, giving an empty string.
std::string Trimmed(const Screen& screen, int row) {
  std::string text = screen.RowText(row);
  return text.erase(text.find_last_not_of(' ') + 1);
}

// A missing or misnamed GLIMPLAY.DAT ends the run with exit code 0 after nine lines of DOS-style
// text, a hint below them and one 3-second wait, with no key read.
TEST(Startup, AMissingDatabaseLeavesNineLinesWaitsAndEndsWithZero) {
  SKIP_ON_WINDOWS("the hint spells paths as Linux finds them on disk");
  struct Case {
    const char* what;
    bool database;
    const char* configured;  // after the module's directory, in RODEDEDA.CFG
    const char* shown;       // after the module's directory, in the error text
    const char* on_disk;     // after the module's directory, as found on disk; nullptr: joined
                             // to its name, which is then not found
    const char* cause;       // the first line of the hint's cause
  } cases[] = {
      {"no file", false, "/", "/GLIMPLAY.DAT", "/GLIMPLAY.DAT",
       "Check that this directory holds GLIMPLAY.DAT."},
      {"no separator", true, "", "GLIMPLAY.DAT", nullptr,
       "The line does not end in / or \\, so GLIMPLAY.DAT is joined to its last"},
      {"lower case", false, "/sub/", "/SUB/GLIMPLAY.DAT", "/SUB/GLIMPLAY.DAT",
       "Check that this directory holds GLIMPLAY.DAT."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditorRun run(Two());
    // In "no separator" the database stays, but the configured line lacks a trailing slash, so the
    // file name is joined to the last directory and the resulting path does not exist.
    if (!c.database) std::remove(run.DatabaseFile().c_str());
    WriteFile(run.dir / "RODEDEDA.CFG", run.dir.path() + c.configured + "\r\n");
    // A stray GLIMPLAY.DAX is planted, and the run must remove it even when it ends on the error.
    WriteFile(run.dir / "GLIMPLAY.DAX", "x");
    // true: the program ended before the keys ran out.
    EXPECT_TRUE(run.Run());

    EXPECT_EQ(run.exit.code, 0);
    EXPECT_EQ(run.exit.report, "");
    EXPECT_TRUE(run.exit.keep_screen);
    EXPECT_EQ(run.terminal.waits, std::vector<int>{3000});
    EXPECT_EQ(run.terminal.keys_read, 0);
    EXPECT_FALSE(PathExists(run.dir / "GLIMPLAY.DAX"));
    // The shown path is the directory upper-cased, followed by the case's tail, as the error text
    // spells it.
    const std::string lines[] = {
        "",
        "  ERROR:  RODEDEDA could not locate the Glimmerfen's",
        "  GLIMPLAY.DAT file, which is REQUIRED for you to edit",
        "  the IGM's database records.",
        "",
        "  RODEDEDA looked for this file, which was not found:",
        "    " + UpperCase(run.dir.path()) + c.shown,
        "",
        "  Terminating RODEDEDA after 3 seconds delay.",
    };
    for (int row = 1; row <= 9; ++row)
      EXPECT_EQ(Trimmed(run.machine.screen, row), lines[row - 1]) << "row " << row;
    // Below the DOS text, the hint, where a path would take more than one row.
    const std::string hint[] = {
        "  RODEDEDA.CFG, line 1: \"" + run.dir.path() + c.configured + "\"",
        "  looked for:           " + UpperCase(run.dir.path()) + c.shown,
        "  found on disk as:     " +
            (c.on_disk ? run.dir.path() + c.on_disk
                       : run.dir.path().substr(0, run.dir.path().rfind('/') + 1) +
                             UpperCase(run.dir.path().substr(run.dir.path().rfind('/') + 1)) +
                             "GLIMPLAY.DAT"),
        std::string("  ") + c.cause,
    };
    // Rows 10 to 25 are joined after trimming, so a hint line that wraps onto a second row still
    // matches its one expected string, and starts_with allows more text after the hint. With a
    // nullptr on_disk and directory /tmp/run, the found path is /tmp/ plus RUN plus GLIMPLAY.DAT,
    // that is /tmp/RUNGLIMPLAY.DAT.
    std::string below;
    for (int row = 10; row <= 25; ++row) below += Trimmed(run.machine.screen, row);
    std::string expected;
    for (const std::string& line : hint) expected += line;
    EXPECT_TRUE(below.starts_with(expected)) << below;
    EXPECT_EQ(run.machine.screen.At(3, 10).attr, testing::attr::kLightCyan);
    // If a wait was recorded, the screen during it must equal the final one, so all text was drawn
    // before waiting.
    if (!run.terminal.waited_on.empty()) {
      EXPECT_EQ(run.terminal.waited_on[0], run.machine.screen) << "all written before the wait";
    }
  }
  // A run with no database checks the colours of the error lines.
  EditorRun colours;
  std::remove(colours.DatabaseFile().c_str());
  ASSERT_TRUE(colours.Run());
  EXPECT_EQ(colours.Attr(3, 2), testing::attr::kLightRed);
  EXPECT_EQ(colours.Attr(11, 2), testing::attr::kLightGreen);
  EXPECT_EQ(colours.Attr(20, 2), testing::attr::kLightCyan);
  EXPECT_EQ(colours.Attr(5, 7), testing::attr::kYellow);
}

// With no RODEDEDA.CFG the run shows the Installation prompt and writes nothing while no Enter or
// Esc has come.
TEST(Startup, TheFirstRunAsksForTheDirectoryAndWritesTheConfiguration) {
  EditorRun asked(Two());
  std::remove((asked.dir / "RODEDEDA.CFG").c_str());
  ASSERT_FALSE(asked.Run());
  EXPECT_TRUE(asked.Shows(" Installation "));
  EXPECT_TRUE(asked.Shows("Enter dir. path to Glimmerfen IGM"));
  EXPECT_FALSE(PathExists(asked.dir / "RODEDEDA.CFG"));

  EditorRun answered(Two());
  std::remove((answered.dir / "RODEDEDA.CFG").c_str());
  // The path in upper case would not name the directory on Linux without the file layer's
  // case-blind lookup; the answer is typed as the operator would.
  answered.Keys(answered.dir.path()).Keys({kEnterKey});
  ASSERT_FALSE(answered.Run());
  // The answer is stored upper-cased, with a slash and CRLF appended, and record 0 is then read
  // once and shown.
  EXPECT_EQ(ReadFile(answered.dir / "RODEDEDA.CFG"), UpperCase(answered.dir.path()) + "/\r\n");
  EXPECT_EQ(answered.Text(22, 4, 4), "Ann ");
  EXPECT_EQ(answered.files.transfers, (std::vector<RecordTransfer>{{'R', 0}}));

  // Esc writes an empty line, and the database is looked for in the current directory.
  EditorRun cancelled(Two());
  std::remove((cancelled.dir / "RODEDEDA.CFG").c_str());
  cancelled.Keys("/elsewhere").Keys({kEscKey});
  ASSERT_FALSE(cancelled.Run());
  EXPECT_EQ(ReadFile(cancelled.dir / "RODEDEDA.CFG"), "\r\n");
  EXPECT_EQ(cancelled.Text(22, 4, 4), "Ann ");
}

// q opens the credits and leaves them open. The five lines, from the version down to the database
// path, are compared from one left column.
TEST(Startup, QuitShowsTheCreditsThenLeavesACleanScreenAndExitCodeZero) {
  EditorRun run(Two());
  run.Keys("q");
  ASSERT_FALSE(run.Run());
  EXPECT_TRUE(run.Shows(" The Glimmerfen's Player Database Editor Credits: "));
  const std::string path = UpperCase(run.dir.path()) + "/GLIMPLAY.DAT";
  // RowOf gives 0 when no row holds the text.
  const int first = run.RowOf("RODEDEDA.EXE v1.00");
  ASSERT_NE(first, 0);
  const std::string lines[] = {"RODEDEDA.EXE v1.00", "",
                               "v1.00 released officially on:  April 30th, 2008.  ", "",
                               "Database Path: " + path};
  // Each comparison takes one cell past the line, which must be blank, so nothing longer is shown
  // after it.
  const size_t left = run.Row(first).find("RODEDEDA.EXE");
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(run.Row(first + i).substr(left, lines[i].size() + 1), lines[i] + " ") << i;

  // Q with Enter ends the run: exit code 0, no report, a blank last screen and the database bytes
  // unchanged.
  EditorRun ended(Two());
  ended.Keys("Q").Keys({kEnterKey});
  ASSERT_TRUE(ended.Run());
  EXPECT_EQ(ended.exit.code, 0);
  EXPECT_FALSE(ended.exit.keep_screen);
  EXPECT_EQ(ended.exit.report, "");
  EXPECT_EQ(ended.terminal.last_shown, Screen());
  EXPECT_EQ(ended.DatabaseBytes(), RecordFileBytes(Two()));
}

// Three 40-character directories make the Database Path line longer than the box. The shown part
// stops after 72 characters and is followed by a blank and the right frame.
TEST(Startup, ALongDatabasePathIsCutAtTheCreditsBoxEdge) {
  EditorRun run(Two());
  std::string deep = run.dir.path();
  for (int i = 0; i < 3; ++i) deep += "/" + std::string(40, static_cast<char>('a' + i));
  testing::MakeDirectory(deep);
  WriteFile(deep + "/GLIMPLAY.DAT", RecordFileBytes(Two()));
  WriteFile(run.dir / "RODEDEDA.CFG", deep + "/\r\n");
  run.Keys("Q");
  ASSERT_FALSE(run.Run());
  const std::string line = "Database Path: " + UpperCase(deep + "/GLIMPLAY.DAT");
  const std::string shown = line.substr(0, 72);
  const int row = run.RowOf(shown);
  ASSERT_NE(row, 0);
  EXPECT_EQ(run.Row(row).substr(run.Row(row).find(shown) + 72, 2), " \xBA");
}

TEST(Startup, AFileErrorEndsTheRunAndKeepsWhatWasWrittenBefore) {
  EditorRun run(Two());
  // The second write call fails with a DOS write error. C5's write goes through, so record 0 keeps
  // Gems 5, and C6's write ends the run with exit code 101 and a report naming the routine and the
  // upper-cased path.
  run.files.FailCall(testing::FileCall::kWrite, 2, kDosWriteError);
  run.Keys("C5").Keys({kEnterKey}).Keys("C6").Keys({kEnterKey}).Keys("q").Keys({kEnterKey});
  ASSERT_TRUE(run.Run());
  EXPECT_EQ(run.exit.code, 101);
  EXPECT_EQ(run.exit.report, "Runtime error 101 at WriteCurrentRecord (" +
                                 UpperCase(run.dir.path()) + "/GLIMPLAY.DAT).");
  EXPECT_FALSE(run.exit.keep_screen);
  EXPECT_EQ(run.StoredRecord(0).Gems, 5);
  EXPECT_EQ(run.StoredBytes(1), RecordFileBytes({Two()[1]}));
  EXPECT_EQ(run.terminal.keys.size(), 2u) << "nothing after the failed write was read";

  // An empty database fails on the first record read with code 100 and stays empty.
  EditorRun empty;
  ASSERT_TRUE(empty.Run());
  EXPECT_EQ(empty.exit.code, 100);
  EXPECT_EQ(empty.exit.report, "Runtime error 100 at ReadCurrentRecord (" +
                                   UpperCase(empty.dir.path()) + "/GLIMPLAY.DAT).");
  EXPECT_EQ(empty.DatabaseBytes(), "");
}

}  // namespace
}  // namespace rod
