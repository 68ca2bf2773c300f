#include "platform/colour_map.h"

namespace rod {
namespace {

// DOS orders the colour bits blue, green, red; ANSI orders them red, green, blue.
int DosToAnsi(int colour) { return (colour & 2) | ((colour & 1) << 2) | ((colour & 4) >> 2); }

}  // namespace

TerminalColour MapAttribute(uint8_t attr, bool sixteen) {
  const bool bright = (attr & 0x08) != 0;
  TerminalColour colour;
  colour.fg = DosToAnsi(attr & 0x07) + (sixteen && bright ? 8 : 0);
  colour.bg = DosToAnsi((attr >> 4) & 0x07);
  colour.bold = bright && !sixteen;
  colour.blink = (attr & 0x80) != 0;
  return colour;
}

ColourMode ChooseColourMode(int colours, int pairs) {
  if (colours >= 16 && pairs >= PairsNeeded(true)) return ColourMode::kSixteen;
  if (colours >= 8 && pairs >= PairsNeeded(false)) return ColourMode::kEight;
  return ColourMode::kNone;
}

int PairsNeeded(bool sixteen) { return sixteen ? 16 * 8 : 8 * 8; }

int PairNumber(int fg, int bg, bool sixteen) {
  const int pair = bg * (sixteen ? 16 : 8) + fg;
  constexpr int kGreyOnBlack = 7;
  if (pair == kGreyOnBlack) return 0;
  if (pair == 0) return kGreyOnBlack;
  return pair;
}

}  // namespace rod
