// The batch modes as options of the command line, which parameters choose them and how they
// end: a missing RODEDEDA.CFG or GLIMPLAY.DAT, file errors, a file that shrinks, output that
// cannot be written; and that they only read, under a shared lock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "batch/batch_check.h"
#include "batch/batch_export.h"
#include "editor/command_line.h"
#include "platform/dos_errors.h"
#include "platform/program_exit.h"
#include "support/batch_run.h"
#include "support/exit_capture.h"
#include "support/faulty_file_system.h"
#include "support/linux_only.h"
#include "support/record_fixture.h"
#include "support/recording_file_system.h"

namespace rod {
namespace {

using testing::BatchRun;
using testing::FileCall;

std::string TwoPlayers() {
  return testing::RecordFileBytes(
      {testing::MakePlayer("Ann", "Bo"), testing::MakePlayer("Cy", "Di")});
}

// "--check" as it is, or "csv" and "json" as "--export" with that format.
std::vector<std::string> Parameters(const std::string& mode) {
  if (mode.starts_with("--")) return {mode};
  return {"--export", mode};
}

// The mode through the command line, in the run's directory and on its streams.
std::optional<int> RunOption(BatchRun& run, const std::vector<std::string>& parameters,
                             std::ostream& out) {
  return RunCommandLine(ParseCommandLine(parameters), run.files, {out, run.err, "9.8.7"});
}

// The mode called directly, on a file system of the test's choosing.
int RunMode(FileSystem& files, const std::string& mode, std::ostream& out, std::ostream& err) {
  if (mode == "--check") return CheckDatabase(files, out, err);
  return ExportPlayers(files, *ExportFormatNamed(mode), out, err);
}

TEST(BatchOptions, TheOptionsChooseTheMode) {
  const struct {
    std::vector<std::string> parameters;
    std::optional<int> code;
    const char* out_begins;
  } cases[] = {
      {{"--check"}, 0, ""},
      {{"-R", "--check"}, 0, ""},
      {{"--export", "csv"}, 0, "Record,RealName,"},
      {{"--export=json", "--read-only"}, 0, "[\n{\"Record\":1,"},
      {{"--check", "ignored"}, kExitUsage, ""},
  };
  for (const auto& c : cases) {
    BatchRun run(TwoPlayers());
    const std::string label = ::testing::PrintToString(c.parameters);
    EXPECT_EQ(RunOption(run, c.parameters, run.out), c.code) << label;
    EXPECT_TRUE(run.out.str().starts_with(c.out_begins)) << label << ": " << run.out.str();
    if (c.out_begins[0] == '\0') {
      EXPECT_EQ(run.out.str(), "") << label;
    }
    EXPECT_EQ(run.err.str().empty(), c.code != kExitUsage) << label;
  }
}

TEST(BatchOptions, WithoutTheConfigurationNothingIsAskedOrCreated) {
  for (const char* mode : {"--check", "csv", "json"}) {
    BatchRun run(TwoPlayers(), false);
    EXPECT_EQ(RunOption(run, Parameters(mode), run.out), kExitNoInput) << mode;
    EXPECT_EQ(run.out.str(), "") << mode;
    EXPECT_EQ(run.err.str(),
              "rodededa: RODEDEDA.CFG is not in the current directory: name the directory that "
              "holds it with -C DIR, or start the editor here once to create it\n")
        << mode;
    EXPECT_FALSE(testing::PathExists(run.dir / "RODEDEDA.CFG")) << mode;
  }
}

TEST(BatchOptions, AFileErrorEndsTheModeWithItsNumberAndReport) {
  const struct {
    const char* name;
    const char* mode;
    FileCall fail;  // kCount: no injected failure
    int error;
    const char* report;
  } cases[] = {
      {"locked by another process", "json", FileCall::kCount, kDosAccessDenied,
       "Runtime error 005 at ReadSearchRecord (IGM/GLIMPLAY.DAT).\n"},
      {"a record that cannot be read", "csv", FileCall::kRead, kDosReadError,
       "Runtime error 100 at ReadSearchRecord (IGM/GLIMPLAY.DAT).\n"},
      {"a size that cannot be taken", "json", FileCall::kSize, kDosGeneralFailure,
       "Runtime error 031 at ReadSearchRecord (IGM/GLIMPLAY.DAT).\n"},
      {"a close that fails", "--check", FileCall::kClose, kDosInvalidHandle,
       "Runtime error 006 at ReadSearchRecord (IGM/GLIMPLAY.DAT).\n"},
      {"the configuration unreadable", "--check", FileCall::kOpen, kDosAccessDenied,
       "Runtime error 005 at ReadConfiguration (RODEDEDA.CFG).\n"},
  };
  for (const auto& c : cases) {
    BatchRun run(TwoPlayers());
    testing::FaultyFileSystem files(run.files);
    std::optional<testing::ChildHoldingLock> game;
    if (c.fail == FileCall::kCount) game.emplace(run.DatabaseFile());
    // The configuration's open, read and close come first, then the look for the database (an
    // open and a close), then the first record's.
    if (c.fail != FileCall::kCount) {
      const int nth = c.fail == FileCall::kRead ? 2 : c.fail == FileCall::kClose ? 3 : 1;
      files.FailCall(c.fail, nth, c.error);
    }
    EXPECT_EQ(RunMode(files, c.mode, run.out, run.err), c.error) << c.name;
    EXPECT_EQ(run.err.str(), c.report) << c.name;
    EXPECT_EQ(run.out.str(), "") << c.name << ": nothing before the first record is read";
  }
  // The same through the command line, with the game holding the lock.
  BatchRun run(TwoPlayers());
  testing::ChildHoldingLock game(run.DatabaseFile());
  EXPECT_EQ(RunOption(run, {"--export", "csv"}, run.out), kDosAccessDenied);
  EXPECT_EQ(run.err.str(), "Runtime error 005 at ReadSearchRecord (IGM/GLIMPLAY.DAT).\n");
  EXPECT_EQ(run.out.str(), "");
}

TEST(BatchOptions, AMissingDatabaseIsToldWithItsLikelyCauseBeforeAnyOutput) {
  SKIP_ON_WINDOWS("the hint spells paths as Linux finds them on disk");
  const struct {
    const char* line;  // of RODEDEDA.CFG
    int code;
    const char* cause;
  } cases[] = {
      {"igm", kDosFileNotFound, "The line does not end in / or \\"},
      {"IGM/ ", kDosFileNotFound, "The line ends in a blank"},
      {"C:\\IGM\\", kDosPathNotFound, "DOS drive letter"},
      {"doors/igm/", kDosPathNotFound, "The path is relative"},
      {"", kDosFileNotFound, "The line is empty"},
  };
  for (const auto& c : cases) {
    for (const char* mode : {"csv", "json", "--check"}) {
      BatchRun run(TwoPlayers());
      testing::WriteFile(run.dir / "RODEDEDA.CFG", std::string(c.line) + "\r\n");
      EXPECT_EQ(RunOption(run, Parameters(mode), run.out), c.code) << c.line << " " << mode;
      EXPECT_EQ(run.out.str(), "") << c.line << " " << mode;
      const std::string err = run.err.str();
      EXPECT_TRUE(
          err.starts_with("rodededa: GLIMPLAY.DAT was not found\n"
                          "  RODEDEDA.CFG, line 1: \"" +
                          std::string(c.line) + "\"\n  looked for: "))
          << err;
      EXPECT_NE(err.find(c.cause), std::string::npos) << c.line << ": " << err;
    }
  }
  // The file found as it is on disk, the directory in its own case.
  BatchRun run(TwoPlayers());
  std::remove(run.DatabaseFile().c_str());
  EXPECT_EQ(RunOption(run, {"--check"}, run.out), kDosFileNotFound);
  EXPECT_NE(run.err.str().find("  looked for:           IGM/GLIMPLAY.DAT\n"
                               "  found on disk as:     igm/GLIMPLAY.DAT\n"
                               "  Check that this directory holds GLIMPLAY.DAT.\n"),
            std::string::npos)
      << run.err.str();
}

TEST(BatchOptions, AFileThatShrinksIsFollowedToItsNewEndWithoutAnError) {
  // The game removes players while the mode reads: after the Nth close the file is cut.
  struct Shrinking : testing::FaultyFileSystem {
    Shrinking(FileSystem& real, std::string path, int nth, uint64_t length)
        : FaultyFileSystem(real), path_(std::move(path)), nth_(nth), length_(length) {}
    int Close(int handle) override {
      const int result = FaultyFileSystem::Close(handle);
      if (Calls(FileCall::kClose) == nth_ && truncate(path_.c_str(), length_) != 0) std::abort();
      return result;
    }
    std::string path_;
    int nth_;
    uint64_t length_;
  };
  const std::string five =
      testing::RecordFileBytes(std::vector<PlayerRecord>(5, testing::MakePlayer("Ann", "Bo")));
  const struct {
    const char* mode;
    uint64_t length;  // cut to, after the second record was read
    const char* out;
  } cases[] = {
      {"--check", 2 * kRecordSize, ""},
      {"--check", 2 * kRecordSize + 10,
       "record 3: partial, 10 of 97 bytes at the end of the file\n"},
      {"--check", kRecordSize, ""},
  };
  for (const auto& c : cases) {
    BatchRun run(five);
    // Closes: the configuration, the look for the database, then one per record.
    Shrinking files(run.files, run.DatabaseFile(), 4, c.length);
    EXPECT_EQ(RunMode(files, c.mode, run.out, run.err), c.out[0] ? 1 : 0) << c.length;
    EXPECT_EQ(run.out.str(), c.out) << c.length;
    EXPECT_EQ(run.err.str(), "") << c.length;
  }
  for (const char* mode : {"csv", "json"}) {
    BatchRun run(five);
    Shrinking files(run.files, run.DatabaseFile(), 4, 2 * kRecordSize);
    EXPECT_EQ(RunMode(files, mode, run.out, run.err), 0) << mode;
    EXPECT_EQ(run.err.str(), "") << mode;
    const std::string out = run.out.str();
    size_t records = 0;
    for (size_t at = 0; (at = out.find("\n", at)) != std::string::npos; ++at) ++records;
    // CSV: the header and two rows; JSON: the brackets' lines and two objects.
    EXPECT_EQ(records, mode == std::string("csv") ? 3u : 4u) << mode << ": " << out;
  }
}

TEST(BatchOptions, TheModesOnlyReadUnderASharedLock) {
  for (const char* mode : {"csv", "json", "--check"}) {
    BatchRun run(TwoPlayers());
    testing::RecordingFileSystem files(run.files);
    // Another reader alongside, as a second run of the check would be.
    testing::ChildHoldingLock reader(run.DatabaseFile(), LockKind::kShared);
    EXPECT_EQ(RunMode(files, mode, run.out, run.err), 0) << mode;
    // The look for the file, the two records, and the open that finds the end.
    EXPECT_EQ(files.open_modes, std::vector<uint8_t>(4, kOpenReadShared)) << mode;
    EXPECT_EQ(files.transfers, (std::vector<testing::RecordTransfer>{{'R', 0}, {'R', 1}})) << mode;
  }
}

TEST(BatchOptions, APathFromTheConfigurationIsShownAsGlyphs) {
  BatchRun run(TwoPlayers());
  testing::WriteFile(run.dir / "RODEDEDA.CFG", "igm\x1b[2J\x9b/\r\n");
  EXPECT_EQ(RunOption(run, {"--check"}, run.out), kDosPathNotFound);
  EXPECT_NE(run.err.str().find("  looked for:           IGM←[2J¢/GLIMPLAY.DAT\n"),
            std::string::npos)
      << run.err.str();
  EXPECT_EQ(run.err.str().find('\x1b'), std::string::npos);
}

TEST(BatchOptions, AnUnexpectedErrorEndsWithItsText) {
  struct Failing : testing::FaultyFileSystem {
    using FaultyFileSystem::FaultyFileSystem;
    int Size(int, uint64_t*) override { throw std::length_error("no room"); }
  };
  BatchRun run(TwoPlayers());
  Failing files(run.files);
  EXPECT_EQ(RunMode(files, "csv", run.out, run.err), kExitSoftware);
  EXPECT_EQ(run.err.str(), "RODEDEDA stopped: no room\n");
}

TEST(BatchOptions, OutputThatCannotBeWrittenStopsTheModeAndIsTold) {
  for (const char* mode : {"csv", "json", "--check"}) {
    BatchRun run(testing::PatternFile(3));
    testing::FaultyFileSystem files(run.files);
    std::ostream lost(nullptr);  // every write fails, as on a full disk
    EXPECT_EQ(RunMode(files, mode, lost, run.err), kExitOutputLost) << mode;
    EXPECT_EQ(run.err.str(), "") << mode;
    // The first failed write ends the reading: the configuration, one count and one record.
    EXPECT_LE(files.Calls(FileCall::kOpen), 3) << mode;

    std::ostream lost_again(nullptr);
    const std::string option = Parameters(mode).front();
    EXPECT_EQ(RunOption(run, Parameters(mode), lost_again), kExitOutputLost) << mode;
    EXPECT_EQ(run.err.str(), "rodededa: " + option + ": cannot write to standard output\n") << mode;
  }
}

}  // namespace
}  // namespace rod
