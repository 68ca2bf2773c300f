// Text and number helpers. Texts are CP437 byte strings of at most 255 characters;
// a result that would be longer is cut at 255.
#pragma once

#include <cstdint>
#include <string>

namespace rod {

constexpr size_t kMaxText = 255;

// Cuts a text to the 255-character limit.
std::string CutText(std::string text);

std::string RepeatChar(uint8_t count, char ch);
std::string IntToText(int32_t n);
// Decimal with a comma between groups of three digits: -2147483648 -> "-2,147,483,648".
std::string FormatThousands(int32_t n);
// The number at the start of the text (blanks, an optional sign, decimal digits or "$" and
// hex digits); 0 when there is none. A run of digits that would leave the signed 32-bit
// range stops before the digit that overflows: "99999999999" gives 999999999.
int32_t TextToInt(const std::string& text);
// a-z become A-Z; every other byte stays.
std::string UpperCase(std::string text);
inline char UpperCaseChar(char ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

}  // namespace rod
