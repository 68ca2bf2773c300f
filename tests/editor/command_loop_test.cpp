// The command loop and the field editors, run whole: keys in, screen cells and the file's
// bytes out.
#include "editor/command_loop.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "editor/field_table.h"
#include "support/editor_run.h"
#include "support/linux_only.h"
#include "support/record_fixture.h"
#include "support/test_keys.h"

namespace rod {
namespace {

using testing::BusyPlayer;
using testing::EditorRun;
using testing::RecordTransfer;
using testing::ToString;

// Tests compare against fresh calls of Three() instead of a stored copy, so each call must build
// equal records.
std::vector<PlayerRecord> Three() {
  return {BusyPlayer("Ann Abel", "Annie"), BusyPlayer("Bob Brown", "Bobcat"),
          BusyPlayer("Cy Crane", "Cyclone")};
}

// The file as it should be: `records` with record `index` replaced.
std::string FileWith(std::vector<PlayerRecord> records, size_t index, const PlayerRecord& r) {
  // The vector is taken by value, so the caller's records are left as they were.
  records[index] = r;
  return testing::RecordFileBytes(records);
}

// One number field per row. It gives the key that opens it, the box's title and prompt, its upper
// bound, the keys typed, a setter that applies the stored value to an expected record, that value,
// the field's column and row, and the text drawn there after the change.
struct NumberEditor {
  char key;
  const char* title;
  const char* prompt;
  const char* upper;  // the upper bound, as the range message gives it
  const char* typed;
  // The cast narrows to the field's own type, e.g. uint8_t for VisitsToday and int16_t for HitMax.
  void (*set)(PlayerRecord&, int32_t);
  int32_t stored;
  int col;
  int row;
  // Numbers are drawn with thousands separators, and zero is drawn as "None" (see the Lays row).
  const char* shown;
};

// Every number editor: its box, its bounds, and a change written and redrawn in place.
const NumberEditor kNumberEditors[] = {
    {'4', " Visits Today Change", "Enter Visits Today (0-10)?", "10", "10",
     [](PlayerRecord& r, int32_t v) { r.VisitsToday = static_cast<uint8_t>(v); }, 10, 22, 6, "10"},
    {'5', " Adoptions Change", "Enter # of Adoptions (0-20)?", "20", "20",
     [](PlayerRecord& r, int32_t v) { r.Adoptions = static_cast<uint8_t>(v); }, 20, 58, 6, "20"},
    {'6', " Lays Change ", "Enter # of Lays (0-20)?", "20", "0",
     [](PlayerRecord& r, int32_t v) { r.Lays = static_cast<uint8_t>(v); }, 0, 22, 7, "None"},
    {'8', " HitMax Potions Change ", "Enter HitMax Points (0-16,000)?", "16000", "16000",
     [](PlayerRecord& r, int32_t v) { r.HitMax = static_cast<int16_t>(v); }, 16000, 22, 8,
     "16,000"},
    {'9', " Strength Points Potions Change ", "Enter Strength Points  (0-16,000)?", "16000", "1234",
     [](PlayerRecord& r, int32_t v) { r.Strength = static_cast<int16_t>(v); }, 1234, 58, 8,
     "1,234"},
    {'0', " Defense Points Change", "Enter Defense Points (0-16,000)?", "16000", "7",
     [](PlayerRecord& r, int32_t v) { r.Defense = static_cast<int16_t>(v); }, 7, 22, 9, "7"},
    {'a', " Charm Points Change", "Enter Charm Points (0-16,000)?", "16000", "15999",
     [](PlayerRecord& r, int32_t v) { r.Charm = static_cast<int16_t>(v); }, 15999, 58, 9, "15,999"},
    {'b', " Forest Fights Change", "Enter # of Forest Fights (0-16,000)?", "16000", "25",
     [](PlayerRecord& r, int32_t v) { r.ForestFights = static_cast<int16_t>(v); }, 25, 22, 10,
     "25"},
    {'c', " Gems Change", "Enter # of Gems (0-16,000)?", "16000", "16",
     [](PlayerRecord& r, int32_t v) { r.Gems = static_cast<int16_t>(v); }, 16, 58, 10, "16"},
    {'d', " Gold Found/Lost Change", "Enter Gold Found/Lost (0-1 Billion)?", "1000000000",
     "1000000000", [](PlayerRecord& r, int32_t v) { r.GoldFound = v; }, 1000000000, 22, 11,
     "1,000,000,000"},
    {'E', " Wisdom Gained/Lost Change", "Enter Wisdom Gained/Lost (0-1 Billion)?", "1000000000",
     "65536", [](PlayerRecord& r, int32_t v) { r.Wisdom = v; }, 65536, 22, 12, "65,536"},
};

TEST(FieldEditors, NumberBoxesShowTheirTitlePromptAndValue) {
  for (const NumberEditor& e : kNumberEditors) {
    SCOPED_TRACE(e.key);
    EditorRun run(Three());
    run.Keys({CharKey(static_cast<uint8_t>(e.key))});
    // Run is false here. The tests expect true only in the run below whose last keys end the
    // program, checked through exit.code.
    EXPECT_FALSE(run.Run());
    EXPECT_TRUE(run.Shows(e.title));
    // The prompt is followed by a space, where the typed value appears.
    EXPECT_TRUE(run.Shows(std::string(e.prompt) + " "));
    // Opening a box only reads record 0, as the editor does on start. Nothing is written.
    EXPECT_EQ(run.files.transfers, (std::vector<RecordTransfer>{{'R', 0}}));
  }
}

TEST(FieldEditors, NumberBoxesRefuseTheValueAboveTheirBound) {
  for (const NumberEditor& e : kNumberEditors) {
    SCOPED_TRACE(e.key);
    EditorRun run(Three());
    // One past the bound, computed in long long so "1000000000" + 1 cannot overflow; "16000"
    // becomes "16001".
    const std::string above = std::to_string(std::stoll(e.upper) + 1);
    run.Keys({CharKey(static_cast<uint8_t>(e.key))}).Keys(above).Keys({kEnterKey});
    EXPECT_FALSE(run.Run());
    EXPECT_TRUE(run.Shows(" Validation Error "));
    EXPECT_TRUE(run.Shows(std::string("Error value must be in the range 0 to ") + e.upper));
  }
}

TEST(FieldEditors, AChangeIsWrittenAtOnceAndRedrawnInPlace) {
  for (const NumberEditor& e : kNumberEditors) {
    SCOPED_TRACE(e.key);
    EditorRun run(Three());
    // "]" first steps to the second record, so the write must land on index 1.
    run.Keys("]").Keys({CharKey(static_cast<uint8_t>(e.key))}).Keys(e.typed).Keys({kEnterKey});
    EXPECT_FALSE(run.Run());
    PlayerRecord changed = Three()[1];
    e.set(changed, e.stored);
    // The whole file is compared, so records 0 and 2 must come out byte for byte as before.
    EXPECT_EQ(run.DatabaseBytes(), FileWith(Three(), 1, changed));
    EXPECT_EQ(run.files.transfers.back(), (RecordTransfer{'W', 1}));
    const std::string shown = std::string(e.shown) + " ";
    // The value plus one blank at the field's cell, e.g. "1,000,000,000 " at column 22, row 11 for
    // key 'd'.
    EXPECT_EQ(run.Text(e.col, e.row, static_cast<int>(shown.size())), shown);
    // Only the value was redrawn: the box's screen was put back around it.
    EXPECT_EQ(run.Text(23, 2, 35), "GLIMPLAY.DAT Record Number: 2 of 3 ");
  }
}

// The cases show that a lord name of 20 characters is stored whole. They also show that the two
// leading characters of "`@Red" are kept in the record but not drawn, so the row shows "Red".
TEST(FieldEditors, TextBoxesStoreTheNameCutToItsRoomAndKeepTheOldTail) {
  struct Case {
    char key;
    const char* title;
    const char* prompt;
    std::string typed;
    std::string real;  // the names expected in the record
    std::string lord;
    int row;
  } cases[] = {
      {'1', " Player Real Name Change ", "Enter REAL name for player", "Al", "Al", "Annie", 4},
      {'2', " Player Lord Name Change ", "Enter LORD Name for player", "`@Red", "Ann Abel", "`@Red",
       5},
      {'2', " Player Lord Name Change ", "Enter LORD Name for player", std::string(20, 'z'),
       "Ann Abel", std::string(20, 'z'), 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // This run only opens the box to check its title and prompt. The next run types the name and
    // saves it.
    EditorRun opened(Three());
    opened.Keys({CharKey(static_cast<uint8_t>(c.key))});
    EXPECT_FALSE(opened.Run());
    EXPECT_TRUE(opened.Shows(c.title));
    EXPECT_TRUE(opened.Shows(c.prompt));

    EditorRun run(Three());
    run.Keys({CharKey(static_cast<uint8_t>(c.key))}).Keys(c.typed).Keys({kEnterKey});
    EXPECT_FALSE(run.Run());
    const PlayerRecord stored = run.StoredRecord(0);
    EXPECT_EQ(stored.RealName.Text(), c.real);
    EXPECT_EQ(stored.LordName.Text(), c.lord);
    // The next record is left untouched byte for byte.
    EXPECT_EQ(run.StoredBytes(1), ToString(PackRecord(Three()[1])));
    // The real name sits on row 4 for key '1'. Otherwise the lord name on row 5 is checked,
    // without its two undrawn leading characters.
    const std::string visible = c.key == '1' ? c.real : c.lord == "`@Red" ? "Red" : c.lord;
    EXPECT_EQ(run.Text(22, c.row, static_cast<int>(visible.size()) + 1), visible + " ");
  }
  // "Ann Abel" became "Al": the bytes behind the new name are the old ones.
  EditorRun run(Three());
  run.Keys("1Al").Keys({kEnterKey});
  ASSERT_FALSE(run.Run());
  // The leading byte is 2, the new name's length. The bytes after "Al" are still "n Abel" from
  // "Ann Abel".
  EXPECT_EQ(run.StoredBytes(0).substr(0, 9), std::string("\x02"
                                                         "Aln Abel",
                                                         9));
}

// Esc, or Alt-c in a number box, cancels the typed change. The file still comes out unchanged, and
// the record is read again and written back.
TEST(FieldEditors, CancelKeepsTheValueButStillWritesAndRedrawsIt) {
  struct Case {
    std::vector<Key> keys;
    int col;
    int row;
    const char* shown;
  } cases[] = {
      {{CharKey('C'), CharKey('9'), kEscKey}, 58, 10, "12"},
      {{CharKey('1'), CharKey('Z'), kEscKey}, 22, 4, "Ann Abel"},
      {{CharKey('D'), CharKey('7'), AltKey('c')}, 22, 11, "52,340"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EditorRun run(Three());
    for (const Key& key : c.keys) run.Keys({key});
    EXPECT_FALSE(run.Run());
    EXPECT_EQ(run.DatabaseBytes(), testing::RecordFileBytes(Three()));
    // The write-back reads the record as it is now, then writes it.
    EXPECT_EQ(run.files.transfers, (std::vector<RecordTransfer>{{'R', 0}, {'R', 0}, {'W', 0}}));
    const std::string shown = c.shown;
    EXPECT_EQ(run.Text(c.col, c.row, static_cast<int>(shown.size())), shown);
    // The redraw leaves the cursor behind the value, not where the box found it.
    const Cursor cursor = run.machine.screen.GetCursor();
    EXPECT_EQ(cursor.col, c.col + static_cast<int>(shown.size()));
    EXPECT_EQ(cursor.row, c.row);
  }
}

TEST(FieldEditors, AnEmptyNumberFieldGivesZero) {
  EditorRun run(Three());
  // Two backspaces clear the two digits of the shown Gems value "12", leaving the field empty.
  run.Keys({CharKey('C'), kBackspaceKey, kBackspaceKey, kEnterKey});
  ASSERT_FALSE(run.Run());
  EXPECT_EQ(run.StoredRecord(0).Gems, 0);
  // An empty field stores 0, which is drawn as "None".
  EXPECT_EQ(run.Text(58, 10, 5), "None ");
}

// A value already stored out of range is offered in the box. Enter at once refuses it with the
// range message. Enter, Enter to close the message, then Esc leaves the record's bytes as they
// were but still writes them and redraws the old value.
TEST(FieldEditors, AStoredValueOutsideTheBoundsIsRefusedOnOkAndKeptOnCancel) {
  struct Case {
    char key;
    void (*set)(PlayerRecord&);
    // Null where the value is wider than the box shows, so no offered text is checked.
    const char* offered;  // the field's text in the box, when it fits the field
    const char* range;
    int col;
    int row;
    const char* shown;
  } cases[] = {
      {'8', [](PlayerRecord& r) { r.HitMax = -5; }, "? -5   ", "0 to 16000", 22, 8, "-5 "},
      {'5', [](PlayerRecord& r) { r.Adoptions = 255; }, nullptr, "0 to 20", 58, 6, "255 "},
      {'3', [](PlayerRecord& r) { r.LordPlayerNumber = 200; }, "? 200", "0 to 160", 59, 5, "200 "},
      {'D', [](PlayerRecord& r) { r.GoldFound = INT32_MIN; }, nullptr, "0 to 1000000000", 22, 11,
       "-2,147,483,648 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    PlayerRecord odd = BusyPlayer("Odd", "Odd");
    c.set(odd);
    EditorRun refused({odd});
    refused.Keys({CharKey(static_cast<uint8_t>(c.key)), kEnterKey});
    // /DEBUG is passed to every case because key '3' opens its box only in debug mode.
    EXPECT_FALSE(refused.Run({"/DEBUG"}));
    if (c.offered != nullptr) {
      EXPECT_TRUE(refused.Saw(c.offered));
    }
    EXPECT_TRUE(refused.Shows(std::string("Error value must be in the range ") + c.range));

    EditorRun kept({odd});
    kept.Keys({CharKey(static_cast<uint8_t>(c.key)), kEnterKey, kEnterKey, kEscKey});
    EXPECT_FALSE(kept.Run({"/DEBUG"}));
    EXPECT_EQ(kept.StoredBytes(0), ToString(PackRecord(odd)));
    EXPECT_EQ(kept.files.transfers.back(), (RecordTransfer{'W', 0}));
    // The out-of-range value is redrawn as stored, e.g. INT32_MIN as "-2,147,483,648 ".
    EXPECT_EQ(kept.Text(c.col, c.row, static_cast<int>(strlen(c.shown))), c.shown);
  }
}

// Only 0 and 1 swap. Any other value stays as it was and is drawn as "Yes!" like 1, and every case
// ends with a write of record 0.
TEST(FieldEditors, TheToggleFlipsOnlyZeroAndOneAndAlwaysWrites) {
  struct Case {
    uint8_t before;
    uint8_t after;
    const char* shown;
  } cases[] = {{0, 1, "Yes! "}, {1, 0, "Nope!"}, {2, 2, "Yes! "}, {255, 255, "Yes! "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.before});
    PlayerRecord player = BusyPlayer("Fay", "Fairy");
    player.FairyRescue = c.before;
    EditorRun run({player});
    run.Keys("7");
    EXPECT_FALSE(run.Run());
    EXPECT_EQ(run.StoredRecord(0).FairyRescue, c.after);
    EXPECT_EQ(run.files.transfers.back(), (RecordTransfer{'W', 0}));
    EXPECT_EQ(run.Text(58, 7, 6), std::string(c.shown) + " ");
  }
}

// The new short value is followed by blanks reaching one cell past the old value. For example,
// "-2,147,483,648" takes 14 cells, so '1' plus 14 blanks covers 15, and a 50-character name is
// wiped by 50 blanks after "X".
TEST(FieldEditors, BlanksWipeTheWholeOldValueBeforeTheNewOne) {
  struct Case {
    const char* keys;
    void (*set)(PlayerRecord&);
    int col;
    int row;
    std::string shown;
  } cases[] = {
      {"D5", [](PlayerRecord& r) { r.GoldFound = 1000000000; }, 22, 11, "5" + std::string(14, ' ')},
      {"E1", [](PlayerRecord& r) { r.Wisdom = INT32_MIN; }, 22, 12, "1" + std::string(14, ' ')},
      {"81", [](PlayerRecord& r) { r.HitMax = -16000; }, 22, 8, "1" + std::string(7, ' ')},
      {"C2", [](PlayerRecord& r) { r.Gems = -32768; }, 58, 10, "2" + std::string(7, ' ')},
      {"1X", [](PlayerRecord& r) { r.RealName.SetText(std::string(50, 'n')); }, 22, 4,
       "X" + std::string(50, ' ')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    PlayerRecord player = BusyPlayer("Bea", "Bee");
    c.set(player);
    EditorRun run({player});
    run.Keys(c.keys).Keys({kEnterKey});
    EXPECT_FALSE(run.Run());
    EXPECT_EQ(run.Text(c.col, c.row, static_cast<int>(c.shown.size())), c.shown);
  }
}

// The file's record count, counted afresh, when it grew behind the editor's back.
TEST(CommandLoop, StepsWrapRoundAtBothEndsOverTheCountAsItIsNow) {
  // The reads start with the opening read of index 0. "]" past the third record wraps to the
  // first, and "[" from the first wraps to the third. So "[[[[" reads 0, 2, 1, 0, 2 and ends at "3
  // of 3".
  struct Case {
    const char* keys;
    std::vector<uint64_t> reads;
    const char* position;
  } cases[] = {
      {"]]]", {0, 1, 2, 0}, "1 of 3"},
      {"[", {0, 2}, "3 of 3"},
      {"[[[[", {0, 2, 1, 0, 2}, "3 of 3"},
      {"][", {0, 1, 0}, "1 of 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorRun run(Three());
    run.Keys(c.keys);
    EXPECT_FALSE(run.Run());
    std::vector<uint64_t> reads;
    // Stepping only reads, so every transfer must be an 'R'.
    for (const RecordTransfer& t : run.files.transfers) {
      EXPECT_EQ(t.kind, 'R');
      reads.push_back(t.index);
    }
    EXPECT_EQ(reads, c.reads);
    EXPECT_EQ(run.Text(51, 2, 6), c.position);
    // The real name on row 4 belongs to the last record read.
    EXPECT_EQ(run.Text(22, 4, 8), Three()[reads.back()].RealName.Text());
  }
}

// With one record both steps land on index 0, which is read again each time.
TEST(CommandLoop, ASingleRecordIsReadAgainOnEitherStep) {
  EditorRun run({BusyPlayer("Solo", "Lone")});
  run.Keys("][");
  ASSERT_FALSE(run.Run());
  EXPECT_EQ(run.files.transfers, (std::vector<RecordTransfer>{{'R', 0}, {'R', 0}, {'R', 0}}));
  EXPECT_EQ(run.Text(51, 2, 6), "1 of 1");
}

TEST(CommandLoop, StepsReachEveryRecordOfALongFile) {
  std::vector<PlayerRecord> players;
  for (int i = 0; i < 300; ++i) players.push_back(BusyPlayer("Player " + std::to_string(i), "P"));
  EditorRun run(players);
  run.Keys("[");
  ASSERT_FALSE(run.Run());
  EXPECT_EQ(run.Text(22, 4, 10), "Player 299");
  // The header starts further left as the numbers widen: column 21 here, 22 for "1 of 300" and 23
  // for "2 of 3".
  EXPECT_EQ(run.Text(21, 2, 38), "GLIMPLAY.DAT Record Number: 300 of 300");

  EditorRun wrapped(players);
  wrapped.Keys("[]");
  ASSERT_FALSE(wrapped.Run());
  EXPECT_EQ(wrapped.files.transfers.back(), (RecordTransfer{'R', 0}));
  EXPECT_EQ(wrapped.Text(22, 2, 36), "GLIMPLAY.DAT Record Number: 1 of 300");
}

// More records than 32 bits can count: [ from the first wraps to the real last one, and ]
// from there back to the first.
TEST(CommandLoop, StepsReachTheLastRecordOfAFileBeyondFourBillionRecords) {
  // 2^32 + 2 = 4294967298 records, more than 32 bits can count. The file is only resized, and the
  // test is skipped where that size is refused.
  constexpr uint64_t kCount = (uint64_t{1} << 32) + 2;
  EditorRun run({BusyPlayer("First", "F")});
  if (!testing::ResizeFile(run.DatabaseFile(), kCount * kRecordSize))
    GTEST_SKIP() << "the file system refuses a file of " << kCount * kRecordSize << " bytes";
  testing::PatchFile(run.DatabaseFile(), (kCount - 1) * kRecordSize,
                     ToString(PackRecord(BusyPlayer("Very Last", "L"))));
  run.Keys("[");
  ASSERT_FALSE(run.Run());
  // Index kCount - 1 = 4294967297, shown one-based as 4294967298.
  EXPECT_EQ(run.files.transfers.back(), (RecordTransfer{'R', kCount - 1}));
  EXPECT_EQ(run.Text(22, 4, 9), "Very Last");
  EXPECT_NE(run.Row(2).find("Record Number: 4294967298 of 4294967298"), std::string::npos)
      << run.Row(2);
  EditorRun back({BusyPlayer("First", "F")});
  // A hard assertion, since the first run has already shown this size is allowed.
  ASSERT_TRUE(testing::ResizeFile(back.DatabaseFile(), kCount * kRecordSize));
  back.Keys("[]");
  ASSERT_FALSE(back.Run());
  EXPECT_EQ(back.files.transfers.back(), (RecordTransfer{'R', 0}));
  EXPECT_EQ(back.Text(22, 4, 5), "First");
}

TEST(CommandLoop, TheCountIsTakenAfreshOnEveryStepAndDraw) {
  // The test writes the database file while the editor has it open.
  SKIP_ON_WINDOWS(testing::kChangedWhileOpen);
  EditorRun run({BusyPlayer("Ann", "A"), BusyPlayer("Bob", "B")});
  const std::string late = testing::RecordFileBytes({BusyPlayer("Late Comer", "L")});
  // Called after each transfer. Once index 1 is read, a record is appended, so the second "]"
  // counts three records and lands on the new one instead of wrapping to the first.
  run.files.after_transfer = [&](const RecordTransfer& t) {
    if (t.kind == 'R' && t.index == 1)
      testing::WriteFile(run.DatabaseFile(), run.DatabaseBytes() + late);
  };
  run.Keys("]]");
  ASSERT_FALSE(run.Run());
  EXPECT_EQ(run.Text(51, 2, 6), "3 of 3");
  EXPECT_EQ(run.Text(22, 4, 10), "Late Comer");
}

TEST(CommandLoop, KeyThreeShowsANoticeAndChangesNothingWithoutDebugMode) {
  PlayerRecord player = BusyPlayer("Nat", "Num");
  player.LordPlayerNumber = 200;
  EditorRun run({player});
  run.Keys("3");
  ASSERT_FALSE(run.Run());

  // One wait of 3000, matching the notice's "3-second delay".
  ASSERT_EQ(run.terminal.waits, std::vector<int>{3000});
  const Screen& notice = run.terminal.waited_on[0];
  EXPECT_EQ(notice.RowText(20).substr(0, 67),
            "  The LORD Player Number field is display-only.  I don't see       ");
  EXPECT_EQ(notice.RowText(21).substr(0, 62),
            "  a valid reason to allow it to be edited.  3-second delay.   ");
  EXPECT_EQ(notice.At(7, 20).attr, testing::attr::kYellow);
  EXPECT_EQ(notice.RowText(22), std::string(80, ' '));

  // Only the opening read: the notice writes nothing, and afterwards row 20 is blank again and 200
  // is still shown.
  EXPECT_EQ(run.files.transfers, (std::vector<RecordTransfer>{{'R', 0}}));
  EXPECT_EQ(run.Row(20), std::string(80, ' '));
  EXPECT_EQ(run.Text(59, 5, 4), "200 ");
  EXPECT_EQ(run.seen.size(), 2u);
}

TEST(CommandLoop, KeyThreeInDebugModeWarnsThenOpensTheNumberBox) {
  PlayerRecord player = BusyPlayer("Nat", "Num");
  player.LordPlayerNumber = 200;
  EditorRun run({player, BusyPlayer("Other", "O")});
  run.Keys("3");
  ASSERT_FALSE(run.Run({"/debug"}));

  // Two waits: the plain notice, then the debug warning.
  ASSERT_EQ(run.terminal.waits, (std::vector<int>{3000, 3000}));
  const Screen& warning = run.terminal.waited_on[1];
  const std::string lines[] = {
      "  The LORD Player Number field is display-only.  I don't see ",
      "  a valid reason to allow it to be edited.  3-second delay. ",
      "",
      "  Usage of /DEBUG parameter was detected, so user is ",
      "  allowed to modify the Player Number field.  Do so with ",
      "  CAUTION because it is a VERY important database field.",
  };
  // The last line ends on row 25, so the screen has moved up by one row.
  for (int i = 0; i < 6; ++i) {
    const std::string& line = lines[i];
    EXPECT_EQ(warning.RowText(19 + i), line + std::string(80 - line.size(), ' ')) << i;
  }
  EXPECT_TRUE(run.Shows(" LORD Player Number Change "));
  EXPECT_TRUE(run.Shows("Enter player's LORD Player # (0-160)? 200"));

  EditorRun changed({player, BusyPlayer("Other", "O")});
  // "]" moves to the second record, so 42 is stored in index 1 while index 0 keeps 200.
  changed.Keys("]3").Keys({CharKey('4'), CharKey('2'), kEnterKey});
  ASSERT_FALSE(changed.Run({"/DEBUG"}));
  EXPECT_EQ(changed.StoredRecord(0).LordPlayerNumber, 200);
  EXPECT_EQ(changed.StoredRecord(1).LordPlayerNumber, 42);
  EXPECT_EQ(changed.files.transfers.back(), (RecordTransfer{'W', 1}));
  // A full redraw followed: the warning is gone and the value is in place.
  EXPECT_EQ(changed.Row(24), std::string(80, ' '));
  EXPECT_EQ(changed.Text(59, 5, 3), "42 ");
  EXPECT_EQ(changed.Text(23, 2, 35), "GLIMPLAY.DAT Record Number: 2 of 2 ");
}

TEST(CommandLoop, OnlyAFirstPlainParameterOfSlashDebugInAnyCaseAllowsTheChange) {
  struct Case {
    std::vector<std::string> parameters;
    bool debug;
  } cases[] = {
      {{"/DEBUG"}, true},
      {{"/debug"}, true},
      {{"/DeBuG", "more"}, true},
      {{}, false},
      {{"x", "/DEBUG"}, false},
      {{"/DEBUGX"}, false},
      {{"DEBUG"}, false},
      {{" /DEBUG"}, false},
      // Options and their values come before the first parameter that is none.
      {{"-C", ".", "/debug"}, true},
      {{"--directory=.", "x", "/DEBUG"}, false},
  };
  // Each case presses '3'. Debug mode shows itself as a second wait and an opened number box.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.parameters));
    EditorRun run({BusyPlayer("Nat", "Num")});
    run.Keys("3");
    EXPECT_FALSE(run.Run(c.parameters));
    EXPECT_EQ(run.terminal.waits.size(), c.debug ? 2u : 1u);
    EXPECT_EQ(run.Shows(" LORD Player Number Change "), c.debug);
  }
}

TEST(CommandLoop, LowerCaseKeysWorkAndOtherKeysAreIgnored) {
  struct Case {
    const char* key;
    const char* shows;
  } cases[] = {
      {"a", " Charm Points Change"},
      {"b", " Forest Fights Change"},
      {"c", " Gems Change"},
      {"d", " Gold Found/Lost Change"},
      {"e", " Wisdom Gained/Lost Change"},
      {"x", " Player Search "},
      {"g", " Record Number "},
      {"h", " Keys "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EditorRun run(Three());
    run.Keys(c.key);
    EXPECT_FALSE(run.Run());
    EXPECT_TRUE(run.Shows(c.shows));
  }

  // After all these keys the final keys end the program with code 0. The only transfer is the
  // opening read, and the file is unchanged.
  EditorRun ignored(Three());
  // F2 has the scan code of "<", F1 that of ";".
  ignored.Keys("zZ;<fq").Keys({kEnterKey});
  // F2 is put first so that a scan key sharing the code of "<" is also shown to be ignored.
  ignored.terminal.keys.insert(ignored.terminal.keys.begin(), ScanKey(keys::kF1 + 1));
  ASSERT_TRUE(ignored.Run());
  EXPECT_EQ(ignored.exit.code, 0);
  EXPECT_EQ(ignored.files.transfers, (std::vector<RecordTransfer>{{'R', 0}}));
  EXPECT_EQ(ignored.DatabaseBytes(), testing::RecordFileBytes(Three()));
}

// Pasted text holding every kind of command: not one of them runs.
TEST(CommandLoop, APasteOnTheRecordScreenRunsNothingAndBeepsOnce) {
  EditorRun run(Three());
  // The pasted text holds keys that would step, toggle, open boxes, search and end the program.
  run.terminal.PasteText("*7]X1q3\r\x1b\x03c");
  ASSERT_FALSE(run.Run());
  EXPECT_EQ(run.terminal.beeps, 1);
  EXPECT_EQ(run.files.transfers, (std::vector<RecordTransfer>{{'R', 0}}));
  EXPECT_EQ(run.DatabaseBytes(), testing::RecordFileBytes(Three()));
  EXPECT_TRUE(run.terminal.waits.empty());
  // No step is shown either: every captured screen equals the first.
  for (const Screen& seen : run.seen) EXPECT_EQ(seen, run.seen.front());
  EXPECT_EQ(run.machine.screen, run.seen.front());

  // Each paste beeps once, and a key typed after it is a command again.
  EditorRun after(Three());
  after.terminal.PasteText("]");
  // A multi-byte paste also counts as a single paste and beeps once.
  after.terminal.PasteText("\xe2\x82\xac");
  after.Keys("]");
  ASSERT_FALSE(after.Run());
  EXPECT_EQ(after.terminal.beeps, 2);
  EXPECT_EQ(after.files.transfers, (std::vector<RecordTransfer>{{'R', 0}, {'R', 1}}));
  EXPECT_EQ(after.Text(51, 2, 6), "2 of 3");
}

TEST(CommandLoop, APasteIntoAFieldBoxIsTypedIntoIt) {
  EditorRun named(Three());
  named.Keys("1");
  // The line breaks, Esc and Tab are dropped. The two-byte sequence at the end is stored as the
  // single byte 0x82.
  named.terminal.PasteText("Zed\r\nYork\x1b\t\xc3\xa9");
  named.Keys({kEnterKey});
  ASSERT_FALSE(named.Run());
  EXPECT_EQ(named.StoredRecord(0).RealName.Text(), "ZedYork\x82");
  EXPECT_EQ(named.Text(22, 4, 10), "ZedYork\x82  ");

  EditorRun counted(Three());
  counted.Keys("C");
  // In a number box the 'x' is refused with one beep, and the digits around it form 42.
  counted.terminal.PasteText("4x2\r");
  counted.Keys({kEnterKey});
  ASSERT_FALSE(counted.Run());
  EXPECT_EQ(counted.terminal.beeps, 1);
  EXPECT_EQ(counted.StoredRecord(0).Gems, 42);
  EXPECT_EQ(counted.Text(58, 10, 3), "42 ");
}

// A paste far longer than any field, in each state the editor can be in: it presses nothing,
// beeps once where nothing takes text, fills a field once, and the next typed key is a key.
TEST(CommandLoop, ALongPasteInEveryStateIsTakenWhole) {
  std::string text;
  while (text.size() < 100000) text += "Zed ]*Q\r\x1b\x03\x1a\n";
  std::string field_full;  // the text's first 50 characters, its control bytes dropped
  while (field_full.size() < 50) field_full += "Zed ]*Q";
  field_full.resize(50);
  const struct {
    const char* state;
    std::vector<Key> before, after;  // typed keys around the paste
    int beeps;
    std::string real_name;  // as stored afterwards
  } cases[] = {
      {"the record screen", {}, {}, 1, "Ann Abel"},
      {"a name field", {CharKey('1')}, {kEnterKey, kEnterKey}, 0, field_full},
      {"a message", {CharKey('4'), CharKey('9'), CharKey('9'), kEnterKey}, {kEnterKey, kEscKey}, 1,
       "Ann Abel"},
      {"a notice", {CharKey('3')}, {}, 1, "Ann Abel"},
      {"the search question", {CharKey('X'), CharKey('b'), CharKey('e'), CharKey('l'), kEnterKey},
       {kEscKey, kEnterKey}, 1, "Ann Abel"},
  };
  // Each case ends with a typed "]". It must step to "2 of 3", showing that no part of the paste
  // is still waiting as keys.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    EditorRun run(Three());
    for (const Key& key : c.before) run.terminal.Push(key);
    run.terminal.PasteText(text);
    for (const Key& key : c.after) run.terminal.Push(key);
    run.Keys("]");
    ASSERT_FALSE(run.Run());
    EXPECT_EQ(run.terminal.beeps, c.beeps);
    EXPECT_EQ(run.StoredRecord(0).RealName.Text(), c.real_name);
    EXPECT_EQ(run.Text(51, 2, 6), "2 of 3") << "the key after the paste";
  }
}

// Each field key finds its own row, typed in either case.
TEST(CommandLoop, TheCommandKeysAreTheFieldKeysThenTheCommands) {
  // The field keys come first, in table order, then the command keys.
  EXPECT_EQ(CommandKeys(), "1234567890ABCDEQX][*UGH?");
  for (const FieldRow& field : FieldTable()) {
    SCOPED_TRACE(field.key);
    EXPECT_EQ(FindField(field.key), &field);
    // Each field key, digit or letter, also finds its row in lower case.
    EXPECT_EQ(FindField(static_cast<char>(std::tolower(field.key))), &field);
  }
  // 'F' belongs to no field.
  EXPECT_EQ(FindField('F'), nullptr);
}

}  // namespace
}  // namespace rod
