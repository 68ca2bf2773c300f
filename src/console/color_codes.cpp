/*
 * Translates backtick colour codes into tilde commands and works out a coded text's visible
 * characters. When backticks are codes, StripColorCodes translates first, then drops each tilde
 * command by the length TildeCommandLength gives.
 */
#include "console/color_codes.h"

#include <string_view>
#include <utility>

#include "console/text.h"
#include "platform/ascii_case.h"

namespace rod {
namespace {

// The characters that, after a backtick, select the foreground colours 1 to 15 in this order.
constexpr std::string_view kColorChars = "1234567890!@#$%";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

}  // namespace

size_t TildeCommandLength(char letter) {
  switch (UpperCaseChar(letter)) {
    case 'B':
    case 'F': return 3;
    case 'C':
    case 'X':
    case 'Y': return 4;
    case 'W':
    case 'Z': return 2;
    default: return 1;
  }
}

std::string TranslateBacktickCodes(std::string text) {
  text = CutText(std::move(text));
  // Everything before `at` is free of backticks: inserted commands never hold one.
  size_t at = 0;
  while ((at = text.find('`', at)) != std::string::npos) {
    if (at + 1 >= text.size()) {
      text.erase(at);
      break;
    }
    const char code = UpperCaseChar(text[at + 1]);
    // A code's position in kColorChars is its colour minus one: "`!" is at index 10, so it becomes
    // "~C0B".
    const size_t color = kColorChars.find(code);
    if (color != std::string_view::npos) {
      const std::string command = std::string("~C0") + kHexDigits[color + 1];
      text.replace(at, 2, command);
      // The command is two characters longer than the code, so the text is cut to its limit again.
      text = CutText(std::move(text));
      at += command.size();
    } else if (code == 'B') {
      // Nothing advances here, so the character that slides into `at` is searched next.
      text.erase(at, 2);
    } else {
      text.erase(at, 1);
    }
  }
  return text;
}

std::string StripColorCodes(const std::string& text, bool backtick_codes) {
  const std::string coded = backtick_codes ? TranslateBacktickCodes(text) : CutText(text);
  std::string visible;
  size_t at = 0;
  while (at < coded.size()) {
    if (coded[at] != '~') {
      visible += coded[at++];
    } else if (at + 1 >= coded.size()) {
      break;
    } else {
      // A command cut short by the end moves `at` past the end and ends the loop.
      at += TildeCommandLength(coded[at + 1]);
    }
  }
  return visible;
}

}  // namespace rod
