// Another process changing GLIMPLAY.DAT between two keys of the operator: the editor takes
// the count afresh, a write-back keeps every field the operator did not change as the
// file has it now, and the run ends with the run-time error report, leaving the file as
// the other process left it, when the file is locked or gone short under it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <memory>

#include "platform/dos_errors.h"
#include "support/editor_run.h"
#include "support/exit_capture.h"
#include "support/record_fixture.h"
#include "support/test_keys.h"

namespace rod {
namespace {

using testing::ConfigLine;
using testing::EditorRun;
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
void SetGems(EditorRun& run) { run.Keys("C7").Keys({kEnterKey}); }

void Quit(EditorRun& run) { run.Keys("Q").Keys({kEnterKey}); }

TEST(ConcurrentChange, RecordsAppendedMeanwhileAreCountedAndReached) {
  EditorRun run(PatternFile(2), ConfigLine::kEmpty);
  std::string position;
  run.Before(1, [&] { testing::WriteFile(run.DatabaseFile(), PatternFile(5)); });
  run.Before(2, [&] { position = run.terminal.last_shown.RowText(2); });
  run.Keys("[");
  SetGems(run);
  Quit(run);
  EXPECT_TRUE(run.Run());
  EXPECT_EQ(run.exit.code, 0) << run.exit.report;
  EXPECT_NE(position.find("Record Number: 5 of 5"), std::string::npos) << position;
  EXPECT_EQ(run.DatabaseBytes(), WithGems(PatternFile(5), 4, 7));
}

// The player on screen, with every statistic set except his wisdom.
PlayerRecord Ann() {
  PlayerRecord r = testing::BusyPlayer("Ann Abel", "Annie");
  r.Wisdom = 0;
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
    EditorRun run(Players(), ConfigLine::kEmpty);
    std::string theirs;
    run.Before(c.at, [&] {
      c.other(run.DatabaseFile());
      theirs = run.DatabaseBytes();
    });
    run.Keys(c.keys);
    Quit(run);
    EXPECT_TRUE(run.Run());
    EXPECT_EQ(run.exit.code, 0) << run.exit.report;
    if (theirs.size() < 2 * kRecordSize) continue;  // the other process never wrote
    PlayerRecord expected = UnpackRecord(testing::ToRecordBytes(theirs.substr(0, kRecordSize)));
    c.ours(expected);
    EXPECT_EQ(run.DatabaseBytes(),
              testing::ToString(PackRecord(expected)) + theirs.substr(kRecordSize, kRecordSize));
    // The record screen as the operator saw it at the read of the key after his own.
    for (const std::string& text : c.shown) EXPECT_TRUE(run.SawAt(c.keys.size(), text)) << text;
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
    EditorRun run(file, ConfigLine::kEmpty);
    std::unique_ptr<testing::ChildHoldingLock> lock;
    run.Before(static_cast<int>(c.keys.size()), [&] {
      if (c.change == kLock) {
        lock = std::make_unique<testing::ChildHoldingLock>(run.DatabaseFile());
      } else {
        truncate(run.DatabaseFile().c_str(), c.change);
      }
    });
    run.Keys(c.keys);
    Quit(run);
    EXPECT_TRUE(run.Run());
    EXPECT_EQ(run.exit.code, c.code);
    EXPECT_EQ(run.exit.report, c.report);
    EXPECT_EQ(run.DatabaseBytes(), c.change == kLock ? file : file.substr(0, c.change));
  }
}

}  // namespace
}  // namespace rod
