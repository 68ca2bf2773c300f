// Reset Player Stats, run whole: the notice, the advisory boxes in order, then the redraw
// and the write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/editor_run.h"
#include "support/record_fixture.h"
#include "support/test_keys.h"

namespace rod {
namespace {

using testing::EditorRun;
using testing::MakePlayer;
using testing::RecordTransfer;
using testing::ToString;

// Builds a player already at every value the reset writes: HitMax, Strength and Defense zero and
// LordPlayerNumber 160, with the rest as MakePlayer leaves them, which the "at targets" case shows
// give no box. It serves both as the start of a run that should show no advisory and as the record
// expected in the file afterwards.
PlayerRecord AtTargets() {
  PlayerRecord r = MakePlayer("Reset Me", "`#Resetter");
  r.HitMax = r.Strength = r.Defense = 0;
  r.LordPlayerNumber = 160;
  return r;
}

// Runs * on the record with enough keys to close every box; returns the advisory texts in
// the order their boxes were shown.
std::vector<std::string> Advisories(EditorRun& run) {
  // The star starts the reset, and fourteen Enters cover the twelve boxes of the fullest case with
  // some to spare.
  run.Keys("*");
  for (int i = 0; i < 14; ++i) run.Keys({kEnterKey});
  EXPECT_FALSE(run.Run());
  std::vector<std::string> texts;
  // Every screen the run saw is scanned row by row, and each row holding "Advisory:" marks one box
  // title, so the texts come out in the order the boxes appeared.
  for (const Screen& screen : run.seen) {
    for (int row = 1; row <= kScreenRows; ++row) {
      if (screen.RowText(row).find("Advisory:") == std::string::npos) continue;
      // Frame, blank line, then the text, two cells in from the frame.
      std::string text = screen.RowText(row + 2);
      // The text row runs between two frame characters: with frames at columns 10 and 70,
      // substr(12, 58) keeps columns 12 to 69, and the trailing blanks are then cut off.
      const size_t left = text.find('\xBA');
      text = text.substr(left + 2, text.rfind('\xBA') - left - 2);
      texts.push_back(text.substr(0, text.find_last_not_of(' ') + 1));
    }
  }
  return texts;
}

// Each off-target value gives one box, in a fixed order: positive values read "Resetting the ..."
// and negative ones "Reset negative ...". FairyRescue gets no box, yet the stored record still
// equals AtTargets, so it is set back without a notice.
TEST(ResetStats, EveryFieldOffTargetGivesItsBoxInTheTableOrder) {
  PlayerRecord player = MakePlayer("Reset Me", "`#Resetter");
  player.LordPlayerNumber = 200;
  player.VisitsToday = 3;
  player.Adoptions = 255;
  player.Lays = 5;
  player.FairyRescue = 1;
  player.HitMax = -5;
  player.Strength = 5;
  player.Defense = -32768;
  player.Charm = 32767;
  player.ForestFights = -1;
  player.Gems = 16000;
  player.GoldFound = 40000;
  player.Wisdom = -1;
  EditorRun run({player, MakePlayer("Other", "Other")});

  EXPECT_EQ(Advisories(run), (std::vector<std::string>{
                                 " Resetting LORD Player # field to 160.",
                                 " Resetting the Visits Today field to Zero.",
                                 " Resetting the Adoptions field to Zero.",
                                 " Resetting the Lay Points field to Zero.",
                                 " Reset negative HitMax Points field to Zero.",
                                 " Resetting the Strength Points field to Zero.",
                                 " Reset negative Defense Points field to Zero.",
                                 " Resetting the Charm Points field to Zero.",
                                 " Reset negative Forest Fights field to Zero.",
                                 " Resetting the Gems field to Zero.",
                                 " Resetting the Gold field to Zero.",
                                 " Reset negative Wisdom Gained/Lost field to Zero.",
                             }));

  PlayerRecord reset = AtTargets();
  // Only record 0 changes; record 1 keeps its exact bytes.
  EXPECT_EQ(run.StoredBytes(0), ToString(PackRecord(reset)));
  EXPECT_EQ(run.StoredBytes(1), ToString(PackRecord(MakePlayer("Other", "Other"))));
  // The write-back reads the record as it is now, then writes it.
  EXPECT_EQ(run.files.transfers, (std::vector<RecordTransfer>{{'R', 0}, {'R', 0}, {'W', 0}}));
  // The redrawn record screen shows the new values: player number 160, Nope! and None for zeroed
  // fields, and the name as before.
  EXPECT_EQ(run.Text(59, 5, 4), "160 ");
  EXPECT_EQ(run.Text(58, 7, 5), "Nope!");
  EXPECT_EQ(run.Text(22, 11, 5), "None ");
  EXPECT_EQ(run.Text(22, 5, 9), "Resetter ");
}

TEST(ResetStats, ShowsItsNoticeWaitsThenRedrawsBeforeItWrites) {
  PlayerRecord player = AtTargets();
  player.Gems = 9;
  EditorRun run({player});
  // at_write keeps a copy of the screen at the moment of the write, so the test can tell what was
  // drawn before the record went to the file.
  Screen at_write;
  run.files.after_transfer = [&](const RecordTransfer& t) {
    if (t.kind == 'W') at_write = run.machine.screen;
  };
  EXPECT_EQ(Advisories(run), std::vector<std::string>{" Resetting the Gems field to Zero."});

  // The notice comes with exactly one wait of 3000, and the screen during that wait still shows
  // the old gems value 9.
  ASSERT_EQ(run.terminal.waits, std::vector<int>{3000});
  const std::string notice = "  Running \"Reset Player's Stats\" process. 3-second delay.";
  EXPECT_EQ(run.terminal.waited_on[0].RowText(24).substr(4, notice.size()), notice);
  EXPECT_EQ(run.terminal.waited_on[0].At(7, 24).attr, testing::attr::kLightGreen);
  EXPECT_EQ(run.terminal.waited_on[0].At(15, 24).attr, testing::attr::kLightCyan);
  EXPECT_EQ(run.terminal.waited_on[0].At(58, 10).ch, '9');

  // By the time of the write the notice row is blank and gems show None, so the redraw comes
  // before the write.
  EXPECT_EQ(at_write.RowText(24), std::string(80, ' '));
  EXPECT_EQ(at_write.RowText(10).substr(57, 5), "None ");
}

// Each case moves one field off target and lists the boxes it should give. Boundary values
// separate the boxed from the silent, such as gold 65536 against -1 and player number 160 against
// 161.
TEST(ResetStats, OnlyFieldsOffTargetGiveABox) {
  struct Case {
    const char* what;
    void (*set)(PlayerRecord&);
    std::vector<std::string> texts;
  } cases[] = {
      {"at targets", [](PlayerRecord&) {}, {}},
      {"player 161",
       [](PlayerRecord& r) { r.LordPlayerNumber = 161; },
       {" Resetting LORD Player # field to 160."}},
      {"player 160", [](PlayerRecord& r) { r.LordPlayerNumber = 160; }, {}},
      {"player 0", [](PlayerRecord& r) { r.LordPlayerNumber = 0; }, {}},
      {"fairy 1", [](PlayerRecord& r) { r.FairyRescue = 1; }, {}},
      {"fairy 7", [](PlayerRecord& r) { r.FairyRescue = 7; }, {}},
      {"hitmax 5",
       [](PlayerRecord& r) { r.HitMax = 5; },
       {" Resetting the HitMax Points field to Zero."}},
      {"gold 65536",
       [](PlayerRecord& r) { r.GoldFound = 65536; },
       {" Resetting the Gold field to Zero."}},
      {"gold -1",
       [](PlayerRecord& r) { r.GoldFound = -1; },
       {" Reset negative Gold field to Zero."}},
      {"wisdom 40000",
       [](PlayerRecord& r) { r.Wisdom = 40000; },
       {" Resetting the Wisdom Gained/Lost field to Zero."}},
      {"wisdom 65536",
       [](PlayerRecord& r) { r.Wisdom = 65536; },
       {" Resetting the Wisdom Gained/Lost field to Zero."}},
      {"wisdom min",
       [](PlayerRecord& r) { r.Wisdom = INT32_MIN; },
       {" Reset negative Wisdom Gained/Lost field to Zero."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerRecord player = AtTargets();
    c.set(player);
    EditorRun run({player});
    EXPECT_EQ(Advisories(run), c.texts);
    PlayerRecord reset = AtTargets();
    // Player numbers above 160 are set back to 160 and lower ones are kept: 161 becomes 160 with a
    // box, while 160 and 0 stay as they are with none.
    reset.LordPlayerNumber = std::min<uint8_t>(player.LordPlayerNumber, 160);
    EXPECT_EQ(run.StoredBytes(0), ToString(PackRecord(reset)));
    // Even with no box, every case ends in a write of record 0 and one 3-second wait.
    EXPECT_EQ(run.files.transfers.back(), (RecordTransfer{'W', 0}));
    EXPECT_EQ(run.terminal.waits, std::vector<int>{3000});
  }
}

}  // namespace
}  // namespace rod
