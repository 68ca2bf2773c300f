// G: the number box "Go to record", bounded by the count taken as it opens.
#include "editor/go_to_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/editor_run.h"
#include "support/record_fixture.h"
#include "support/test_keys.h"

namespace rod {
namespace {

using testing::BusyPlayer;
using testing::EditorRun;
using testing::RecordTransfer;

// Three players kept in file order, so the screen's record numbers 1 to 3 are the zero-based
// indices 0 to 2 that the transfer log holds.
std::vector<PlayerRecord> Three() {
  return {BusyPlayer("Ann Abel", "Annie"), BusyPlayer("Bob Brown", "Bobcat"),
          BusyPlayer("Cy Crane", "Cyclone")};
}

TEST(GoToRecord, OkReadsAndShowsTheRecordChosen) {
  // Reads lists every record index read, the start-up's read of index 0 first; in the first case
  // the '[' from index 0 reads index 2, the last, before G1 brings back index 0.
  struct Case {
    const char* keys;
    std::vector<uint64_t> reads;
    const char* position;
    const char* name;
  } cases[] = {
      {"[G1\r", {0, 2, 0}, "1 of 3", "Ann Abel"},
      {"G3\r", {0, 2}, "3 of 3", "Cy Crane"},
      {"]g\r", {0, 1, 1}, "2 of 3", "Bob Brown"},  // the current one offered, read again
      {"G", {0}, "1 of 3", "Ann Abel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorRun run(Three());
    run.Keys(c.keys);
    EXPECT_FALSE(run.Run());
    std::vector<uint64_t> reads;
    for (const RecordTransfer& t : run.files.transfers) {
      EXPECT_EQ(t.kind, 'R');
      reads.push_back(t.index);
    }
    EXPECT_EQ(reads, c.reads);
    // Column 51 of row 2 holds the "N of M" part of the position line, six columns wide for a
    // count of 3.
    EXPECT_EQ(run.Text(51, 2, 6), c.position);
    // The real name is compared over nine columns padded with blanks, so "Ann Abel" must be
    // followed by one blank and no trace of a longer name drawn before.
    EXPECT_EQ(run.Text(22, 4, 9), std::string(c.name) + std::string(9 - strlen(c.name), ' '));
  }
}

TEST(GoToRecord, TheBoxOffersTheCurrentRecordAndRefusesOthersOutOfRange) {
  EditorRun opened(Three());
  opened.Keys("]G");
  ASSERT_FALSE(opened.Run());
  EXPECT_TRUE(opened.Shows(" Record Number "));
  EXPECT_TRUE(opened.Shows("Go to record 2"));

  for (const char* typed : {"0", "4"}) {
    SCOPED_TRACE(typed);
    EditorRun run(Three());
    // The first Enter tries the out-of-range value and raises the error; the second Enter only
    // closes the error message.
    run.Keys("G").Keys(typed).Keys({kEnterKey, kEnterKey});
    EXPECT_FALSE(run.Run());
    EXPECT_TRUE(run.Saw(" Validation Error "));
    EXPECT_TRUE(run.Saw("Error value must be in the range 1 to 3"));
    // Closing the message leaves the box open with the text as typed.
    EXPECT_FALSE(run.Shows(" Validation Error "));
    EXPECT_TRUE(run.Shows(std::string("Go to record ") + typed));
    // Only the start-up's read is logged: a refused number reads no record.
    EXPECT_EQ(run.files.transfers, (std::vector<RecordTransfer>{{'R', 0}}));
  }
}

TEST(GoToRecord, EscStaysOnTheRecordAndPutsTheScreenBack) {
  EditorRun run(Three());
  run.Keys("]G3").Keys({kEscKey});
  ASSERT_FALSE(run.Run());
  // The ']' reads index 1; typing 3 and pressing Esc reads nothing more.
  EXPECT_EQ(run.files.transfers, (std::vector<RecordTransfer>{{'R', 0}, {'R', 1}}));
  // seen[1] is the screen after the ']' step, so Esc must restore it cell for cell.
  EXPECT_EQ(run.machine.screen, run.seen[1]);
}

// Records the game appended since the screen was drawn can be gone to.
TEST(GoToRecord, TheCountIsTakenWhenTheBoxOpens) {
  EditorRun run(Three());
  // The hook appends a fourth record before the G key is handled; with a count fixed at start-up,
  // 4 would be refused as out of range.
  run.Before(1, [&] {
    testing::WriteFile(run.DatabaseFile(),
                       run.DatabaseBytes() + testing::RecordFileBytes({BusyPlayer("Dee", "D")}));
  });
  run.Keys("G4\r");
  ASSERT_FALSE(run.Run());
  EXPECT_EQ(run.Text(51, 2, 6), "4 of 4");
  EXPECT_EQ(run.Text(22, 4, 4), "Dee ");
}

TEST(GoToRecord, ReachesTheLastRecordOfAFileBeyondFourBillionRecords) {
  // 2^32 + 2 records, typed as 4294967298 below; the last index, 4294967297, does not fit in 32
  // bits.
  constexpr uint64_t kCount = (uint64_t{1} << 32) + 2;
  EditorRun run({BusyPlayer("First", "F")});
  if (!testing::ResizeFile(run.DatabaseFile(), kCount * kRecordSize))
    GTEST_SKIP() << "the file system refuses a file of " << kCount * kRecordSize << " bytes";
  // Only the last record is written; the test then checks that the number typed reaches this exact
  // offset.
  testing::PatchFile(run.DatabaseFile(), (kCount - 1) * kRecordSize,
                     testing::ToString(PackRecord(BusyPlayer("Very Last", "L"))));
  run.Keys("G4294967298\r");
  ASSERT_FALSE(run.Run());
  EXPECT_EQ(run.files.transfers.back(), (RecordTransfer{'R', kCount - 1}));
  EXPECT_EQ(run.Text(22, 4, 9), "Very Last");
}

}  // namespace
}  // namespace rod
