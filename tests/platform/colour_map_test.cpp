/*
 * Checks how DOS text attributes become terminal colours. MapAttribute turns an attribute byte
 * into a TerminalColour for an eight- or sixteen-colour terminal. PairNumber numbers each
 * foreground and background combination, ChooseColourMode picks a mode from what the terminal
 * reports, and DirectColour gives the RGB value of a colour index.
 */
#include "platform/colour_map.h"

#include <gtest/gtest.h>

#include <set>

namespace rod {
namespace {

TEST(ColourMap, DosAttributesOnEightAndSixteenColours) {
  struct Case {
    uint8_t attr;
    bool sixteen;
    TerminalColour expected;
  };
  // The low nibble is the foreground, bits 4 to 6 the background and bit 7 blink. For 0x9E = 1001
  // 1110 that is blink set, background 1 (DOS blue, ANSI 4) and foreground 14 (yellow, ANSI 3,
  // bright by bold on eight colours). Even with sixteen colours the background keeps three bits,
  // so 0xF0 gives background 7 with blink.
  const Case cases[] = {
      {0x07, false, {7, 0, false, false}},
      {0x01, false, {4, 0, false, false}},  // blue: the DOS and ANSI bits swap
      {0x04, false, {1, 0, false, false}},  // red
      {0x06, false, {3, 0, false, false}},  // brown is ANSI yellow
      {0x0E, false, {3, 0, true, false}},   // yellow: bright by bold
      {0x0E, true, {11, 0, false, false}},  // yellow: a colour of its own
      {0x1F, true, {15, 4, false, false}},  // white on blue
      {0x4C, false, {1, 1, true, false}},   // light red on red
      {0x9E, false, {3, 4, true, true}},    // blinking yellow on blue
      {0xF0, true, {0, 7, false, true}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MapAttribute(c.attr, c.sixteen), c.expected) << int(c.attr) << " " << c.sixteen;
  }
}

// The loops cover 8 × 8 = 64 or 16 × 8 = 128 combinations. A set of PairsNeeded numbers running
// from 0 to PairsNeeded − 1 leaves no gap in the numbering.
TEST(ColourMap, PairsFitAndGreyOnBlackIsPairZero) {
  for (bool sixteen : {false, true}) {
    std::set<int> pairs;
    for (int bg = 0; bg < 8; ++bg) {
      for (int fg = 0; fg < (sixteen ? 16 : 8); ++fg) pairs.insert(PairNumber(fg, bg, sixteen));
    }
    EXPECT_EQ(static_cast<int>(pairs.size()), PairsNeeded(sixteen));
    EXPECT_EQ(*pairs.begin(), 0);
    EXPECT_EQ(*pairs.rbegin(), PairsNeeded(sixteen) - 1);
    EXPECT_EQ(PairNumber(7, 0, sixteen), 0);
  }
}

TEST(ColourMap, TooFewPairsMeanNoColourRatherThanWrongColours) {
  // With too few pairs the terminal gets a smaller mode or none: 16 colours with 127 pairs drops
  // to eight, and 8 colours with 63 pairs to none. Direct colour needs the count 1 << 24 and at
  // least 128 pairs, whatever the RGB flag; the RGB flag with any other count gives none.
  constexpr int kDirect = 1 << 24;
  struct Case {
    int colours, pairs;
    bool rgb;
    ColourMode expected;
  } cases[] = {
      {256, 65536, false, ColourMode::kSixteen}, {16, 128, false, ColourMode::kSixteen},
      {16, 127, false, ColourMode::kEight},      {16, 64, false, ColourMode::kEight},
      {8, 64, false, ColourMode::kEight},        {88, 7744, false, ColourMode::kSixteen},
      {8, 63, false, ColourMode::kNone},         {8, 8, false, ColourMode::kNone},
      {16, 32, false, ColourMode::kNone},        {-1, -1, false, ColourMode::kNone},
      {2, 64, false, ColourMode::kNone},
      // Direct colour, by the count (xterm-direct) or by RGB: never palette numbers, which
      // such a terminal takes for RGB values.
      {kDirect, 65536, true, ColourMode::kDirect}, {kDirect, 65536, false, ColourMode::kDirect},
      {kDirect, 128, true, ColourMode::kDirect},   {kDirect, 127, true, ColourMode::kNone},
      {kDirect, 64, false, ColourMode::kNone},     {256, 65536, true, ColourMode::kNone},
      {16, 128, true, ColourMode::kNone},          {8, 64, true, ColourMode::kNone},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseColourMode({c.colours, c.pairs, c.rgb}), c.expected)
        << c.colours << " " << c.pairs << " rgb " << c.rgb;
  }
}

// Channel levels are 0x00, 0x55, 0xAA and 0xFF, with brown (0x06) at 0xAA5500 rather than
// 0xAAAA00.
TEST(ColourMap, DirectColoursAreThePcPalette) {
  const struct {
    uint8_t attr;
    int fg, bg;
  } cases[] = {
      {0x07, 0xAAAAAA, 0x000000}, {0x1F, 0xFFFFFF, 0x0000AA}, {0x0E, 0xFFFF55, 0x000000},
      {0x06, 0xAA5500, 0x000000}, {0x4C, 0xFF5555, 0xAA0000}, {0x08, 0x555555, 0x000000},
      {0x2B, 0x55FFFF, 0x00AA00}, {0x3D, 0xFF55FF, 0x00AAAA}, {0x59, 0x5555FF, 0xAA00AA},
      {0x6A, 0x55FF55, 0xAA5500}, {0x70, 0x000000, 0xAAAAAA},
  };
  for (const auto& c : cases) {
    const TerminalColour colour = MapAttribute(c.attr, true);
    EXPECT_EQ(DirectColour(colour.fg), c.fg) << int(c.attr);
    EXPECT_EQ(DirectColour(colour.bg), c.bg) << int(c.attr);
  }
}

}  // namespace
}  // namespace rod
