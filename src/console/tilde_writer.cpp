/*
 * Writes text to the console's screen and turns each tilde command into a screen call.
 * ProcessTildeText walks the text, TildeCommandLength says how many characters a command takes,
 * and CarryOut dispatches on the letter after the tilde. SetColorPair splits an attribute given as
 * two hex digits into the screen's background and foreground.
 */
#include "console/tilde_writer.h"

#include <utility>

#include "console/color_codes.h"
#include "console/text.h"

namespace rod {
namespace {

constexpr int kBlinkForeground = 16;  // a foreground of 16-31 blinks

// Pre: `command` holds the whole command, tilde first.
void CarryOut(Screen& screen, const std::string& command) {
  const Cursor& cursor = screen.GetCursor();
  switch (command[1]) {
    case 'B':
    case 'b': screen.SetBackground(HexDigitValue(command[2])); break;
    case 'F':
    case 'f': screen.SetForeground(HexDigitValue(command[2])); break;
    case 'C':
    case 'c': SetColorPair(screen, command[2], command[3]); break;
    case 'W':
    case 'w': screen.Clear(); break;
    case 'X':
    // The two characters after the letter give the column and the row stays: "~X05" moves to
    // column 5, and a pair holding no number gives 0.
    case 'x': screen.MoveCursor(TextToInt(command.substr(2, 2)), cursor.row); break;
    case 'Y':
    case 'y': screen.MoveCursor(cursor.col, TextToInt(command.substr(2, 2))); break;
    case 'Z':
    case 'z': screen.ClearToEol(); break;
  }
}

}  // namespace

std::string ProcessTildeText(ColorConsole& console, std::string text) {
  text = console.TranslateColorCodes ? TranslateBacktickCodes(std::move(text))
                                     : CutText(std::move(text));
  if (text.find('~') == std::string::npos) return text;

  size_t at = 0;
  while (at < text.size()) {
    if (text[at] != '~') {
      console.screen.Write(static_cast<uint8_t>(text[at++]));
      continue;
    }
    if (at + 1 >= text.size()) break;
    const size_t length = TildeCommandLength(text[at + 1]);
    if (at + length > text.size()) break;
    // A length of 1 drops only the tilde; the character after it is then written as usual on the
    // next pass.
    if (length > 1) CarryOut(console.screen, text.substr(at, length));
    at += length;
  }
  return {};
}

void SetColorPair(Screen& screen, char x, char y) {
  int background = HexDigitValue(x);
  const int foreground = HexDigitValue(y);
  // For "~C9E" the background digit 9 is above 7, so blinking is on: background 1, foreground 14 +
  // 16 = 30.
  const bool blink = background > 7;
  if (blink) background -= 8;
  screen.SetForeground(blink ? foreground + kBlinkForeground : foreground);
  screen.SetBackground(background);
}

}  // namespace rod
