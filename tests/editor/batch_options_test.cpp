// The batch modes as options of the command line, which parameters choose them and how they
// end: a missing RODEDEDA.CFG, file errors, output that cannot be written.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/batch_check.h"
#include "editor/batch_export.h"
#include "editor/command_line.h"
#include "platform/dos_errors.h"
#include "support/batch_run.h"
#include "support/exit_capture.h"
#include "support/faulty_file_system.h"
#include "support/record_fixture.h"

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
  return RunCommandLineOption(parameters, run.files, {out, run.err, "9.8.7"});
}

// The mode called directly, on a file system of the test's choosing.
int RunMode(FileSystem& files, const std::string& mode, std::ostream& out, std::ostream& err) {
  if (mode == "--check") return CheckDatabase(files, out, err);
  return ExportPlayers(files, *ExportFormatNamed(mode), out, err);
}

TEST(BatchOptions, TheFirstParameterChoosesTheMode) {
  const struct {
    std::vector<std::string> parameters;
    std::optional<int> code;
    const char* out_begins;
    const char* err;
  } cases[] = {
      {{"/debug", "--check"}, std::nullopt, "", ""},
      {{"--checks"}, std::nullopt, "", ""},
      {{"--CHECK"}, std::nullopt, "", ""},
      {{"--exporter", "csv"}, std::nullopt, "", ""},
      {{"--export=csv"}, std::nullopt, "", ""},
      {{"--check", "ignored"}, 0, "", ""},
      {{"--export", "csv"}, 0, "Record,RealName,", ""},
      {{"--export", "json", "more"}, 0, "[\n{\"Record\":1,", ""},
      {{"--export"}, 2, "", "rodededa: --export needs a format, csv or json\n"},
      {{"--export", "xml"}, 2, "", "rodededa: --export needs a format, csv or json\n"},
      {{"--export", "CSV"}, 2, "", "rodededa: --export needs a format, csv or json\n"},
  };
  for (const auto& c : cases) {
    BatchRun run(TwoPlayers());
    const std::string label = c.parameters.front();
    EXPECT_EQ(RunOption(run, c.parameters, run.out), c.code) << label;
    EXPECT_TRUE(run.out.str().starts_with(c.out_begins)) << label << ": " << run.out.str();
    if (c.out_begins[0] == '\0') {
      EXPECT_EQ(run.out.str(), "") << label;
    }
    EXPECT_EQ(run.err.str(), c.err) << label;
  }
}

TEST(BatchOptions, WithoutTheConfigurationNothingIsAskedOrCreated) {
  for (const char* mode : {"--check", "csv", "json"}) {
    BatchRun run(TwoPlayers(), false);
    EXPECT_EQ(RunOption(run, Parameters(mode), run.out), 2) << mode;
    EXPECT_EQ(run.out.str(), "") << mode;
    EXPECT_EQ(run.err.str(),
              "rodededa: RODEDEDA.CFG is not in the current directory; start rodededa here once "
              "to create it\n")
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
    std::optional<testing::ChildHoldingLock> game;
    if (c.error == kDosFileNotFound) std::remove(run.DatabaseFile().c_str());
    if (c.error == kDosAccessDenied && c.fail == FileCall::kCount) game.emplace(run.DatabaseFile());
    // The configuration's read and close come first; the database's are the third on.
    if (c.fail != FileCall::kCount) {
      files.FailCall(c.fail, c.fail == FileCall::kOpen ? 1 : 3, c.error);
    }
    EXPECT_EQ(RunMode(files, c.mode, run.out, run.err), c.error) << c.name;
    EXPECT_EQ(run.err.str(), c.report) << c.name;
  }
  // The same through the command line, with the game holding the lock.
  BatchRun run(TwoPlayers());
  testing::ChildHoldingLock game(run.DatabaseFile());
  EXPECT_EQ(RunOption(run, {"--check"}, run.out), kDosAccessDenied);
  EXPECT_EQ(run.err.str(), "Runtime error 005 at CountRecords (IGM/GLIMPLAY.DAT).\n");
}

TEST(BatchOptions, APathFromTheConfigurationIsShownAsGlyphs) {
  BatchRun run(TwoPlayers());
  testing::WriteFile(run.dir / "RODEDEDA.CFG", "igm\x1b[2J\x9b/\r\n");
  EXPECT_EQ(RunOption(run, {"--check"}, run.out), kDosPathNotFound);
  EXPECT_EQ(run.err.str(), "Runtime error 003 at ReadSearchRecord (IGM←[2J¢/GLIMPLAY.DAT).\n");
}

TEST(BatchOptions, AnUnexpectedErrorEndsWithItsText) {
  struct Failing : testing::FaultyFileSystem {
    using FaultyFileSystem::FaultyFileSystem;
    int Size(int, uint64_t*) override { throw std::length_error("no room"); }
  };
  BatchRun run(TwoPlayers());
  Failing files(run.files);
  EXPECT_EQ(RunMode(files, "csv", run.out, run.err), 1);
  EXPECT_EQ(run.err.str(), "RODEDEDA stopped: no room\n");
}

TEST(BatchOptions, OutputThatCannotBeWrittenStopsTheModeAndIsTold) {
  for (const char* mode : {"csv", "json", "--check"}) {
    BatchRun run(testing::PatternFile(3));
    testing::FaultyFileSystem files(run.files);
    std::ostream lost(nullptr);  // every write fails, as on a full disk
    EXPECT_EQ(RunMode(files, mode, lost, run.err), 1) << mode;
    EXPECT_EQ(run.err.str(), "") << mode;
    // The first failed write ends the reading: the configuration, one count and one record.
    EXPECT_LE(files.Calls(FileCall::kOpen), 3) << mode;

    std::ostream lost_again(nullptr);
    const std::string option = Parameters(mode).front();
    EXPECT_EQ(RunOption(run, Parameters(mode), lost_again), 1) << mode;
    EXPECT_EQ(run.err.str(), "rodededa: " + option + ": cannot write to standard output\n") << mode;
  }
}

}  // namespace
}  // namespace rod
