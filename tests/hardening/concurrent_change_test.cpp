// Another process changing GLIMPLAY.DAT between two keys of the operator: the editor takes
// the count afresh, a write-back keeps every field the operator did not change as the
// file has it now, and the run ends with the run-time error report, leaving the file as
// the other process left it, when the file is locked or gone short under it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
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
using testing::MakePlayer;
using testing::PatternFile;
using testing::RecordFileBytes;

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

// The player on screen, with every statistic set except his wisdom.
PlayerRecord Ann() {
  PlayerRecord r = MakePlayer("Ann Abel", "Annie");
  r.LordPlayerNumber = 12;
  r.VisitsToday = 3;
  r.Adoptions = 4;
  r.Lays = 5;
  r.FairyRescue = 1;
  r.Charm = 70;
  r.ForestFights = 15;
  r.Gems = 12;
  r.GoldFound = 52340;
  return r;
}

std::vector<PlayerRecord> Players() { return {Ann(), MakePlayer("Bob Brown", "Bobcat")}; }

using Change = std::function<void(PlayerRecord&)>;

// The other process writes record `index` with `change` made to it, under its own lock.
std::function<void(const std::string&)> OtherWrites(uint64_t index, Change change) {
  return [=](const std::string& path) {
    const std::string file = testing::ReadFile(path);
    PlayerRecord record =
        UnpackRecord(testing::ToRecordBytes(file.substr(index * kRecordSize, kRecordSize)));
    change(record);
    testing::WriteInAnotherProcess(path, index * kRecordSize,
                                   testing::ToString(PackRecord(record)));
  };
}

TEST(ConcurrentChange, AWriteBackKeepsWhatTheOtherProcessChangedInOtherFields) {
  struct Case {
    const char* what;
    std::string keys;  // the operator's; the other process writes just before key `at`
    int at;
    std::function<void(const std::string&)> other;
    Change ours;  // the operator's fields, as they must stand over the other's record 0
    std::vector<std::string> shown;  // on the record screen afterwards
  } cases[] = {
      {"one field each: both kept",
       "C7\r",
       3,
       OtherWrites(0, [](PlayerRecord& r) { r.GoldFound = 777; }),
       [](PlayerRecord& r) { r.Gems = 7; },
       {"Gems Found    : 7", "Gold Found   : 777"}},
      {"the same field: the operator's value wins",
       "C7\r",
       3,
       OtherWrites(0, [](PlayerRecord& r) { r.Gems = 300; }),
       [](PlayerRecord& r) { r.Gems = 7; },
       {"Gems Found    : 7"}},
      {"Esc in a box: the other's change is kept, nothing else changes",
       "C9\x1b",
       3,
       OtherWrites(0, [](PlayerRecord& r) { r.GoldFound = 777; }),
       [](PlayerRecord&) {},
       {"Gems Found    : 12", "Gold Found   : 777"}},
      {"Esc in a box on the field the other changed",
       "C9\x1b",
       3,
       OtherWrites(0, [](PlayerRecord& r) { r.Gems = 300; }),
       [](PlayerRecord&) {},
       {"Gems Found    : 300"}},
      {"the toggle: the other's change is kept",
       "7",
       1,
       OtherWrites(0, [](PlayerRecord& r) { r.GoldFound = 777; }),
       [](PlayerRecord& r) { r.FairyRescue = 0; },
       {"Fairy Rescue? : Nope!", "Gold Found   : 777"}},
      {"the reset: only the fields it sets back, decided on the screen's record",
       "*\r\r\r\r\r\r\r\r\r\r",
       1,
       OtherWrites(0,
                   [](PlayerRecord& r) {
                     r.LordName.SetText("Rex");
                     r.Wisdom = 5000;
                     r.HitMax = 999;
                   }),
       [](PlayerRecord& r) {
         r.VisitsToday = r.Adoptions = r.Lays = r.FairyRescue = 0;
         r.HitMax = r.Strength = r.Defense = r.Charm = r.ForestFights = r.Gems = 0;
         r.GoldFound = 0;
       },
       {"LORD Name    : Rex", "Wisdom Points: 5,000", "Max HitPoints: None"}},
      {"one name each: both kept, each whole",
       "1Al\r",
       4,
       OtherWrites(0, [](PlayerRecord& r) { r.LordName.SetText("Rex"); }),
       [](PlayerRecord& r) { r.RealName.SetText("Al"); },
       {"Real Name    : Al", "LORD Name    : Rex"}},
      {"the same name: the operator's whole, none of the other's tail",
       "1Al\r",
       4,
       OtherWrites(0, [](PlayerRecord& r) { r.RealName.SetText("Bartholomew Quint"); }),
       [](PlayerRecord& r) {
         r.RealName = Ann().RealName;
         r.RealName.SetText("Al");
       },
       {"Real Name    : Al "}},
      {"another record: left as the other wrote it",
       "C7\r",
       3,
       OtherWrites(1, [](PlayerRecord& r) { r.Gems = 300; }),
       [](PlayerRecord& r) { r.Gems = 7; },
       {"Gems Found    : 7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditorSession session(RecordFileBytes(Players()));
    PosixFileSystem files;
    HookedTerminal terminal;
    std::string theirs;
    Screen screen;
    terminal.Before(c.at, [&] {
      c.other(session.DatabaseFile());
      theirs = session.Database();
    });
    terminal.Before(static_cast<int>(c.keys.size()) + 1, [&] { screen = terminal.last_shown; });
    terminal.Type(c.keys);
    Quit(terminal);
    const ExitResult result = session.Run(terminal, files);
    ASSERT_EQ(result.code, 0) << result.report;
    PlayerRecord expected = UnpackRecord(testing::ToRecordBytes(theirs.substr(0, kRecordSize)));
    c.ours(expected);
    EXPECT_EQ(session.Database(),
              testing::ToString(PackRecord(expected)) + theirs.substr(kRecordSize, kRecordSize));
    for (const std::string& text : c.shown) {
      bool found = false;
      for (int row = 1; row <= kScreenRows; ++row)
        found = found || screen.RowText(row).find(text) != std::string::npos;
      EXPECT_TRUE(found) << text;
    }
  }
}

TEST(ConcurrentChange, ChangesThatEndTheRunLeaveTheFileAsTheOtherProcessLeftIt) {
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
      {"cut below the record during a write", "]C7\r", 97, kDosReadError,
       "Runtime error 100 at WriteCurrentRecord (GLIMPLAY.DAT)."},
      {"cut inside the record during a write", "]C7\r", 150, kDosReadError,
       "Runtime error 100 at WriteCurrentRecord (GLIMPLAY.DAT)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = RecordFileBytes(Players());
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
