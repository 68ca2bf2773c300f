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
  kSixteen,  // every foreground colour and background exact, by palette number
  kDirect,   // every colour exact, by its RGB value (DirectColour)
};

// What a terminfo entry says of its colours: the counts of colours and pairs (-1 when
// absent), and whether it has the RGB capability, which makes colour numbers RGB values.
struct TerminfoColours {
  int colours = -1;
  int pairs = -1;
  bool rgb = false;
};

// The most the terminal can show exactly. Too few pairs would show some attributes in wrong
// colours, and palette numbers on a direct-colour terminal are near-black RGB values, so it
// is no colour at all where neither a palette nor RGB values serve.
ColourMode ChooseColourMode(const TerminfoColours& facts);

// The RGB value, 0xRRGGBB, of an ANSI colour number 0-15 as the PC's text mode shows it.
int DirectColour(int ansi);

// sixteen: the terminal shows 16 colours exactly (kSixteen or kDirect).
TerminalColour MapAttribute(uint8_t attr, bool sixteen);

// Pairs numbered so that light grey on black, the screen's usual look, is pair 0:
// curses sets that pair only as the terminal's default colours.
int PairsNeeded(bool sixteen);
int PairNumber(int fg, int bg, bool sixteen);

}  // namespace rod
