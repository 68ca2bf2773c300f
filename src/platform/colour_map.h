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

enum class ColourMode {
  kNone,     // no colour pairs: bright foregrounds bold, any background as reverse video
  kEight,    // eight colours: bright foregrounds bold
  kSixteen,  // every foreground colour and background exact
};

// The most the terminal can show exactly, from its terminfo counts of colours and pairs:
// too few pairs would show some attributes in wrong colours, so it is no colour at all then.
ColourMode ChooseColourMode(int colours, int pairs);

// sixteen: the terminal has at least 16 colours and PairsNeeded(true) pairs.
TerminalColour MapAttribute(uint8_t attr, bool sixteen);

// Pairs numbered so that light grey on black, the screen's usual look, is pair 0:
// curses sets that pair only as the terminal's default colours.
int PairsNeeded(bool sixteen);
int PairNumber(int fg, int bg, bool sixteen);

}  // namespace rod
