// Search by name, run whole: which records are read, which are offered, what is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/editor_run.h"
#include "support/linux_only.h"
#include "support/record_fixture.h"
#include "support/test_keys.h"

namespace rod {
namespace {

using testing::EditorRun;
using testing::MakePlayer;
using testing::RecordFileBytes;
using testing::RecordTransfer;

// The reads of one scan from the first record, after the start-up's read of record 0.
std::vector<RecordTransfer> StartAndScan(uint64_t records) {
  // For example StartAndScan(2) is R0 (start-up), then R0 and R1 (the scan).
  std::vector<RecordTransfer> reads{{'R', 0}};
  for (uint64_t i = 0; i < records; ++i) reads.push_back({'R', i});
  return reads;
}

// The text "bob" finds indices 1, 2 and 3 here and no others.
std::vector<PlayerRecord> Bobs() {
  return {
      MakePlayer("Zed Quill", "Ro`2bert"),   // codes, but no bob shown
      MakePlayer("Carl", "`%Bob"),           // a code before Bob: found
      MakePlayer("`@Bo`2b Jones", "Jones"),  // found in the real name, codes left out
      MakePlayer("Ann Bobbins", "B`2ob"),    // found in the real name only
      MakePlayer("Nobody Here", "Nemo"),
  };
}

TEST(PlayerSearch, OffersEachNameThatHoldsTheTextInAnyCase) {
  EditorRun run(Bobs());
  // Alt+N declines the first candidate, Esc the second and Alt+N the third, which leaves the "No
  // match" error.
  run.Keys("X").Keys("bOb").Keys({kEnterKey, AltKey('n'), kEscKey, AltKey('n')});
  ASSERT_FALSE(run.Run());

  // Nine screens: start-up, X, the three typed letters, Enter with the first question, then one
  // for each of the three answers; this is why the questions are looked for at 5, 6 and 7.
  ASSERT_EQ(run.seen.size(), 9u);
  EXPECT_TRUE(run.SawAt(1, " Player Search "));
  EXPECT_TRUE(run.SawAt(1, " Enter full or partial name: "));
  EXPECT_TRUE(run.SawAt(5, "Are you looking for:"));
  // The question shows the LORD name as stored, codes included, before the real name as shown.
  EXPECT_TRUE(run.SawAt(5, "`%Bob known as Carl?"));
  EXPECT_TRUE(run.SawAt(6, "Jones known as Bob Jones?"));
  EXPECT_TRUE(run.SawAt(7, "B`2ob known as Ann Bobbins?"));
  EXPECT_TRUE(run.Shows(" Search Error! "));
  EXPECT_TRUE(run.Shows("No match found for bOb!"));
  // Offering three candidates adds no reads: each record is read once by the scan.
  EXPECT_EQ(run.files.transfers, StartAndScan(5));
  // Declining every candidate writes nothing to the file.
  EXPECT_EQ(run.DatabaseBytes(), RecordFileBytes(Bobs()));
  // The record on screen stays the current one beneath the box.
  EXPECT_EQ(run.Text(22, 4, 9), "Zed Quill");
}

// A name is found as the record screen shows it, whatever its codes do; the LORD name also
// as stored, so that a typed code finds it.
TEST(PlayerSearch, ANameIsFoundAsTheScreenShowsIt) {
  const struct {
    const char* real;
    const char* lord;
    const char* typed;
    bool found;
  } cases[] = {
      {"Zed", "B`2ob", "bob", true},  // a code inside the shown Bob
      {"Zed", "`%Bob", "bob", true},
      {"Zed", "`%Bob", "`%b", true},  // the code as stored
      {"B`2ob Ray", "Zed", "bob", true},
      {"`@Bob", "Zed", "`@", false},   // the real name only as shown
      {"~x`2Bob", "Zed", "02", true},  // "~x~C02Bob" shows as "02Bob"
      {"~x`2Bob", "Zed", "02bob", true},
      {"Zed", "~x`2Bob", "02B", true},
      {"~x`2Bob", "Zed", "x", false},
      {"~B01Ann", "Zed", "01", false},  // a whole command shows nothing
      {"Zed", "A~Zb", "ab", true},
      {"A`bB", "Zed", "ab", true},  // `b vanishes with its letter
      {"Plain Name", "Zed", "IN NA", true},
      {"Plain Name", "Zed", "plain  name", false},
  };
  // Each case runs on a one-record file, so a question appears exactly when that record matches.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.real) + " / " + c.lord + " / " + c.typed);
    EditorRun run({MakePlayer(c.real, c.lord)});
    run.Keys("X").Keys(c.typed).Keys({kEnterKey});
    ASSERT_FALSE(run.Run());
    EXPECT_EQ(run.Saw("Are you looking for:"), c.found);
  }
}

TEST(PlayerSearch, AnExitSignalEndsTheScanBetweenTwoRecords) {
  for (const int code : {143, 129, 255}) {
    SCOPED_TRACE(code);
    EditorRun run(std::vector<PlayerRecord>(50, MakePlayer("Nobody Here", "Nemo")));
    // Once the pending exit is set, no further record may be read: the scan must check it between
    // records.
    run.files.after_transfer = [&](const RecordTransfer&) {
      // The start-up's read, then ten of the scan.
      if (run.files.transfers.size() == 11) run.terminal.pending_exit = code;
    };
    run.Keys("X").Keys("bob").Keys({kEnterKey});
    // Run returns true here because the program exits, with the signal's code and no "No match"
    // message.
    EXPECT_TRUE(run.Run());
    EXPECT_EQ(run.exit.code, code);
    EXPECT_EQ(run.files.transfers, StartAndScan(10));
    EXPECT_FALSE(run.Saw("No match found"));
  }
}

// Typing nothing and leaving the box in any of four ways still scans the whole file and reports no
// match for the empty text.
TEST(PlayerSearch, AnEmptyTextMatchesNothingAndEveryRecordIsRead) {
  const struct {
    const char* what;
    Key key;
  } leave[] = {
      {"Esc", kEscKey}, {"Enter", kEnterKey}, {"Alt+C", AltKey('c')}, {"Alt+O", AltKey('o')}};
  for (const auto& way : leave) {
    SCOPED_TRACE(way.what);
    EditorRun run(Bobs());
    run.Keys("x").Keys({way.key});
    EXPECT_FALSE(run.Run());
    // Three screens: start-up, the box opened by x, and the result of the leaving key.
    EXPECT_EQ(run.seen.size(), 3u);
    EXPECT_TRUE(run.Shows("No match found for !"));
    EXPECT_EQ(run.files.transfers, StartAndScan(5));
  }
}

TEST(PlayerSearch, AcceptingACandidateMakesItTheRecordOnScreen) {
  struct Case {
    std::vector<Key> answers;  // to the candidates, in order
    uint64_t accepted;
    const char* position;
    const char* real;
  } cases[] = {
      {{kEnterKey}, 1, "2 of 5", "Carl"},
      {{AltKey('N'), AltKey('y')}, 2, "3 of 5", "Bo"},
      {{kEscKey, kEscKey, ClickKey(0, 0)}, 3, "4 of 5", "Ann Bobbins"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.position);
    // A first run that declines two candidates, used only to find where the third question's Yes
    // button is drawn.
    EditorRun probe(Bobs());
    probe.Keys("X").Keys("bob").Keys({kEnterKey, kEscKey, kEscKey});
    EXPECT_FALSE(probe.Run());
    // The Yes button of the third question, found where the box drew it.
    Key yes = ClickKey(0, 0);
    // The first "Yes" at or below the question's row is kept; the check on yes.col stops later
    // rows from replacing it.
    for (int row = probe.RowOf("Are you looking for:"); row <= kScreenRows; ++row) {
      const size_t at = probe.Row(row).find("Yes");
      // Row strings are indexed from 0 and clicks from column 1, hence the + 1.
      if (at != std::string::npos && yes.col == 0) yes = ClickKey(static_cast<int>(at) + 1, row);
    }
    // Only the case that ends in a click gets the placeholder replaced by the found position.
    if (c.answers.back().click) c.answers.back() = yes;

    EditorRun run(Bobs());
    run.Keys("X").Keys("bob").Keys({kEnterKey});
    for (const Key& key : c.answers) run.Keys({key});
    EXPECT_FALSE(run.Run());
    // The scan stops at the accepted record, which is then read again to show it; for an accepted
    // index of 2 the log is R0, R0, R1, R2, R2.
    std::vector<RecordTransfer> reads = StartAndScan(c.accepted + 1);
    reads.push_back({'R', c.accepted});
    EXPECT_EQ(run.files.transfers, reads);
    EXPECT_EQ(run.Text(51, 2, 6), c.position);
    // Only as many columns as c.real has are compared, so for index 2 just "Bo" is checked, the
    // part of its real name before a code.
    EXPECT_EQ(run.Text(22, 4, std::string(c.real).size()), c.real);
    EXPECT_FALSE(run.Shows("Are you looking for:"));

    // Steps go on from the accepted record.
    EditorRun stepped(Bobs());
    stepped.Keys("X").Keys("bob").Keys({kEnterKey});
    for (const Key& key : c.answers) stepped.Keys({key});
    stepped.Keys("]");
    EXPECT_FALSE(stepped.Run());
    // After accepting, ']' must read the record that follows the accepted one.
    EXPECT_EQ(stepped.files.transfers.back(), (RecordTransfer{'R', c.accepted + 1}));
  }
}

TEST(PlayerSearch, ASingleRecordIsVisitedOnce) {
  EditorRun run({MakePlayer("Solo Player", "Lone")});
  // Alt+N declines the only candidate, which must lead straight to the no-match error.
  run.Keys("X").Keys("player").Keys({kEnterKey, AltKey('n')});
  ASSERT_FALSE(run.Run());
  EXPECT_TRUE(run.Saw("Lone known as Solo Player?"));
  EXPECT_TRUE(run.Shows("No match found for player!"));
  EXPECT_EQ(run.files.transfers, StartAndScan(1));
}

TEST(PlayerSearch, ALongFileIsSearchedToItsEndOnce) {
  std::vector<PlayerRecord> players;
  for (int i = 0; i < 300; ++i) players.push_back(MakePlayer("Player " + std::to_string(i), "P"));

  EditorRun none(players);
  none.Keys("X").Keys("nobody").Keys({kEnterKey});
  ASSERT_FALSE(none.Run());
  EXPECT_TRUE(none.Shows("No match found for nobody!"));
  EXPECT_EQ(none.files.transfers, StartAndScan(300));

  // "player 280" matches no other of the 300 names, so the first Enter opens the only question and
  // the second accepts it.
  EditorRun late(players);
  late.Keys("X").Keys("player 280").Keys({kEnterKey, kEnterKey});
  ASSERT_FALSE(late.Run());
  EXPECT_EQ(late.Text(22, 4, 10), "Player 280");
  // The record number is one-based, 281 for index 280; the wider count moves the centred line to
  // start at column 21.
  EXPECT_EQ(late.Text(21, 2, 38), "GLIMPLAY.DAT Record Number: 281 of 300");
}

TEST(PlayerSearch, TheScanFollowsAFileThatGrowsMeanwhile) {
  SKIP_ON_WINDOWS(testing::kChangedWhileOpen);
  EditorRun run({MakePlayer("Ann", "A"), MakePlayer("Bob", "B")});
  const std::string late = RecordFileBytes({MakePlayer("Late Comer", "L")});
  int reads_of_last = 0;
  // The counter makes the append happen once, on the first read of index 1, which is the scan's
  // last read of the two-record file.
  run.files.after_transfer = [&](const RecordTransfer& t) {
    if (t.index == 1 && ++reads_of_last == 1)
      testing::WriteFile(run.DatabaseFile(), run.DatabaseBytes() + late);
  };
  run.Keys("X").Keys("comer").Keys({kEnterKey});
  ASSERT_FALSE(run.Run());
  EXPECT_TRUE(run.Shows("L known as Late Comer?"));
  // Three scan reads show that the scan checks the record count again and reaches the record
  // appended meanwhile.
  EXPECT_EQ(run.files.transfers, StartAndScan(3));
}

TEST(PlayerSearch, AQuestionWiderThanTheBoxIsCutAtItsEdge) {
  // 20 LORD characters, " known as " (10) and 42 r's make the 72 columns checked below; the
  // TAILTAIL part falls outside them.
  const std::string lord = "ABCDEFGHIJKLMNOPQRST";
  const std::string real = std::string(42, 'r') + "TAILTAIL";
  EditorRun run({MakePlayer(real, lord)});
  run.Keys("X").Keys("tail").Keys({kEnterKey});
  ASSERT_FALSE(run.Run());
  const std::string shown = lord + " known as " + std::string(42, 'r');
  ASSERT_EQ(shown.size(), 72u);
  const int row = run.RowOf(shown);
  ASSERT_NE(row, 0);
  const size_t at = run.Row(row).find(shown);
  // Right after the 72 columns come a blank and the box's edge, so the rest of the real name is
  // not drawn.
  EXPECT_EQ(run.Row(row).substr(at + 72, 2), " \xBA");
}

TEST(PlayerSearch, DoesNothingWhenTheFileHasGone) {
  SKIP_ON_WINDOWS(testing::kChangedWhileOpen);
  EditorRun run(Bobs());
  // The file is removed after the start-up's read, before X is handled.
  run.files.after_transfer = [&](const RecordTransfer&) {
    std::remove(run.DatabaseFile().c_str());
  };
  // X finds no file and opens nothing; q and Enter then end the run with code 0.
  run.Keys("Xq").Keys({kEnterKey});
  ASSERT_TRUE(run.Run());
  EXPECT_EQ(run.exit.code, 0);
  EXPECT_FALSE(run.SawAt(1, " Player Search "));
  EXPECT_EQ(run.files.transfers, (std::vector<RecordTransfer>{{'R', 0}}));
}

}  // namespace
}  // namespace rod
