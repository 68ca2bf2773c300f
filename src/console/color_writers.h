// The writers through which the editor puts its own texts on the screen. Texts may carry
// backtick colour codes and tilde commands; the attribute and the cursor stay as the last
// command or character of a text left them.
#pragma once

#include <string>

#include "console/color_console.h"

namespace rod {

// At the cursor; no line end.
void WriteColored(ColorConsole& console, const std::string& text);
// At the cursor, then the cursor to column 1 of the next row, scrolling at the bottom.
void WriteColoredLine(ColorConsole& console, const std::string& text);
// Centres the visible text on the cursor's row (from column 40 minus half its length, the half
// rounded down), then ends the line. A visible text of 80 or more starts where the cursor is.
void WriteCentered(ColorConsole& console, const std::string& text);
// Moves the cursor first, as MoveCursor does; no line end.
void WriteAt(ColorConsole& console, int col, int row, const std::string& text);
// A column or row of 0 or beyond the screen leaves the cursor where it is.
void MoveCursor(ColorConsole& console, int col, int row);
// Ends the line `count` times; 0 or less does nothing.
void WriteBlankLines(ColorConsole& console, int count);

}  // namespace rod
