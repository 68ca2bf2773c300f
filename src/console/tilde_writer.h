// The tilde-command writer: carries out "~B", "~F", "~C", "~W", "~X", "~Y" and "~Z" on the
// screen and writes every other character. A tilde itself is never shown.
#pragma once

#include <string>

#include "console/color_console.h"

namespace rod {

// Translates backtick codes first while the console's flag is set. A text that then holds no
// tilde is returned as it is, with nothing written; any other text is written character by
// character, its commands carried out, and the empty text is returned. A command cut short by
// the end of the text is ignored: it changes nothing and writes nothing.
std::string ProcessTildeText(ColorConsole& console, std::string text);

// Background from the hex digit x and foreground from y, so that the attribute becomes the byte
// written "xy"; a background digit of 8 or more also turns blinking on.
void SetColorPair(Screen& screen, char x, char y);

}  // namespace rod
