// The CP437 character set of the PC text screen: each byte's Unicode glyph (control bytes
// included, since the screen shows every byte as a glyph), a safe ASCII stand-in for
// terminals that cannot show Unicode, and the way back from a typed character.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rod {

char32_t Cp437ToUnicode(uint8_t byte);

// The byte that shows this character, for typed text: only printable bytes (32-126,
// 128-255) count, so a typed character can never turn into a control key.
std::optional<uint8_t> UnicodeToCp437(char32_t code);

// A printable ASCII character that looks like the byte's glyph.
char Cp437AsciiStandIn(uint8_t byte);

// The lines of a frame glyph, so a terminal can use its own line drawing.
namespace arms {
constexpr uint8_t kUp = 1;
constexpr uint8_t kDown = 2;
constexpr uint8_t kLeft = 4;
constexpr uint8_t kRight = 8;
}  // namespace arms
// Which arms the byte's frame glyph has; 0 for a byte that is no frame glyph.
uint8_t FrameArms(uint8_t byte);

void AppendUtf8(std::string& out, char32_t code);
std::string Cp437ToUtf8(std::string_view bytes);

// Text printed straight to a terminal, outside the screen: every byte as its glyph, in UTF-8
// or as ASCII stand-ins, so that no byte of it is a control character.
std::string TerminalText(std::string_view bytes, bool utf8);

}  // namespace rod
