// The batch modes from the command line: which parameters choose them, and how a missing
// RODEDEDA.CFG and file errors end them.
#include "editor/batch_command.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/dos_errors.h"
#include "support/batch_run.h"
#include "support/exit_capture.h"
#include "support/faulty_file_system.h"
#include "support/record_fixture.h"

namespace rod {
namespace {

using testing::BatchRun;
using testing::FileCall;

// A database of two records, so a chosen export mode has rows to print.
std::string TwoPlayers() {
  return testing::RecordFileBytes(
      {testing::MakePlayer("Ann", "Bo"), testing::MakePlayer("Cy", "Di")});
}

// "--check" as it is, or "csv" and "json" as "--export" with that format.
std::vector<std::string> Parameters(const std::string& mode) {
  if (mode.starts_with("--")) return {mode};
  return {"--export", mode};
}

// Only an exact, lowercase first parameter of --check or --export picks a batch mode. Anything
// else, such as /DEBUG, --CHECK or --export=csv, returns no code and writes nothing. Parameters
// after the mode or after the format are ignored. --export with no format, or one other than
// lowercase csv or json, ends with kBatchUsage and one line on err.
TEST(BatchCommand, TheFirstParameterChoosesTheMode) {
  const struct {
    std::vector<std::string> parameters;
    std::optional<int> code;
    const char* out_begins;
    const char* err;
  } cases[] = {
      {{}, std::nullopt, "", ""},
      {{"/DEBUG"}, std::nullopt, "", ""},
      {{"/debug", "--check"}, std::nullopt, "", ""},
      {{"--checks"}, std::nullopt, "", ""},
      {{"--CHECK"}, std::nullopt, "", ""},
      {{"--exporter", "csv"}, std::nullopt, "", ""},
      {{"--check", "ignored"}, 0, "", ""},
      {{"--export", "csv"}, 0, "Record,RealName,", ""},
      {{"--export=csv"}, std::nullopt, "", ""},
      {{"--export", "json", "more"}, 0, "[\n{\"Record\":1,", ""},
      {{"--export"}, kBatchUsage, "", "rodededa: --export needs a format, csv or json\n"},
      {{"--export", "xml"}, kBatchUsage, "", "rodededa: --export needs a format, csv or json\n"},
      {{"--export", "CSV"}, kBatchUsage, "", "rodededa: --export needs a format, csv or json\n"},
  };
  for (const auto& c : cases) {
    BatchRun run(TwoPlayers());
    const std::string label = c.parameters.empty() ? "(none)" : c.parameters.front();
    EXPECT_EQ(RunBatchCommand(c.parameters, run.files, run.out, run.err), c.code) << label;
    EXPECT_TRUE(run.out.str().starts_with(c.out_begins)) << label << ": " << run.out.str();
    // starts_with on an empty prefix always holds, so an empty expected beginning is checked here
    // as wholly empty output.
    if (c.out_begins[0] == '\0') {
      EXPECT_EQ(run.out.str(), "") << label;
    }
    EXPECT_EQ(run.err.str(), c.err) << label;
  }
}

// Passing false to BatchRun leaves RODEDEDA.CFG out of the directory. Every mode then ends with 2
// and one line on err, and the file must not appear afterwards.
TEST(BatchCommand, WithoutTheConfigurationNothingIsAskedOrCreated) {
  for (const char* mode : {"--check", "csv", "json"}) {
    BatchRun run(TwoPlayers(), false);
    EXPECT_EQ(RunBatchCommand(Parameters(mode), run.files, run.out, run.err), 2) << mode;
    EXPECT_EQ(run.out.str(), "") << mode;
    EXPECT_EQ(run.err.str(),
              "rodededa: RODEDEDA.CFG is not in the current directory; start rodededa here once "
              "to create it\n")
        << mode;
    EXPECT_FALSE(testing::PathExists(run.dir / "RODEDEDA.CFG")) << mode;
  }
}

// Each report gives the DOS error number in three digits, the step that failed and the file with
// its path.
TEST(BatchCommand, AFileErrorEndsTheModeWithItsNumberAndReport) {
  const struct {
    const char* name;
    const char* mode;
    FileCall fail;  // kCount: no injected failure
    int error;
    const char* report;
  } cases[] = {
      {"database missing", "--check", FileCall::kCount, kDosFileNotFound,
       "Runtime error 002 at ReadSearchRecord (IGM/GLIMPLAY.DAT).\n"},
      {"locked by another process", "json", FileCall::kCount, kDosAccessDenied,
       "Runtime error 005 at CountRecords (IGM/GLIMPLAY.DAT).\n"},
      {"a record that cannot be read", "csv", FileCall::kRead, kDosReadError,
       "Runtime error 100 at ReadSearchRecord (IGM/GLIMPLAY.DAT).\n"},
      {"a close that fails", "--check", FileCall::kClose, kDosInvalidHandle,
       "Runtime error 006 at ReadSearchRecord (IGM/GLIMPLAY.DAT).\n"},
      {"the configuration unreadable", "--check", FileCall::kOpen, kDosAccessDenied,
       "Runtime error 005 at ReadConfiguration (RODEDEDA.CFG).\n"},
  };
  for (const auto& c : cases) {
    BatchRun run(TwoPlayers());
    testing::FaultyFileSystem files(run.files);
    // A child process holding the database's lock makes the open fail with access denied. The
    // child lives only to the end of the loop body, so each case's lock is gone before the next
    // case.
    std::optional<testing::ChildHoldingLock> game;
    // With the database removed, its first read fails with file not found.
    if (c.error == kDosFileNotFound) std::remove(run.DatabaseFile().c_str());
    if (c.error == kDosAccessDenied && c.fail == FileCall::kCount) game.emplace(run.DatabaseFile());
    // The configuration's read and close come first; the database's are the third on.
    if (c.fail != FileCall::kCount)
      files.FailCall(c.fail, c.fail == FileCall::kOpen ? 1 : 3, c.error);
    EXPECT_EQ(RunBatchCommand(Parameters(c.mode), files, run.out, run.err), c.error) << c.name;
    EXPECT_EQ(run.err.str(), c.report) << c.name;
  }
}

TEST(BatchCommand, APathFromTheConfigurationIsShownAsGlyphs) {
  BatchRun run(TwoPlayers());
  // The configuration's line holds an escape sequence and a byte above 127. The report upper-cases
  // the path and shows ESC as ← and 0x9B as ¢ rather than as raw bytes.
  testing::WriteFile(run.dir / "RODEDEDA.CFG", "igm\x1b[2J\x9b/\r\n");
  // No directory by that name exists, so the first database read fails with path not found.
  EXPECT_EQ(RunBatchCommand({"--check"}, run.files, run.out, run.err), kDosPathNotFound);
  EXPECT_EQ(run.err.str(), "Runtime error 003 at ReadSearchRecord (IGM←[2J¢/GLIMPLAY.DAT).\n");
}

TEST(BatchCommand, AnUnexpectedErrorEndsWithItsText) {
  struct Failing : testing::FaultyFileSystem {
    using FaultyFileSystem::FaultyFileSystem;
    // This throw is not a file error. The mode catches it, prints its what() text after "RODEDEDA
    // stopped: " and ends with 1.
    int Size(int, uint64_t*) override { throw std::length_error("no room"); }
  };
  BatchRun run(TwoPlayers());
  Failing files(run.files);
  EXPECT_EQ(RunBatchCommand({"--export", "csv"}, files, run.out, run.err), 1);
  EXPECT_EQ(run.err.str(), "RODEDEDA stopped: no room\n");
}

TEST(BatchCommand, OutputThatCannotBeWrittenIsAWriteError) {
  const struct {
    const char* mode;
    const char* report;
  } cases[] = {
      {"csv", "Runtime error 101 at ExportPlayers (standard output).\n"},
      {"--check", "Runtime error 101 at CheckDatabase (standard output).\n"},
  };
  for (const auto& c : cases) {
    BatchRun run(testing::PatternFile(2));
    // An ostream with no buffer has badbit set, so every write fails. The mode then ends with
    // error 101, naming its own step and standard output.
    std::ostream broken(nullptr);
    EXPECT_EQ(RunBatchCommand(Parameters(c.mode), run.files, broken, run.err), kDosWriteError)
        << c.mode;
    EXPECT_EQ(run.err.str(), c.report) << c.mode;
  }
}

}  // namespace
}  // namespace rod
