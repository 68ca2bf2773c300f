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

ColourMode ChooseColourMode(const TerminfoColours& facts) {
  constexpr int kDirectColours = 1 << 24;
  const bool sixteen_pairs = facts.pairs >= PairsNeeded(true);
  if (facts.colours >= kDirectColours) {
    return sixteen_pairs ? ColourMode::kDirect : ColourMode::kNone;
  }
  // RGB values that do not fit the colour count cannot be asked for.
  if (facts.rgb) return ColourMode::kNone;
  if (facts.colours >= 16 && sixteen_pairs) return ColourMode::kSixteen;
  if (facts.colours >= 8 && facts.pairs >= PairsNeeded(false)) return ColourMode::kEight;
  return ColourMode::kNone;
}

int DirectColour(int ansi) {
  // ANSI order: black, red, green, brown, blue, magenta, cyan, light grey, then bright.
  static constexpr int kRgb[16] = {0x000000, 0xAA0000, 0x00AA00, 0xAA5500, 0x0000AA, 0xAA00AA,
                                   0x00AAAA, 0xAAAAAA, 0x555555, 0xFF5555, 0x55FF55, 0xFFFF55,
                                   0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF};
  return kRgb[ansi & 15];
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
