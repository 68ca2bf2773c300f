// Every file operation failing in turn during a whole-editor run: the run ends with the
// run-time error report and its code, and GLIMPLAY.DAT holds its records as they were
// before or after the last write, never anything in between.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "platform/dos_errors.h"
#include "platform/program_exit.h"
#include "support/editor_run.h"
#include "support/exit_capture.h"
#include "support/record_fixture.h"
#include "support/test_keys.h"

namespace rod {
namespace {

using testing::CapturedExit;
using testing::ConfigLine;
using testing::EditorRun;
using testing::FileCall;

constexpr size_t kFairyRescue = 76;

// Two records whose fairy-rescue flags are clear, and a partial record behind them.
std::string TwoRecords() {
  std::string bytes = testing::PatternFile(2, 40);
  bytes[kFairyRescue] = 0;
  bytes[kRecordSize + kFairyRescue] = 0;
  return bytes;
}

// The file after key 7 has toggled the flag of record 0.
std::string AfterToggle() {
  std::string bytes = TwoRecords();
  bytes[kFairyRescue] = 1;
  return bytes;
}

// Key 7 writes record 0, ] counts and reads record 1, Q quits, Enter closes the credits.
void ToggleStepAndQuit(EditorRun& run) { run.Keys("7]Q").Keys({kEnterKey}); }

std::string Report(int code, const std::string& place) {
  char number[4];
  std::snprintf(number, sizeof number, "%03d", code);
  return std::string("Runtime error ") + number + " at " + place + ".";
}

// Until the toggle's write, the start-up's calls in order: RODEDEDA.CFG's open, read and
// close; record 0's open, seek, read and close; the count's open, size and close. Then the
// write-back's open, seek, read, seek, write and close, and the step's count and read.
TEST(FileFailure, EachOperationFailingInTurnEndsWithItsReport) {
  const std::string cfg = "ReadConfiguration (RODEDEDA.CFG)";
  const std::string read = "ReadCurrentRecord (GLIMPLAY.DAT)";
  const std::string count = "CountRecords (GLIMPLAY.DAT)";
  const std::string write = "WriteCurrentRecord (GLIMPLAY.DAT)";
  struct Case {
    FileCall kind;
    int nth;
    int error;
    std::string place;
    bool written;  // the toggle's write reached the file before the failure
  } cases[] = {
      {FileCall::kOpen, 1, kDosAccessDenied, cfg, false},
      {FileCall::kRead, 1, kDosReadError, cfg, false},
      {FileCall::kClose, 1, kDosInvalidHandle, cfg, false},
      {FileCall::kOpen, 2, kDosAccessDenied, read, false},
      {FileCall::kSeek, 1, kDosSeekError, read, false},
      {FileCall::kRead, 2, kDosReadError, read, false},
      {FileCall::kClose, 2, kDosInvalidHandle, read, false},
      {FileCall::kOpen, 3, kDosTooManyOpenFiles, count, false},
      {FileCall::kSize, 1, kDosGeneralFailure, count, false},
      {FileCall::kClose, 3, kDosInvalidHandle, count, false},
      {FileCall::kOpen, 4, kDosAccessDenied, write, false},
      {FileCall::kSeek, 2, kDosSeekError, write, false},
      {FileCall::kRead, 3, kDosReadError, write, false},
      {FileCall::kSeek, 3, kDosSeekError, write, false},
      {FileCall::kWrite, 1, kDosWriteError, write, false},
      {FileCall::kClose, 4, kDosWriteError, write, true},
      {FileCall::kOpen, 5, kDosAccessDenied, count, true},
      {FileCall::kRead, 4, kDosReadError, read, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Report(c.error, c.place));
    EditorRun run(TwoRecords(), ConfigLine::kEmpty);
    run.files.FailCall(c.kind, c.nth, c.error);
    ToggleStepAndQuit(run);
    run.Run();
    EXPECT_EQ(run.exit.code, c.error);
    EXPECT_EQ(run.exit.report, Report(c.error, c.place));
    EXPECT_EQ(run.DatabaseBytes(), c.written ? AfterToggle() : TwoRecords());
  }
}

// The same run untouched, as the reference for the table above.
TEST(FileFailure, WithoutAFaultTheRunEndsNormally) {
  EditorRun run(TwoRecords(), ConfigLine::kEmpty);
  ToggleStepAndQuit(run);
  run.Run();
  EXPECT_EQ(run.exit.code, 0);
  EXPECT_EQ(run.exit.report, "");
  EXPECT_EQ(run.DatabaseBytes(), AfterToggle());
}

// The installation box answered, and its write of RODEDEDA.CFG failing at each step.
TEST(FileFailure, InstallationWriteFailingEndsTheRun) {
  struct Case {
    const char* what;
    FileCall kind;
    int nth;
    int error;
    std::string place;
  } cases[] = {
      {"create", FileCall::kCreate, 1, kDosAccessDenied, "AppendLineToFile (RODEDEDA.CFG)"},
      {"open to append", FileCall::kOpen, 1, kDosAccessDenied, "AppendLineToFile (RODEDEDA.CFG)"},
      {"write", FileCall::kWrite, 1, kDosWriteError, "AppendLineToFile (RODEDEDA.CFG)"},
      {"close", FileCall::kClose, 2, kDosWriteError, "AppendLineToFile (RODEDEDA.CFG)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditorRun run(TwoRecords(), ConfigLine::kEmpty);
    unlink((run.dir / "RODEDEDA.CFG").c_str());
    run.files.FailCall(c.kind, c.nth, c.error);
    run.Keys({kEnterKey});
    run.Run();
    EXPECT_EQ(run.exit.code, c.error);
    EXPECT_EQ(run.exit.report, Report(c.error, c.place));
    EXPECT_EQ(run.DatabaseBytes(), TwoRecords());
  }
}

// A run in a forked child, so that limits and a changed user stay out of the test process.
CapturedExit RunInChild(EditorRun& run, const std::function<void()>& prepare,
                        const std::string& keys) {
  return testing::CaptureExitInChild([&] {
    prepare();
    run.Keys(keys).Keys({kEnterKey});
    run.Run();
    throw ProgramExit{run.exit.code, run.exit.report, false};
  });
}

// Without root's power over permissions, so that a read-only file stays read-only.
void BecomeAnOrdinaryUser() {
  if (geteuid() != 0) return;
  if (setgid(65534) != 0 || setuid(65534) != 0) _exit(250);
}

void LimitFileSize(rlim_t bytes) {
  const rlimit limit{bytes, bytes};
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(251);
}

// Faults made for real: another process's lock, a read-only file, a file-size limit and a
// directory in a file's place.
TEST(FileFailure, RealFaultsEndWithTheirReports) {
  const std::string read = "ReadCurrentRecord (GLIMPLAY.DAT)";
  const std::string write = "WriteCurrentRecord (GLIMPLAY.DAT)";
  {
    SCOPED_TRACE("locked by another process from the start");
    EditorRun run(TwoRecords(), ConfigLine::kEmpty);
    testing::ChildHoldingLock lock(run.DatabaseFile());
    run.Run();
    EXPECT_EQ(run.exit.code, kDosAccessDenied);
    EXPECT_EQ(run.exit.report, Report(kDosAccessDenied, read));
  }
  {
    SCOPED_TRACE("read-only file");
    EditorRun run(TwoRecords(), ConfigLine::kEmpty);
    chmod(run.dir.path().c_str(), 0755);
    chmod(run.DatabaseFile().c_str(), 0444);
    const CapturedExit result = RunInChild(run, BecomeAnOrdinaryUser, "7Q");
    EXPECT_EQ(result.code, kDosAccessDenied);
    EXPECT_EQ(result.report, Report(kDosAccessDenied, read));
    EXPECT_EQ(run.DatabaseBytes(), TwoRecords());
  }
  // A limit inside the record lets the system take part of it before the write fails.
  for (rlim_t limit : {kRecordSize, kRecordSize + 2}) {
    SCOPED_TRACE("file-size limit at byte " + std::to_string(limit));
    EditorRun run(TwoRecords(), ConfigLine::kEmpty);
    const CapturedExit result = RunInChild(
        run, [=] { LimitFileSize(limit); }, "]1Bob\rQ");
    EXPECT_EQ(result.code, kDosWriteError);
    EXPECT_EQ(result.report, Report(kDosWriteError, write));
    EXPECT_EQ(run.DatabaseBytes(), TwoRecords());
  }
  {
    SCOPED_TRACE("file-size limit while RODEDEDA.CFG is written");
    EditorRun run(TwoRecords(), ConfigLine::kEmpty);
    unlink((run.dir / "RODEDEDA.CFG").c_str());
    const CapturedExit result = RunInChild(
        run, [] { LimitFileSize(0); }, "x");
    EXPECT_EQ(result.code, kDosWriteError);
    EXPECT_EQ(result.report, Report(kDosWriteError, "AppendLineToFile (RODEDEDA.CFG)"));
  }
  struct Directory {
    const char* name;
    std::string place;
  } directories[] = {
      {"GLIMPLAY.DAT", read},
      {"RODEDEDA.CFG", "ReadConfiguration (RODEDEDA.CFG)"},
      {"censor.dat", ""},
  };
  for (const Directory& d : directories) {
    SCOPED_TRACE(std::string("a directory named ") + d.name);
    EditorRun run(TwoRecords(), ConfigLine::kEmpty);
    const std::string path = run.dir / d.name;
    unlink(path.c_str());
    testing::MakeDirectory(path);
    run.files.executable_path = run.dir / "RODEDEDA.EXE";
    run.Run();
    EXPECT_EQ(run.exit.code, kDosAccessDenied);
    EXPECT_EQ(run.exit.report, Report(kDosAccessDenied,
                                      d.place.empty() ? "StartUtilities (" + path + ")" : d.place));
  }
}

}  // namespace
}  // namespace rod
