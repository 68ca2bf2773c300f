/*
 * Tests the colour-text writers against an in-memory Screen. Most cases write a text through a
 * ColorConsole wrapped around one Screen, build a second Screen holding the expected cells, cursor
 * and attribute, and compare the two with Differences, which lists every mismatch. The cases cover
 * backtick colour codes, tilde commands for colours, cursor moves and clearing, the 255-character
 * cut, and the line, centred, positioned and blank-line writers.
 */
#include "console/color_writers.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "console/tilde_writer.h"

namespace rod {
namespace {

// Every cell, the cursor and the attribute that differ, one per line; empty when equal.
std::string Differences(const Screen& got, const Screen& want) {
  // Attributes print in hex and positions in decimal, so the stream base is switched around each
  // number.
  std::ostringstream out;
  out << std::hex;
  // Screen positions are 1-based: columns 1 to kScreenCols, rows 1 to kScreenRows.
  for (int row = 1; row <= kScreenRows; ++row)
    for (int col = 1; col <= kScreenCols; ++col)
      if (got.At(col, row) != want.At(col, row))
        out << "cell " << std::dec << col << "," << row << std::hex << ": got '"
            << got.At(col, row).ch << "'/" << int(got.At(col, row).attr) << " want '"
            << want.At(col, row).ch << "'/" << int(want.At(col, row).attr) << "\n";
  if (got.GetCursor() != want.GetCursor())
    out << std::dec << "cursor: got " << got.GetCursor().col << "," << got.GetCursor().row
        << " want " << want.GetCursor().col << "," << want.GetCursor().row << "\n";
  if (got.Attr() != want.Attr())
    out << "attr: got " << int(got.Attr()) << " want " << int(want.Attr()) << "\n";
  return out.str();
}

// A text written at a start position with a start attribute, and what it must leave: `shown`
// from `shown_col` on the start row, cell by cell in `attrs`, every other cell untouched.
struct WriteCase {
  std::string text;
  // Passed to ColorConsole. When false, backtick codes appear as plain characters, yet tilde
  // commands still act, as the "~C0A" and "~" cases show.
  bool translate;
  int col, row;
  uint8_t attr;
  // Unused when shown is empty, which is why the cursor cases give 0.
  int shown_col;
  std::string shown;
  // Holds one attribute per character of shown. CheckWrites reads it with at(), so a shorter
  // vector throws instead of reading past its end.
  std::vector<uint8_t> attrs;
  int end_col, end_row;
  uint8_t end_attr;
};

void CheckWrites(const WriteCase& c) {
  Screen screen;
  screen.MoveCursor(c.col, c.row);
  screen.SetAttr(c.attr);
  ColorConsole console{screen, c.translate};
  WriteColored(console, c.text);

  // The expected screen starts as a default Screen, so any stray cell the writer touches outside
  // shown appears as a difference.
  Screen want;
  for (size_t i = 0; i < c.shown.size(); ++i)
    want.Put(c.shown_col + static_cast<int>(i), c.row,
             Cell{static_cast<uint8_t>(c.shown[i]), c.attrs.at(i)});
  want.MoveCursor(c.end_col, c.end_row);
  want.SetAttr(c.end_attr);
  EXPECT_EQ(Differences(screen, want), "") << "text: " << c.text;
}

TEST(WriteColored, BacktickCodesSetColoursOnBlack) {
  // Each code sets a foreground on a black background: `@ gives 0x0C, `# 0x0D, `% 0x0F, `$ 0x0E,
  // `0 0x0A and `1 0x01. So "`#(`%1`#) " started at 0x1E shows the 1 in 0x0F and ends in 0x0D. A
  // doubled backtick before `1 and a trailing backtick both show nothing.
  const WriteCase cases[] = {
      {"`@Yes! ", true, 1, 1, 0x07, 1, "Yes! ", {12, 12, 12, 12, 12}, 6, 1, 0x0C},
      {"`#(`%1`#) ", true, 3, 2, 0x1E, 3, "(1) ", {13, 15, 13, 13}, 7, 2, 0x0D},
      {"`@Yes! ", false, 1, 1, 0x07, 1, "`@Yes! ", {7, 7, 7, 7, 7, 7, 7}, 8, 1, 0x07},
      {"`bA`Br`rB", true, 1, 1, 0x1E, 1, "ArrB", {0x1E, 0x1E, 0x1E, 0x1E}, 5, 1, 0x1E},
      {"``1x", true, 1, 1, 0x07, 1, "x", {0x01}, 2, 1, 0x01},
      {"x`", true, 1, 1, 0x07, 1, "x", {0x07}, 2, 1, 0x07},
      {"`0a`$b", true, 1, 1, 0x07, 1, "ab", {0x0A, 0x0E}, 3, 1, 0x0E},
  };
  for (const auto& c : cases) CheckWrites(c);
}

TEST(WriteColored, ColourCommands) {
  // ~B and ~F take one hex digit and change one half of the attribute: ~B9 on 0x8E gives 0x9E. In
  // the case shown, ~F9 on 0x9E gives 0x19. ~C takes two digits, background first. Letters are
  // read in either case, and a non-hex character counts as 0, so ~fz gives 0x10 and ~C0G gives
  // 0x00.
  const WriteCase cases[] = {
      {"~B9a", true, 1, 1, 0x8E, 1, "a", {0x9E}, 2, 1, 0x9E},
      {"~bFa", true, 1, 1, 0x8E, 1, "a", {0xFE}, 2, 1, 0xFE},
      {"~F9a", true, 1, 1, 0x9E, 1, "a", {0x19}, 2, 1, 0x19},
      {"~fza", true, 1, 1, 0x9E, 1, "a", {0x10}, 2, 1, 0x10},
      {"~CF0a", true, 1, 1, 0x07, 1, "a", {0xF0}, 2, 1, 0xF0},
      {"~C0Ga", true, 1, 1, 0x07, 1, "a", {0x00}, 2, 1, 0x00},
      {"~c1fa", true, 1, 1, 0x07, 1, "a", {0x1F}, 2, 1, 0x1F},
      {"~C8Ea", true, 1, 1, 0x07, 1, "a", {0x8E}, 2, 1, 0x8E},
      {"~C0A", false, 1, 1, 0x07, 1, "", {}, 1, 1, 0x0A},
  };
  for (const auto& c : cases) CheckWrites(c);
}

TEST(WriteColored, CursorCommandsMoveOnlyWithinTheScreen) {
  // ~X and ~Y take two digits, or one digit followed by a space. A value outside 1 to 80 for
  // columns or 1 to 25 for rows, or anything that is not a number, leaves the cursor where it was.
  const WriteCase cases[] = {
      {"~X05", true, 10, 3, 0x07, 0, "", {}, 5, 3, 0x07},
      {"~x5 ", true, 10, 3, 0x07, 0, "", {}, 5, 3, 0x07},
      {"~X80", true, 10, 3, 0x07, 0, "", {}, 80, 3, 0x07},
      {"~Y25", true, 10, 3, 0x07, 0, "", {}, 10, 25, 0x07},
      {"~y01", true, 10, 3, 0x07, 0, "", {}, 10, 1, 0x07},
      {"~X00", true, 10, 3, 0x07, 0, "", {}, 10, 3, 0x07},
      {"~Xab", true, 10, 3, 0x07, 0, "", {}, 10, 3, 0x07},
      {"~X-1", true, 10, 3, 0x07, 0, "", {}, 10, 3, 0x07},
      {"~X81", true, 10, 3, 0x07, 0, "", {}, 10, 3, 0x07},
      {"~Y26", true, 10, 3, 0x07, 0, "", {}, 10, 3, 0x07},
      {"~Y00", true, 10, 3, 0x07, 0, "", {}, 10, 3, 0x07},
      // The letter after a single digit is read as part of the number and not shown.
      {"~X5Ab", true, 10, 3, 0x07, 5, "b", {0x07}, 6, 3, 0x07},
  };
  for (const auto& c : cases) CheckWrites(c);
  Screen screen;
  screen.MoveCursor(10, 3);
  ColorConsole console{screen, true};
  WriteColored(console, "ab~X01c");
  // After the move, c lands in column 1, and the "ab" written earlier still sits in columns 10 and
  // 11.
  EXPECT_EQ(screen.RowText(3).substr(0, 12), "c        ab ");
}

TEST(WriteColored, TildesAreNeverShown) {
  // The letter after an unknown command is shown and the tilde is not. A doubled tilde does not
  // produce a visible tilde, and a trailing tilde vanishes.
  const WriteCase cases[] = {
      {"~Q", true, 1, 1, 0x07, 1, "Q", {0x07}, 2, 1, 0x07},
      {"~~Q", true, 1, 1, 0x07, 1, "Q", {0x07}, 2, 1, 0x07},
      {"a~", true, 1, 1, 0x07, 1, "a", {0x07}, 2, 1, 0x07},
      {"~", false, 1, 1, 0x07, 1, "", {}, 1, 1, 0x07},
      {"a~B~b", true, 1, 1, 0x07, 1, "ab", {0x07, 0x07}, 3, 1, 0x07},
  };
  for (const auto& c : cases) CheckWrites(c);
}

TEST(WriteColored, CommandsCutShortByTheEndWriteAndChangeNothing) {
  // Each command is missing some of its digits at the end of the text, so the attribute and cursor
  // stay as they were.
  for (const char* text : {"a~B", "a~F", "a~C", "a~C1", "a~X", "a~X0", "a~Y", "a~Y1"})
    CheckWrites({text, true, 1, 1, 0x07, 1, "a", {0x07}, 2, 1, 0x07});
  // Translation growth past 255 characters leaves the last colour command cut short.
  std::string codes;
  for (int i = 0; i < 127; ++i) codes += "`1";
  // 127 codes plus the x make 255 characters. The expected screen holds no shown cell and ends in
  // attribute 0x01: the codes acted, but the x never reached the screen.
  CheckWrites({codes + "x", true, 1, 1, 0x07, 0, "", {}, 1, 1, 0x01});
}

TEST(WriteColored, ClearCommandsUseTheCurrentAttribute) {
  Screen screen;
  screen.Write("some text");
  ColorConsole console{screen, true};
  // With the default attribute 0x07, clearing makes the screen equal to a fresh Screen, cursor
  // included.
  WriteColored(console, "~~W");
  EXPECT_EQ(Differences(screen, Screen{}), "");

  // ~X04 moves back to column 4 and ~C1F sets 0x1F. ~Z then blanks "defgh" and the rest of row 1
  // in 0x1F, leaving "abc" and the cursor at column 4.
  WriteColored(console, "abcdefgh~X04~C1F~Z");
  Screen want;
  want.Write("abc");
  want.SetAttr(0x1F);
  want.ClearToEol();
  EXPECT_EQ(Differences(screen, want), "");
  EXPECT_EQ(screen.At(80, 1), (Cell{' ', 0x1F}));
  EXPECT_EQ(screen.At(1, 2), (Cell{' ', 0x07}));

  // ~W fills every cell with the current attribute, not with 0x07, and homes the cursor.
  WriteColored(console, "~W");
  for (int row = 1; row <= kScreenRows; ++row)
    for (int col = 1; col <= kScreenCols; ++col) ASSERT_EQ(screen.At(col, row), (Cell{' ', 0x1F}));
  EXPECT_EQ(screen.GetCursor(), (Cursor{1, 1, true}));
}

TEST(WriteColored, TextsAreCutAt255Characters) {
  Screen screen;
  ColorConsole console{screen, true};
  WriteColored(console, std::string(300, 'a'));
  // 255 = three rows of 80 and 15 more.
  EXPECT_EQ(screen.RowText(3), std::string(80, 'a'));
  EXPECT_EQ(screen.RowText(4), std::string(15, 'a') + std::string(65, ' '));
  // The cursor stops just after the 255th character, at column 16 of row 4.
  EXPECT_EQ(screen.GetCursor().col, 16);
}

TEST(ProcessTildeText, ReturnsATextWithoutTildeUnwritten) {
  Screen screen;
  ColorConsole console{screen, true};
  // A text with no colour code comes back translated, with nothing written. A text that sets a
  // colour is written instead, and an empty text is returned.
  EXPECT_EQ(ProcessTildeText(console, "`bplain`r"), "plainr");
  EXPECT_EQ(ProcessTildeText(console, ""), "");
  EXPECT_EQ(Differences(screen, Screen{}), "");
  EXPECT_EQ(ProcessTildeText(console, "`@x"), "");
  EXPECT_EQ(screen.At(1, 1), (Cell{'x', 0x0C}));
}

TEST(WriteColoredLine, EndsTheLineAndScrollsAtTheBottom) {
  Screen screen;
  ColorConsole console{screen, true};
  screen.MoveCursor(7, 4);
  // An empty line still ends the line: the cursor goes from column 7 of row 4 to column 1 of row
  // 5.
  WriteColoredLine(console, "");
  Screen want;
  want.MoveCursor(1, 5);
  EXPECT_EQ(Differences(screen, want), "");

  // Ending the line on the bottom row scrolls up: "last!" moves to row 24, and the cursor stays at
  // column 1 of row 25.
  WriteAt(console, 1, 25, "`%last");
  WriteColoredLine(console, "!");
  EXPECT_EQ(screen.RowText(24).substr(0, 6), "last! ");
  EXPECT_EQ(screen.At(1, 24).attr, 0x0F);
  EXPECT_EQ(screen.GetCursor(), (Cursor{1, 25, true}));
}

TEST(WriteCentered, StartsAt40LessHalfTheVisibleLength) {
  // The start column is 40 less half the visible length, rounded down: 3 gives 39, 2 gives 39, 0
  // gives 40 and 79 gives 1. Colour codes do not count. At 80 visible characters there is no
  // centring, and writing starts at the cursor.
  const struct {
    std::string text;
    int visible;
    int start_col;  // 0: where the cursor already was
  } cases[] = {
      {"abc", 3, 39},
      {"`%abc", 3, 39},
      {"ab", 2, 39},
      {"", 0, 40},
      {std::string(79, 'x'), 79, 1},
      {"`@" + std::string(79, 'x') + "~Q", 80, 0},
      {std::string(80, 'x'), 80, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Screen screen;
    ColorConsole console{screen, true};
    screen.MoveCursor(5, 2);
    WriteCentered(console, c.text);
    const int start = c.start_col == 0 ? 5 : c.start_col;
    if (c.visible > 0) {
      EXPECT_EQ(screen.At(start - 1, 2).ch, ' ');
      EXPECT_NE(screen.At(start, 2).ch, ' ');
    }
    const int last = start + c.visible - 1;  // counted along the rows from column 1 of row 2
    // The text always ends with a line end. For example, a start of 5 with 80 visible characters
    // gives a last position of 84, and 84 / 80 + 1 puts the cursor on row 4.
    EXPECT_EQ(screen.GetCursor(), (Cursor{1, 2 + last / kScreenCols + 1, true}));
  }
}

TEST(WriteAt, MovesThenWritesWithoutALineEnd) {
  Screen screen;
  ColorConsole console{screen, true};
  WriteAt(console, 3, 4, "`@x");
  EXPECT_EQ(screen.At(3, 4), (Cell{'x', 0x0C}));
  // No line end follows, so the cursor stays just after the x.
  EXPECT_EQ(screen.GetCursor(), (Cursor{4, 4, true}));
  // An off-screen position writes at the cursor instead.
  for (auto [col, row] : {std::pair{0, 4}, {81, 4}, {3, 0}, {3, 26}, {256, 1}}) {
    // Each off-screen position leaves the cursor in place, so the five y's follow the x in columns
    // 4 to 8.
    WriteAt(console, col, row, "y");
    EXPECT_EQ(screen.GetCursor().row, 4) << col << "," << row;
  }
  EXPECT_EQ(screen.RowText(4).substr(0, 9), "  xyyyyy ");
  MoveCursor(console, 80, 25);
  EXPECT_EQ(screen.GetCursor(), (Cursor{80, 25, true}));
  // MoveCursor ignores an off-screen position as well.
  MoveCursor(console, 0, 0);
  EXPECT_EQ(screen.GetCursor(), (Cursor{80, 25, true}));
}

TEST(WriteBlankLines, EndsTheLineCountTimes) {
  for (auto [count, row] : {std::pair{0, 3}, {1, 4}, {3, 6}, {30, 25}}) {
    Screen screen;
    ColorConsole console{screen, true};
    screen.MoveCursor(7, 3);
    WriteBlankLines(console, count);
    // A count of 0 leaves the cursor at column 7. A count of 30 stops at row 25, where each
    // further line end scrolls.
    const Cursor want{count == 0 ? 7 : 1, row, true};
    EXPECT_EQ(screen.GetCursor(), want) << count;
    EXPECT_EQ(screen.RowText(1), std::string(80, ' '));
  }
}

}  // namespace
}  // namespace rod
