// U, run whole on real files, with the game simulated between keys: each change taken back
// through the merging write, newest first and across records; fields the game changed
// since are kept and named; nothing to undo beeps.
#include "editor/undo.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/editor_run.h"
#include "support/record_fixture.h"
#include "support/screen_text.h"
#include "support/test_keys.h"
#include "toolkit/box_style.h"

namespace rod {
namespace {

using testing::BusyPlayer;
using testing::EditorRun;
using testing::RecordFileBytes;
using testing::RecordTransfer;
using testing::ToString;

std::vector<PlayerRecord> Three() {
  return {BusyPlayer("Ann Abel", "Annie"), BusyPlayer("Bob Brown", "Bobcat"),
          BusyPlayer("Cy Crane", "Cyclone")};
}

using Change = std::function<void(PlayerRecord&)>;

// The game writes record `index` with `change` made to it, just before key `at` (from 1).
struct GameWrite {
  int at;
  uint64_t index;
  Change change;
};

void Play(EditorRun& run, const GameWrite& game) {
  run.Before(game.at, [&run, game] {
    PlayerRecord record = run.StoredRecord(game.index);
    game.change(record);
    testing::PatchFile(run.DatabaseFile(), game.index * kRecordSize, ToString(PackRecord(record)));
  });
}

constexpr char kResetAndItsBoxes[] = "*\r\r\r\r\r\r\r\r\r\r\r";  // eleven advisories
constexpr char kKeptHeading[] =
    "These fields were changed in the file since, and keep the file's values:";

// The lines under the heading of the undo's notice, on the screen seen at the key after
// the box opened; none when it never opened.
std::vector<std::string> NamedInNotice(const EditorRun& run) {
  for (const Screen& screen : run.seen) {
    int row = testing::RowHolding(screen, kKeptHeading);
    if (row == 0) continue;
    const size_t left = screen.RowText(row).find(kKeptHeading);
    std::vector<std::string> named;
    for (++row; row <= kScreenRows; ++row) {
      std::string text = screen.RowText(row).substr(left, kMaxBoxText);
      text = text.substr(0, text.find_last_not_of(' ') + 1);
      if (text.empty()) break;
      named.push_back(text);
    }
    return named;
  }
  return {};
}

TEST(Undo, TakesEachKindOfChangeBackThroughTheMergingWrite) {
  struct Case {
    const char* what;
    std::string keys;
    std::vector<GameWrite> game;
    // The file at the end: the three records as they were, with these changes made.
    std::function<void(std::vector<PlayerRecord>&)> expected;
    std::vector<std::string> shown;  // on the screen at the end
    std::vector<std::string> kept;   // named in the notice; none: no notice
    int beeps = 0;
    bool debug = false;
  } cases[] = {
      {"a number field", "C7\rU", {}, [](auto&) {}, {"Gems Found    : 12"}, {}},
      {"a name, with the bytes behind it",
       "1Al\rU",
       {},
       [](auto&) {},
       {"Real Name    : Ann Abel"},
       {}},
      {"the fairy toggle", "7U", {}, [](auto&) {}, {"Fairy Rescue? : Yes!"}, {}},
      {"the player number", "342\rU", {}, [](auto&) {}, {"Player #: 12 "}, {}, 0, true},
      {"a reset of many fields",
       std::string(kResetAndItsBoxes) + "U",
       {},
       [](auto&) {},
       {"Max HitPoints: 100", "Gold Found   : 52,340", "Fairy Rescue? : Yes!"},
       {}},
      {"across records, newest first",
       "C7\r]D5\r[UU",
       {},
       [](auto&) {},
       {"Record Number: 1 of 3", "Gems Found    : 12"},
       {}},
      {"several in a row, then nothing left",
       "C7\rC8\r7UUUU",
       {},
       [](auto&) {},
       {"Gems Found    : 12", "Fairy Rescue? : Yes!"},
       {},
       1},
      {"nothing to undo", "U", {}, [](auto&) {}, {"Gems Found    : 12"}, {}, 1},
      {"a box closed with Esc is no change", "C9\x1bU", {}, [](auto&) {}, {}, {}, 1},
      {"a value typed equal is no change", "C12\rU", {}, [](auto&) {}, {}, {}, 1},
      {"an undo is not undone", "C7\rUU", {}, [](auto&) {}, {"Gems Found    : 12"}, {}, 1},
      {"the game changed another field: kept, nothing named",
       "C7\rU",
       {{4, 0, [](PlayerRecord& r) { r.GoldFound = 777; }}},
       [](auto& r) { r[0].GoldFound = 777; },
       {"Gems Found    : 12", "Gold Found   : 777"},
       {}},
      {"the game changed the field since: kept and named",
       "C7\rU\r",
       {{4, 0, [](PlayerRecord& r) { r.Gems = 300; }}},
       [](auto& r) { r[0].Gems = 300; },
       {"Gems Found    : 300"},
       {"(C) Gems Found"}},
      {"the game changed the field, then back to the value written: taken back",
       "C7\r][U",
       {{4, 0, [](PlayerRecord& r) { r.Gems = 300; }}, {6, 0, [](PlayerRecord& r) { r.Gems = 7; }}},
       [](auto&) {},
       {"Gems Found    : 12"},
       {}},
      {"the game changed a name since: kept whole",
       "1Al\rU\r",
       {{5, 0, [](PlayerRecord& r) { r.RealName.SetText("Bartholomew"); }}},
       [](auto& r) { r[0].RealName.SetText("Bartholomew"); },
       {"Real Name    : Bartholomew"},
       {"(1) Real Name"}},
      {"a reset, two of its fields changed by the game since",
       std::string(kResetAndItsBoxes) + "U\r",
       {{13, 0,
         [](PlayerRecord& r) {
           r.GoldFound = 999;
           r.FairyRescue = 1;
           r.Strength = 0;  // back to what the reset wrote: still taken back
         }}},
       [](auto& r) {
         r[0].GoldFound = 999;
         r[0].FairyRescue = 1;
       },
       {"Gold Found   : 999", "Strength Pts  : 50", "Max HitPoints: 100"},
       {"(7) Fairy Rescue?", "(D) Gold Found"}},
      {"the game changed the newest change's field; the one before is still taken back",
       "C7\r]D5\r[U\rU",
       {{9, 1, [](PlayerRecord& r) { r.GoldFound = 6; }}},
       [](auto& r) { r[1].GoldFound = 6; },
       {"Record Number: 1 of 3", "Gems Found    : 12"},
       {"(D) Gold Found"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditorRun run(Three());
    for (const GameWrite& game : c.game) Play(run, game);
    run.Keys(c.keys);
    EXPECT_FALSE(
        run.Run(c.debug ? std::vector<std::string>{"/DEBUG"} : std::vector<std::string>{}));
    std::vector<PlayerRecord> expected = Three();
    c.expected(expected);
    EXPECT_EQ(run.DatabaseBytes(), RecordFileBytes(expected));
    for (const std::string& text : c.shown) EXPECT_TRUE(run.Shows(text)) << text;
    EXPECT_EQ(run.terminal.beeps, c.beeps);
    EXPECT_EQ(NamedInNotice(run), c.kept);
    EXPECT_FALSE(run.Shows(" Undo "));
  }
}

// The notice names only the fields kept, in the order of the screen, and closes with Enter
// onto the record screen, redrawn.
TEST(Undo, TheNoticeNamesTheFieldsKeptAndClosesOntoTheRecord) {
  EditorRun run(Three());
  run.Before(4, [&] {
    PlayerRecord r = run.StoredRecord(0);
    r.Wisdom = 5;
    r.Gems = 300;
    testing::PatchFile(run.DatabaseFile(), 0, ToString(PackRecord(r)));
  });
  run.Keys("C7\rU");
  ASSERT_FALSE(run.Run());
  EXPECT_TRUE(run.Shows(" Undo "));
  EXPECT_EQ(NamedInNotice(run), std::vector<std::string>{"(C) Gems Found"});

  EditorRun closed(Three());
  closed.Before(4, [&] {
    PlayerRecord r = closed.StoredRecord(0);
    r.Gems = 300;
    testing::PatchFile(closed.DatabaseFile(), 0, ToString(PackRecord(r)));
  });
  closed.Keys("C7\rU").Keys({kEnterKey});
  ASSERT_FALSE(closed.Run());
  EXPECT_FALSE(closed.Shows(" Undo "));
  EXPECT_EQ(closed.Text(58, 10, 4), "300 ");
  EXPECT_TRUE(closed.Shows("Input key to change, or Q to Quit and Save."));
}

// The undo goes to the record of the change and writes it back under one lock: a read, a
// read and a write of that record, nothing else.
TEST(Undo, GoesToTheRecordOfTheChangeAndWritesItOnce) {
  EditorRun run(Three());
  run.Keys("]]C7\r[U");
  ASSERT_FALSE(run.Run());
  EXPECT_EQ(run.files.transfers,
            (std::vector<RecordTransfer>{
                {'R', 0}, {'R', 1}, {'R', 2}, {'R', 2}, {'W', 2}, {'R', 1}, {'R', 2}, {'W', 2}}));
  EXPECT_EQ(run.DatabaseBytes(), RecordFileBytes(Three()));
  EXPECT_TRUE(run.Shows("Record Number: 3 of 3"));
  EXPECT_TRUE(run.Shows("Real Name    : Cy Crane"));
}

// Under --read-only every change is refused, so U finds nothing to undo; G still goes.
TEST(Undo, UnderReadOnlyThereIsNothingToUndo) {
  EditorRun run(Three());
  run.Keys("C").Keys({kEnterKey}).Keys("7").Keys({kEnterKey}).Keys("UG3").Keys({kEnterKey});
  ASSERT_FALSE(run.Run({"--read-only"}));
  EXPECT_EQ(run.terminal.beeps, 1);
  EXPECT_EQ(run.DatabaseBytes(), RecordFileBytes(Three()));
  EXPECT_EQ(run.files.transfers, (std::vector<RecordTransfer>{{'R', 0}, {'R', 2}}));
  EXPECT_TRUE(run.Shows("Record Number: 3 of 3"));
}

// The last thousand changes are taken back, newest first; the one before them is forgotten.
TEST(Undo, TheLastThousandChangesAreTakenBack) {
  EditorRun run(Three());
  for (int i = 0; i < 1001; ++i) run.Keys("7");
  for (int i = 0; i < 1001; ++i) run.Keys("U");
  ASSERT_FALSE(run.Run());
  std::vector<PlayerRecord> first_toggled = Three();
  first_toggled[0].FairyRescue = 0;
  EXPECT_EQ(run.DatabaseBytes(), RecordFileBytes(first_toggled));
  EXPECT_EQ(run.terminal.beeps, 1);
}

}  // namespace
}  // namespace rod
