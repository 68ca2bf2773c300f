// The screen model as the Windows console's cells. The DOS attribute byte is the console's
// own attribute (foreground in bits 0-3, background in bits 4-6, both in the same colour
// order); bit 7, DOS's blink, would be a bright background on the console, which has no
// blinking: it is dropped, and a blinking cell shows steady in its colours.
#pragma once

#include <windows.h>

#include <array>

#include "platform/screen.h"

namespace rod {

using ConsoleCells = std::array<CHAR_INFO, kScreenCols * kScreenRows>;

CHAR_INFO ConsoleCell(Cell cell);
// Row by row from the top left, as WriteConsoleOutputW takes them.
void ToConsoleCells(const Screen& screen, ConsoleCells& cells);

}  // namespace rod
