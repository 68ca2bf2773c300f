#include "platform/cp437.h"

#include <array>

namespace rod {
namespace {

// Byte 0 shows as a blank and byte 255 as a no-break space, as on the PC screen.
constexpr char32_t kGlyphs[] =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
// 257 because a U"" string literal array also holds its terminating null. Only indexes 0 to 255
// are ever read.
static_assert(sizeof kGlyphs / sizeof kGlyphs[0] == 257);

constexpr std::string_view kStandIns =
    " @@****o0o0Mf!!*><|!Ps-|^v><L-^v"
    " !\"#$%&'()*+,-./0123456789:;<=>?"
    "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    "`abcdefghijklmnopqrstuvwxyz{|}~^"
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"
    "aiounNao?--%%!<>################"
    "################################"
    "abGpSsmtFTOd8fen=+><||/=o..Vn2# ";
static_assert(kStandIns.size() == 256);

// Arms of the frame glyphs 0xB3-0xDA, in byte order.
constexpr uint8_t U = arms::kUp, D = arms::kDown, L = arms::kLeft, R = arms::kRight;
// 0xDA - 0xB3 + 1 gives 40 entries, one for each byte from 0xB3 to 0xDA.
constexpr std::array<uint8_t, 0xDA - 0xB3 + 1> kFrameArms = {
    U | D,     U | D | L,     U | D | L,     U | D | L, D | L,         D | L,     U | D | L,
    U | D,     D | L,         U | L,         U | L,     U | L,         D | L,     U | R,
    U | L | R, D | L | R,     U | D | R,     L | R,     U | D | L | R, U | D | R, U | D | R,
    U | R,     D | R,         U | L | R,     D | L | R, U | D | R,     L | R,     U | D | L | R,
    U | L | R, U | L | R,     D | L | R,     D | L | R, U | R,         U | R,     D | R,
    D | R,     U | D | L | R, U | D | L | R, U | L,     D | R};

}  // namespace

char32_t Cp437ToUnicode(uint8_t byte) { return kGlyphs[byte]; }

std::optional<uint8_t> UnicodeToCp437(char32_t code) {
  // Codes 32 to 126 map to themselves. Only bytes 128 to 255 are searched, so bytes 0 to 31 and
  // 127 are never returned, and a code point with no glyph gives nothing.
  if (code >= 32 && code < 127) return static_cast<uint8_t>(code);
  // A linear search: a code point found at more than one byte maps to the lowest of them.
  for (int byte = 128; byte < 256; ++byte) {
    if (kGlyphs[byte] == code) return static_cast<uint8_t>(byte);
  }
  return std::nullopt;
}

char Cp437AsciiStandIn(uint8_t byte) {
  const uint8_t arms = FrameArms(byte);
  // Frame glyphs ignore kStandIns. Only bare horizontal or bare vertical arms get '-' or '|'; any
  // other combination of arms gets '+'.
  if (arms == (arms::kLeft | arms::kRight)) return '-';
  if (arms == (arms::kUp | arms::kDown)) return '|';
  if (arms != 0) return '+';
  return kStandIns[byte];
}

uint8_t FrameArms(uint8_t byte) {
  // Bytes outside 0xB3 to 0xDA have no arms and so fall through to the table.
  return byte >= 0xB3 && byte <= 0xDA ? kFrameArms[byte - 0xB3] : 0;
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    // Two bytes for code points up to 0x7FF. For example, U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80
    // | 0x29 = 0xA9.
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    // Three bytes up to U+FFFF: the top 4 bits, then two groups of 6 bits, each group marked with
    // 0x80.
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    // Four bytes above U+FFFF: 3 bits, then three groups of 6 bits.
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::string Cp437ToUtf8(std::string_view bytes) {
  std::string out;
  for (char c : bytes) AppendUtf8(out, Cp437ToUnicode(static_cast<uint8_t>(c)));
  return out;
}

std::string TerminalText(std::string_view bytes, bool utf8) {
  if (utf8) return Cp437ToUtf8(bytes);
  std::string out;
  for (char c : bytes) out += Cp437AsciiStandIn(static_cast<uint8_t>(c));
  return out;
}

}  // namespace rod
