/*
 * Checks the CP437 conversions. Cp437ToUnicode gives each byte a glyph and UnicodeToCp437 maps a
 * typed character back. Cp437AsciiStandIn and FrameArms give fallbacks for terminals without those
 * glyphs, and TerminalText turns any byte string into text that a terminal only displays, in UTF-8
 * or in plain ASCII.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace rod {
namespace {

TEST(Cp437, GlyphsOfChosenBytes) {
  const std::pair<uint8_t, char32_t> cases[] = {
      {0x00, U' '}, {0x01, U'☺'}, {0x07, U'•'}, {0x0A, U'◙'}, {0x0D, U'♪'}, {0x1B, U'←'},
      {0x1F, U'▼'}, {0x41, U'A'}, {0x7F, U'⌂'}, {0x80, U'Ç'}, {0x9B, U'¢'}, {0xB3, U'│'},
      {0xC9, U'╔'}, {0xCD, U'═'}, {0xDB, U'█'}, {0xE1, U'ß'}, {0xFE, U'■'}, {0xFF, U'\u00A0'},
  };
  for (auto [byte, glyph] : cases) EXPECT_EQ(Cp437ToUnicode(byte), glyph) << int(byte);
}

TEST(Cp437, EveryGlyphIsPrintableAndDistinct) {
  std::set<char32_t> seen;
  // Byte 0 is left out because it shows as a blank, the same glyph 0x20 has, which would fail the
  // distinctness check. Every other glyph must avoid the C0 controls, DEL and the C1 range 0x80 to
  // 0x9F.
  for (int byte = 1; byte < 256; ++byte) {
    const char32_t glyph = Cp437ToUnicode(static_cast<uint8_t>(byte));
    EXPECT_TRUE(glyph >= 0x20 && glyph != 0x7F && !(glyph >= 0x80 && glyph < 0xA0)) << byte;
    EXPECT_TRUE(seen.insert(glyph).second) << byte;
    const char stand_in = Cp437AsciiStandIn(static_cast<uint8_t>(byte));
    EXPECT_TRUE(stand_in >= 0x20 && stand_in < 0x7F) << byte;
  }
}

TEST(Cp437, TypedCharactersComeBackOnlyAsPrintableBytes) {
  // Bytes 1 to 31 and 127 show as symbols that give no byte when they come back, so typing such a
  // glyph never produces a control byte.
  for (int byte = 0; byte < 256; ++byte) {
    const auto back = UnicodeToCp437(Cp437ToUnicode(static_cast<uint8_t>(byte)));
    if (byte == 0) continue;  // shows as a blank, which types as a blank
    if (byte >= 32 && byte != 127) {
      EXPECT_EQ(back, byte);
    } else {
      EXPECT_FALSE(back) << byte;
    }
  }
  EXPECT_FALSE(UnicodeToCp437(U'€'));
}

TEST(Cp437, FramesFallBackToLines) {
  const std::pair<uint8_t, char> cases[] = {
      {0xC9, '+'}, {0xCD, '-'}, {0xBA, '|'}, {0xC4, '-'}, {0xB3, '|'}, {0xC5, '+'},
      {0x82, 'e'}, {0x1B, '<'}, {0x07, 'o'}, {0x41, 'A'}, {0xDB, '#'},
  };
  for (auto [byte, stand_in] : cases) EXPECT_EQ(Cp437AsciiStandIn(byte), stand_in) << int(byte);
  // Arms are the directions a frame glyph's lines leave its cell: ╔ goes down and right, ╤ down,
  // left and right, and the solid block has none.
  EXPECT_EQ(FrameArms(0xC9), arms::kDown | arms::kRight);
  EXPECT_EQ(FrameArms(0xBC), arms::kUp | arms::kLeft);
  EXPECT_EQ(FrameArms(0xD1), arms::kDown | arms::kLeft | arms::kRight);
  EXPECT_EQ(FrameArms(0xDB), 0);
}

TEST(Cp437, Utf8OfBytes) {
  EXPECT_EQ(Cp437ToUtf8("\xC9\xCD\x01"
                        "A"),
            "╔═☺A");
}

// Decodes UTF-8 that TerminalText made; every code point must be one a terminal only shows.
bool OnlyPrintable(const std::string& utf8) {
  for (size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<uint8_t>(utf8[at]);
    // The lead byte alone sets the length, and the mask 0x7F >> length keeps its payload bits. For
    // ╔ (E2 95 94) the length is 3 and 0xE2 & 0x0F = 2, then 2 << 6 | 0x15 = 0x95, then 0x95 << 6
    // | 0x14 = 0x2554.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) code = code << 6 | (static_cast<uint8_t>(utf8[at + i]) & 0x3F);
    if (code < 0x20 || (code >= 0x7F && code < 0xA0)) return false;
    at += static_cast<size_t>(length);
  }
  return true;
}

TEST(TerminalText, NoByteReachesTheTerminalAsAControl) {
  std::string every;
  for (int byte = 0; byte < 256; ++byte) every += static_cast<char>(byte);
  EXPECT_TRUE(OnlyPrintable(TerminalText(every, true)));
  const std::string ascii = TerminalText(every, false);
  // ASCII output has exactly one character for each input byte.
  ASSERT_EQ(ascii.size(), 256u);
  for (char c : ascii) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << int(c);

  // ESC, BEL and 0x9B in the report become ←, • and ¢ in UTF-8, and <, o and c in ASCII, so none
  // of them reaches the terminal as a control.
  const std::string report =
      "Runtime error 100 at ReadCurrentRecord (/A/\x1B]2;T\x07\x9B"
      "2J/B).";
  EXPECT_EQ(TerminalText(report, true), "Runtime error 100 at ReadCurrentRecord (/A/←]2;T•¢2J/B).");
  EXPECT_EQ(TerminalText(report, false),
            "Runtime error 100 at ReadCurrentRecord (/A/<]2;Toc2J/B).");
}

}  // namespace
}  // namespace rod
