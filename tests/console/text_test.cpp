/*
 * Tests the number and text helpers: digit grouping, decimal text in both directions, hex digit
 * values, and the 255-character limit kept by CutText and RepeatChar.
 */
#include "console/text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>

namespace rod {
namespace {

// A minus sign goes before the first group. INT32_MIN is grouped correctly even though its
// magnitude has no positive int32_t.
TEST(FormatThousands, GroupsDigitsInThreesFromTheRight) {
  const struct {
    int32_t n;
    const char* expected;
  } cases[] = {
      {0, "0"},
      {1, "1"},
      {12, "12"},
      {123, "123"},
      {1234, "1,234"},
      {12345, "12,345"},
      {1234567, "1,234,567"},
      {1000000000, "1,000,000,000"},
      {INT32_MAX, "2,147,483,647"},
      {-1, "-1"},
      {-123, "-123"},
      {-1234, "-1,234"},
      {-123456, "-123,456"},
      {INT32_MIN, "-2,147,483,648"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatThousands(c.n), c.expected) << c.n;
}

TEST(IntToText, PlainDecimalOverTheWholeRange) {
  EXPECT_EQ(IntToText(0), "0");
  EXPECT_EQ(IntToText(-45), "-45");
  EXPECT_EQ(IntToText(INT32_MAX), "2147483647");
  EXPECT_EQ(IntToText(INT32_MIN), "-2147483648");
}

// Leading spaces are skipped and one sign is allowed. A "$" after the sign switches to hex, so
// "-$10" gives -16, but a sign after "$" gives 0. Reading stops at the first character that is not
// a digit. Hex values wrap into 32 bits, so "$FFFFFFFF" gives -1.
TEST(TextToInt, ReadsTheNumberAtTheStart) {
  const struct {
    const char* text;
    int32_t expected;
  } cases[] = {
      {"12abc", 12},
      {"12 ", 12},
      {"  12", 12},
      {" -12x", -12},
      {"", 0},
      {"   ", 0},
      {"abc", 0},
      {"-", 0},
      {"+", 0},
      {"--5", 0},
      {"- 5", 0},
      {"-5", -5},
      {"+7", 7},
      {"05", 5},
      {"5 7", 5},
      {"$1F", 31},
      {"$1f", 31},
      {"$1G", 1},
      {"$", 0},
      {"$-1", 0},
      {"-$10", -16},
      {"$FFFFFFFF", -1},
      {"$80000000", INT32_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToInt(c.text), c.expected) << '"' << c.text << '"';
}

// Digits are taken until the next one would overflow, and reading stops there. "2147483648" gives
// 214748364, because appending the 8 would exceed INT32_MAX. Leading zeros never overflow.
TEST(TextToInt, OverflowKeepsTheDigitsBeforeTheOneThatOverflows) {
  const struct {
    const char* text;
    int32_t expected;
  } cases[] = {
      {"2147483647", INT32_MAX},  {"-2147483648", INT32_MIN},
      {"2147483648", 214748364},  {"-2147483649", -214748364},
      {"99999999999", 999999999}, {"  99999999999 apples", 999999999},
      {"$100000000", 0x10000000}, {"00000000000000000000042", 42},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(HexDigitValue, HexDigitsOfEitherCaseAndZeroForTheRest) {
  const std::string digits = "0123456789ABCDEF";
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(HexDigitValue(digits[i]), i) << digits[i];
    EXPECT_EQ(HexDigitValue(static_cast<char>(std::tolower(digits[i]))), i) << digits[i];
  }
  // The length argument keeps the embedded NUL, so all ten characters are checked.
  for (char ch : std::string("Gg/:@`~ \0\xFF", 10)) EXPECT_EQ(HexDigitValue(ch), 0) << int(ch);
}

// Texts at the edges of the 255-character limit: cut, kept, made empty or made full.
TEST(TextLimit, CutAndRepeatedTextsStayWithin255Characters) {
  const struct {
    const char* what;
    std::string made;
    std::string expected;
  } cases[] = {
      {"a longer text is cut", CutText(std::string(300, 'a')), std::string(255, 'a')},
      {"a text of exactly 255 is kept", CutText(std::string(255, 'a')), std::string(255, 'a')},
      {"a short text is kept", CutText("short"), "short"},
      {"no copies", RepeatChar(0, 'x'), ""},
      {"the most copies, of a byte above 127", RepeatChar(255, '\xC4'), std::string(255, '\xC4')},
  };
  for (const auto& c : cases) EXPECT_EQ(c.made, c.expected) << c.what;
}

}  // namespace
}  // namespace rod
