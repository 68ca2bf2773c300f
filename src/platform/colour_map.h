// How a DOS text attribute looks on a terminal: ANSI colour numbers, bold for the bright
// foregrounds where the terminal has only eight colours, and the colour pair that holds it.
#pragma once

#include <cstdint>

namespace rod {

struct TerminalColour {
  int fg = 7;  // ANSI number: 0-7, or 0-15 on a terminal with sixteen colours
  int bg = 0;  // ANSI number 0-7
  bool bold = false;
  bool blink = false;
  friend bool operator==(const TerminalColour&, const TerminalColour&) = default;
};

// sixteen: the terminal has at least 16 colours and PairsNeeded(true) pairs.
TerminalColour MapAttribute(uint8_t attr, bool sixteen);

// Pairs numbered so that light grey on black, the screen's usual look, is pair 0:
// curses sets that pair only as the terminal's default colours.
int PairsNeeded(bool sixteen);
int PairNumber(int fg, int bg, bool sixteen);

}  // namespace rod
