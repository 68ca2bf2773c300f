/*
 * Tests the colour code conversions. TranslateBacktickCodes turns backtick codes into tilde colour
 * commands. StripColorCodes removes the codes to leave the visible text. Both cut their result at
 * 255 characters.
 */
#include "console/color_codes.h"

#include <gtest/gtest.h>

namespace rod {
namespace {

// Joins the given number of copies of piece, so 0 gives an empty string.
std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(TranslateBacktickCodes, ReplacesEachCodeWithItsColourCommand) {
  const struct {
    std::string text;
    std::string expected;
  } cases[] = {
      {"`@Yes! ", "~C0CYes! "},
      {"`#(`%1`#) ", "~C0D(~C0F1~C0D) "},
      {"`1`2`3`4`5`6`7`8`9", "~C01~C02~C03~C04~C05~C06~C07~C08~C09"},
      {"`0`!`@`#`$`%", "~C0A~C0B~C0C~C0D~C0E~C0F"},
      {"a`bb`Bc", "abc"},
      {"`rX`a", "rXa"},
      {"``1", "~C01"},
      {"```", ""},
      {"ab`", "ab"},
      {"`", ""},
      {"~C`1", "~C~C01"},
      {"", ""},
  };
  // Backtick 1 to 9 and 0, !, @, #, $, % map to ~C01 through ~C0F. `b and `B vanish whole. A
  // backtick before a letter it has no code for, such as r or a, is dropped and the letter kept. A
  // backtick that is doubled or comes last is dropped.
  for (const auto& c : cases) EXPECT_EQ(TranslateBacktickCodes(c.text), c.expected) << c.text;
}

TEST(TranslateBacktickCodes, GrowthIsCutAt255Characters) {
  // 128 codes grow to 512 characters, and the first 255 end partway through a command.
  EXPECT_EQ(TranslateBacktickCodes(Repeat("`1", 128)), Repeat("~C01", 64).substr(0, 255));
  EXPECT_EQ(TranslateBacktickCodes(std::string(300, 'x')), std::string(255, 'x'));
  // A code beyond the 255th character of the given text is never seen.
  EXPECT_EQ(TranslateBacktickCodes(std::string(254, 'x') + "`1"), std::string(254, 'x'));
}

TEST(StripColorCodes, LeavesExactlyTheVisibleText) {
  const struct {
    bool translate;
    std::string text;
    std::string expected;
  } cases[] = {
      {true, "`%Name~Q", "NameQ"},
      {true, "`@Yes! ", "Yes! "},
      {false, "`@Yes! ", "`@Yes! "},
      {true, "abc~", "abc"},
      {true, "~B9x~f9y~c1Fz", "xyz"},
      {true, "~X05a~y25b~W~zc", "abc"},
      {true, "~~W", ""},
      {true, "~~Q", "Q"},
      {true, "~X5Ab", "b"},
      {true, "a~B~b", "ab"},
      {true, "a~C1", "a"},
      {true, "a~X", "a"},
      {true, "a~Y0", "a"},
      {true, "`b`r", "r"},
      {false, std::string(300, 'x'), std::string(255, 'x')},
  };
  // With translate set, backtick codes are converted first, and then each tilde command is removed
  // with the characters it takes, such as ~X05 or ~B9. A command cut short at the end leaves
  // nothing behind.
  for (const auto& c : cases) {
    EXPECT_EQ(StripColorCodes(c.text, c.translate), c.expected) << c.translate << " " << c.text;
  }
}

}  // namespace
}  // namespace rod
