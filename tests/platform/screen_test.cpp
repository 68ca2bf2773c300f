#include "platform/screen.h"

#include <gtest/gtest.h>

namespace rod {
namespace {

TEST(Screen, WritesWrapAtColumn80AndScrollAtRow25) {
  Screen screen;
  screen.MoveCursor(79, 25);
  screen.SetForeground(14);
  screen.Write("ab");
  // "a" and "b" filled the last two cells; the wrap from the bottom row scrolled them up.
  EXPECT_EQ(screen.At(79, 24), (Cell{'a', 0x0E}));
  EXPECT_EQ(screen.At(80, 24), (Cell{'b', 0x0E}));
  EXPECT_EQ(screen.GetCursor().col, 1);
  EXPECT_EQ(screen.GetCursor().row, 25);
  EXPECT_EQ(screen.At(1, 25), (Cell{' ', 0x0E}));
}

TEST(Screen, ControlBytesAreGlyphsAndMoveNothing) {
  Screen screen;
  screen.Write(std::string("\r\n\b\a\x1b", 5));
  EXPECT_EQ(screen.GetCursor().col, 6);
  EXPECT_EQ(screen.GetCursor().row, 1);
  EXPECT_EQ(screen.At(2, 1).ch, '\n');
}

TEST(Screen, ColourRulesOfTheConsole) {
  Screen screen;
  screen.SetBackground(9);     // only the low three bits: blue
  screen.SetForeground(0x1E);  // above 15: yellow, blinking
  EXPECT_EQ(screen.Attr(), 0x9E);
  screen.SetForeground(3);  // ends blinking, keeps the background
  EXPECT_EQ(screen.Attr(), 0x13);
}

TEST(Screen, MoveOffTheScreenIsIgnored) {
  Screen screen;
  screen.MoveCursor(5, 6);
  for (auto [col, row] : {std::pair{0, 1}, {81, 1}, {1, 0}, {1, 26}}) {
    screen.MoveCursor(col, row);
    EXPECT_EQ(screen.GetCursor().col, 5) << col << "," << row;
    EXPECT_EQ(screen.GetCursor().row, 6) << col << "," << row;
  }
}

TEST(Screen, RestorePutsBackCellsAndCursor) {
  Screen screen;
  screen.Write("hello");
  screen.SetCursorVisible(false);
  const Screen before = screen;
  const SavedArea saved = screen.Save(Rect{2, 1, 10, 3});
  screen.SetBackground(1);
  screen.MoveCursor(3, 2);
  screen.SetCursorVisible(true);
  screen.Write("xxxxxxxx");
  screen.Restore(saved);
  EXPECT_EQ(screen, before);
}

}  // namespace
}  // namespace rod
