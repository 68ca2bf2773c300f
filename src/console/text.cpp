/*
 * Text helpers held to kMaxText characters, and number parsing. TextToInt parses the whole text;
 * if that fails, it parses again only the part before the first character that does not fit, and
 * gives 0 when that also fails.
 */
#include "console/text.h"

#include <cstdlib>

namespace rod {
namespace {

struct Parse {
  bool ok = false;
  int32_t value = 0;
  size_t fail_at = 0;  // 1-based position of the first character that does not fit
};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A whole-text number parse: it succeeds only when every character fits.
Parse ParseNumber(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const bool hex = i < text.size() && text[i] == '$';
  if (hex) ++i;

  // Decimal magnitudes go up to 2^31 (for the minus side); hex to 2^32 - 1.
  const uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
  uint64_t magnitude = 0;
  size_t digits = 0;
  for (; i < text.size(); ++i) {
    const int d = hex ? HexValue(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
    const uint64_t next = magnitude * (hex ? 16 : 10) + static_cast<uint64_t>(d);
    // For "12x" this stops at i = 2, so fail_at is 3.
    if (d < 0 || next > limit) return Parse{false, 0, i + 1};
    magnitude = next;
    ++digits;
  }
  // Without digits, as in "" or "-", fail_at is past the end, so the second parse fails as well
  // and TextToInt returns 0.
  if (digits == 0) return Parse{false, 0, text.size() + 1};

  const uint32_t bits = static_cast<uint32_t>(magnitude);
  // Negating as unsigned handles 2^31 without signed overflow.
  const uint32_t signed_bits = negative ? 0u - bits : bits;
  return Parse{true, static_cast<int32_t>(signed_bits), 0};
}

}  // namespace

std::string CutText(std::string text) {
  if (text.size() > kMaxText) text.resize(kMaxText);
  return text;
}

std::string RepeatChar(uint8_t count, char ch) { return std::string(count, ch); }

std::string IntToText(int32_t n) { return std::to_string(n); }

std::string FormatThousands(int32_t n) {
  const std::string t = IntToText(n);
  const size_t length = t.size();
  std::string result;
  for (size_t i = 1; i <= length; ++i) {
    const char c = t[i - 1];
    result += c;
    // A comma goes after a digit when a multiple of three digits follows: "-1234" gives "-1,234",
    // while "-123" adds none because the sign is not a digit.
    if ((length - i) % 3 == 0 && i != length && c >= '0' && c <= '9') result += ',';
  }
  return result;
}

int32_t TextToInt(const std::string& text) {
  const Parse whole = ParseNumber(text);
  if (whole.ok) return whole.value;
  // "99999999999" goes over the limit at its tenth digit, so the head is the first nine digits,
  // 999999999.
  const std::string head = text.substr(0, whole.fail_at - 1);
  if (head.empty()) return 0;
  const Parse again = ParseNumber(head);
  return again.ok ? again.value : 0;
}

std::string UpperCase(std::string text) {
  for (char& c : text) c = UpperCaseChar(c);
  return text;
}

}  // namespace rod
