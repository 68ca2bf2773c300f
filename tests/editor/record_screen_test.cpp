// The record screen as the operator sees it: positions, value texts and colours.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "support/editor_run.h"
#include "support/record_fixture.h"

namespace rod {
namespace {

using testing::EditorRun;
using testing::MakePlayer;
namespace attr = testing::attr;

// Names carry the index, so record index i shows "Player i" at record number i + 1.
std::vector<PlayerRecord> Players(int count) {
  std::vector<PlayerRecord> players;
  for (int i = 0; i < count; ++i)
    players.push_back(MakePlayer("Player " + std::to_string(i), "Lord " + std::to_string(i)));
  return players;
}

TEST(RecordScreen, CentresTheTitleAndThePositionOfTheRecord) {
  EditorRun run(Players(17));
  // Two steps from index 0 reach index 2, shown as record 3 of 17.
  run.Keys("]]");
  ASSERT_FALSE(run.Run());

  // The 45-character title is centred in 80 columns: 17 blanks before it, 18 after it.
  EXPECT_EQ(run.Text(1, 1, 17), std::string(17, ' '));
  EXPECT_EQ(run.Text(18, 1, 45), "** Glimmerfen Player Database Editor v1.00 **");
  EXPECT_EQ(run.Text(63, 1, 18), std::string(18, ' '));
  EXPECT_EQ(run.Attr(18, 1), attr::kWhite);
  EXPECT_EQ(run.Attr(21, 1), attr::kYellow);
  EXPECT_EQ(run.Attr(32, 1), attr::kLightGreen);
  EXPECT_EQ(run.Attr(56, 1), attr::kLightCyan);

  // The 35-character position line gets 22 blanks before it and 23 after it.
  EXPECT_EQ(run.Text(1, 2, 22), std::string(22, ' '));
  EXPECT_EQ(run.Text(23, 2, 35), "GLIMPLAY.DAT Record Number: 3 of 17");
  EXPECT_EQ(run.Text(58, 2, 23), std::string(23, ' '));
  EXPECT_EQ(run.Attr(23, 2), attr::kLightRed);
  EXPECT_EQ(run.Attr(36, 2), attr::kWhite);
  EXPECT_EQ(run.Attr(51, 2), attr::kYellow);
  EXPECT_EQ(run.Attr(53, 2), attr::kWhite);
  EXPECT_EQ(run.Attr(56, 2), attr::kLightRed);
  EXPECT_EQ(run.Text(3, 4, 30), "(1) Real Name    : Player 2   ");
}

TEST(RecordScreen, ShowsEveryFieldBesideItsKeyAndTheLegendBelow) {
  // Every field gets its own value, so a field drawn at the wrong place or with the wrong key
  // shows up as a different row.
  PlayerRecord player = MakePlayer("Ann Real", "Lordly Ann");
  player.LordPlayerNumber = 7;
  player.VisitsToday = 1;
  player.Adoptions = 2;
  player.Lays = 3;
  player.FairyRescue = 1;
  player.HitMax = 8;
  player.Strength = 9;
  player.Defense = 10;
  player.Charm = 11;
  player.ForestFights = 12;
  player.Gems = 13;
  player.GoldFound = 14;
  player.Wisdom = 15;
  EditorRun run({player});
  ASSERT_FALSE(run.Run());

  struct Placed {
    int col;
    int row;
    const char* text;
  } placed[] = {
      {3, 4, "(1) Real Name    : Ann Real"},
      {3, 5, "(2) LORD Name    : Lordly Ann"},
      {45, 5, "(3) Player #: 7"},
      {3, 6, "(4) Visits Today : 1"},
      {38, 6, "(5) Kids Adopted  : 2"},
      {3, 7, "(6) Lay Points   : 3"},
      {38, 7, "(7) Fairy Rescue? : Yes! "},
      {3, 8, "(8) Max HitPoints: 8"},
      {38, 8, "(9) Strength Pts  : 9"},
      {3, 9, "(0) Defense Pts  : 10"},
      {38, 9, "(A) Charm Points  : 11"},
      {3, 10, "(B) Forest Fights: 12"},
      {38, 10, "(C) Gems Found    : 13"},
      {3, 11, "(D) Gold Found   : 14"},
      {3, 12, "(E) Wisdom Points: 15"},
      {3, 14, "(X) Search by Name"},
      {40, 14, "(]) Advance One Record"},
      {3, 15, "([) Back Up One Record"},
      {40, 15, "(*) Reset Player Stats"},
      {3, 17, "    Input key to change, or Q to Quit and Save."},
  };
  // One 80-column blank row per screen row, indexed from 1, with each text placed at col - 1;
  // whole rows are compared, so any stray character also fails.
  std::vector<std::string> expected(kScreenRows + 1, std::string(kScreenCols, ' '));
  for (const Placed& p : placed) expected[p.row].replace(p.col - 1, strlen(p.text), p.text);
  for (int row = 3; row <= kScreenRows; ++row) EXPECT_EQ(run.Row(row), expected[row]) << row;

  // The key in white between magenta brackets, the label light cyan, the value after it.
  EXPECT_EQ(run.Attr(3, 9), attr::kLightMagenta);
  // Column 4 of row 9 is the key '0', and column 21 is the first character of its value.
  EXPECT_EQ(run.Attr(4, 9), attr::kWhite);
  EXPECT_EQ(run.Attr(7, 9), attr::kLightCyan);
  EXPECT_EQ(run.Attr(21, 9), attr::kWhite);
  // The legend on row 14 uses its own colours: a green bracket, a light green key and a white
  // label.
  EXPECT_EQ(run.Attr(3, 14), attr::kGreen);
  EXPECT_EQ(run.Attr(4, 14), attr::kLightGreen);
  EXPECT_EQ(run.Attr(7, 14), attr::kWhite);
  // On row 17, column 31 is the Q of "Q to Quit", in white, between yellow prompt text.
  EXPECT_EQ(run.Attr(7, 17), attr::kYellow);
  EXPECT_EQ(run.Attr(31, 17), attr::kWhite);
  EXPECT_EQ(run.Attr(33, 17), attr::kYellow);

  // The prompt starts at column 3 and is 47 characters long, ending at column 49, so the cursor
  // waits just past it at column 50.
  const Cursor cursor = run.machine.screen.GetCursor();
  EXPECT_EQ(cursor, (Cursor{50, 17, false}));
}

TEST(RecordScreen, ValueTextsFollowTheFieldKind) {
  // Each case sets one field; shown ends with a blank, and its length gives the width compared.
  struct Case {
    const char* what;
    std::function<void(PlayerRecord&)> set;
    int col;
    int row;
    std::string shown;  // with the blank after it
    uint8_t colour;
  } cases[] = {
      {"player number 0", [](PlayerRecord& r) { r.LordPlayerNumber = 0; }, 59, 5, "0 ",
       attr::kLightRed},
      {"player number 255", [](PlayerRecord& r) { r.LordPlayerNumber = 255; }, 59, 5, "255 ",
       attr::kLightRed},
      {"no visits", [](PlayerRecord& r) { r.VisitsToday = 0; }, 22, 6, "None ",
       attr::kLightMagenta},
      {"adoptions above the range", [](PlayerRecord& r) { r.Adoptions = 200; }, 58, 6, "200 ",
       attr::kYellow},
      {"lays without separators", [](PlayerRecord& r) { r.Lays = 255; }, 22, 7, "255 ",
       attr::kYellow},
      {"fairy rescue 0", [](PlayerRecord& r) { r.FairyRescue = 0; }, 58, 7, "Nope! ",
       attr::kLightGreen},
      {"fairy rescue 1", [](PlayerRecord& r) { r.FairyRescue = 1; }, 58, 7, "Yes!  ",
       attr::kLightRed},
      {"fairy rescue 2", [](PlayerRecord& r) { r.FairyRescue = 2; }, 58, 7, "Yes!  ",
       attr::kLightRed},
      {"fairy rescue 255", [](PlayerRecord& r) { r.FairyRescue = 255; }, 58, 7, "Yes!  ",
       attr::kLightRed},
      {"hitmax 16000", [](PlayerRecord& r) { r.HitMax = 16000; }, 22, 8, "16,000 ", attr::kYellow},
      {"hitmax 0", [](PlayerRecord& r) { r.HitMax = 0; }, 22, 8, "None ", attr::kLightMagenta},
      {"strength -5", [](PlayerRecord& r) { r.Strength = -5; }, 58, 8, "-5 ", attr::kYellow},
      {"defense -32768", [](PlayerRecord& r) { r.Defense = -32768; }, 22, 9, "-32,768 ",
       attr::kYellow},
      {"charm 999", [](PlayerRecord& r) { r.Charm = 999; }, 58, 9, "999 ", attr::kYellow},
      {"gems 1000", [](PlayerRecord& r) { r.Gems = 1000; }, 58, 10, "1,000 ", attr::kYellow},
      {"gold 1000000000", [](PlayerRecord& r) { r.GoldFound = 1000000000; }, 22, 11,
       "1,000,000,000 ", attr::kYellow},
      {"gold 0", [](PlayerRecord& r) { r.GoldFound = 0; }, 22, 11, "None ", attr::kLightMagenta},
      {"wisdom -2147483648", [](PlayerRecord& r) { r.Wisdom = INT32_MIN; }, 22, 12,
       "-2,147,483,648 ", attr::kYellow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerRecord player = MakePlayer("Real", "Lord");
    player.Strength = 0;
    c.set(player);
    EditorRun run({player});
    EXPECT_FALSE(run.Run());
    // The colour is checked only at the first column of the value.
    EXPECT_EQ(run.Text(c.col, c.row, static_cast<int>(c.shown.size())), c.shown);
    EXPECT_EQ(run.Attr(c.col, c.row), c.colour);
  }
}

TEST(RecordScreen, ShowsNamesAsStoredWithTheirOwnColourCodes) {
  // A 50-character real name fills columns 22 to 71; the checks below show it drawn whole and
  // followed by blanks to column 80.
  const std::string long_name = "Maximilian Alexander Bartholomew Fitzgerald-Windso";
  ASSERT_EQ(long_name.size(), 50u);
  EditorRun run({MakePlayer(long_name, "`@Red `$Dora`b!")});
  ASSERT_FALSE(run.Run());

  EXPECT_EQ(run.Text(22, 4, 50), long_name);
  EXPECT_EQ(run.Text(71, 4, 1), "o");
  EXPECT_EQ(run.Text(72, 4, 9), std::string(9, ' '));
  EXPECT_EQ(run.Attr(22, 4), attr::kLightCyan);

  // The LORD name's codes take no columns: "Red Dora!" is drawn from column 22 in the colours the
  // codes set.
  EXPECT_EQ(run.Text(22, 5, 10), "Red Dora! ");
  EXPECT_EQ(run.Attr(22, 5), attr::kLightRed);
  EXPECT_EQ(run.Attr(26, 5), attr::kYellow);
  // Column 30 is the '!', still in the colour set before "Dora".
  EXPECT_EQ(run.Attr(30, 5), attr::kYellow);
}

}  // namespace
}  // namespace rod
