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
  struct Case {
    int colours, pairs;
    ColourMode expected;
  } cases[] = {
      {256, 65536, ColourMode::kSixteen}, {16, 128, ColourMode::kSixteen},
      {16, 127, ColourMode::kEight},      {16, 64, ColourMode::kEight},
      {8, 64, ColourMode::kEight},        {88, 7744, ColourMode::kSixteen},
      {8, 63, ColourMode::kNone},         {8, 8, ColourMode::kNone},
      {16, 32, ColourMode::kNone},        {-1, -1, ColourMode::kNone},
      {2, 64, ColourMode::kNone},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseColourMode(c.colours, c.pairs), c.expected) << c.colours << " " << c.pairs;
  }
}

}  // namespace
}  // namespace rod
