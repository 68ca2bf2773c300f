// Another process changing GLIMPLAY.DAT between two keys of the operator: the editor takes
// the count afresh, writes at the record's own place whatever the file's length, and ends
// with the run-time error report when the file is locked or gone short under it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>

#include "platform/dos_errors.h"
#include "platform/posix_file_system.h"
#include "support/editor_session.h"
#include "support/exit_capture.h"
#include "support/record_fixture.h"

namespace rod {
namespace {

using testing::EditorSession;
using testing::HookedTerminal;
using testing::PatternFile;

constexpr size_t kGems = 87;

std::string WithGems(std::string file, size_t index, uint8_t gems) {
  file[index * kRecordSize + kGems] = static_cast<char>(gems);
  file[index * kRecordSize + kGems + 1] = 0;
  return file;
}

// C, 7, Enter: the gems of the record on screen become 7.
void SetGems(ScriptedTerminal& terminal) { terminal.Type("C7").Push(CharKey(keys::kEnter)); }

void Quit(ScriptedTerminal& terminal) { terminal.Type("Q").Push(CharKey(keys::kEnter)); }

TEST(ConcurrentChange, RecordsAppendedMeanwhileAreCountedAndReached) {
  EditorSession session(PatternFile(2));
  PosixFileSystem files;
  HookedTerminal terminal;
  std::string position;
  terminal.Before(1, [&] { testing::WriteFile(session.DatabaseFile(), PatternFile(5)); });
  terminal.Before(2, [&] { position = terminal.last_shown.RowText(2); });
  terminal.Type("[");
  SetGems(terminal);
  Quit(terminal);
  const ExitResult result = session.Run(terminal, files);
  EXPECT_EQ(result.code, 0) << result.report;
  EXPECT_NE(position.find("Record Number: 5 of 5"), std::string::npos) << position;
  EXPECT_EQ(session.Database(), WithGems(PatternFile(5), 4, 7));
}

TEST(ConcurrentChange, AWriteAfterTheFileShrankLandsAtTheRecordsOldPlace) {
  EditorSession session(PatternFile(3));
  PosixFileSystem files;
  HookedTerminal terminal;
  // On record 2, the file is cut to one record before the gems are changed.
  terminal.Before(3, [&] { truncate(session.DatabaseFile().c_str(), kRecordSize); });
  terminal.Type("]]");
  SetGems(terminal);
  Quit(terminal);
  const ExitResult result = session.Run(terminal, files);
  EXPECT_EQ(result.code, 0) << result.report;
  const std::string gap(kRecordSize, '\0');
  EXPECT_EQ(session.Database(),
            PatternFile(1) + gap + WithGems(PatternFile(3), 2, 7).substr(2 * kRecordSize));
}

TEST(ConcurrentChange, ChangesThatEndTheRunLeaveTheFileWhole) {
  constexpr int kLock = -1;
  struct Case {
    const char* what;
    std::string keys;  // the change comes just before the last of these
    int change;        // kLock, or the length the file is cut to
    int code;
    std::string report;
  } cases[] = {
      {"locked during a write", "C7\r", kLock, kDosAccessDenied,
       "Runtime error 005 at WriteCurrentRecord (GLIMPLAY.DAT)."},
      {"locked before a step", "]", kLock, kDosAccessDenied,
       "Runtime error 005 at CountRecords (GLIMPLAY.DAT)."},
      {"emptied before a step", "]", 0, kDosReadError,
       "Runtime error 100 at ReadCurrentRecord (GLIMPLAY.DAT)."},
      {"emptied while the search asks", "XAnn\r\x1b", 0, kDosReadError,
       "Runtime error 100 at ReadSearchRecord (GLIMPLAY.DAT)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = testing::RecordFileBytes(
        {testing::MakePlayer("Ann Smith", "Annie"), testing::MakePlayer("Bob Jones", "Bob")});
    EditorSession session(file);
    PosixFileSystem files;
    HookedTerminal terminal;
    std::unique_ptr<testing::ChildHoldingLock> lock;
    terminal.Before(static_cast<int>(c.keys.size()), [&] {
      if (c.change == kLock) {
        lock = std::make_unique<testing::ChildHoldingLock>(session.DatabaseFile());
      } else {
        truncate(session.DatabaseFile().c_str(), c.change);
      }
    });
    terminal.Type(c.keys);
    Quit(terminal);
    const ExitResult result = session.Run(terminal, files);
    EXPECT_EQ(result.code, c.code);
    EXPECT_EQ(result.report, c.report);
    EXPECT_EQ(session.Database(), c.change == kLock ? file : file.substr(0, c.change));
  }
}

}  // namespace
}  // namespace rod
