// Text and number helpers. Texts are CP437 byte strings of at most 255 characters;
// a result that would be longer is cut at 255.
#pragma once

#include <cstdint>
#include <string>

#include "platform/text_limit.h"

namespace rod {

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
// 0-15 for a hex digit of either case, `otherwise` for any other character.
int HexDigitValue(char ch, int otherwise = 0);

}  // namespace rod
