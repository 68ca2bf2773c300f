/*
 * Converts names and texts between UTF-8 and UTF-16. Each direction asks the system for the
 * converted length with a first call, then fills a string of that size with a second.
 */
#include "platform/windows/windows_text.h"

#include <windows.h>

#include "platform/cp437.h"

namespace rod {

std::wstring Widen(std::string_view text) {
  if (text.empty()) return L"";
  const int length = static_cast<int>(text.size());
  // MB_ERR_INVALID_CHARS makes the count 0 when any byte is malformed, so the whole text goes down
  // the CP437 path below, not just its bad bytes.
  const int wide =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0);
  if (wide > 0) {
    std::wstring result(static_cast<size_t>(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, result.data(), wide);
    return result;
  }
  std::wstring result;
  // Each byte becomes exactly one UTF-16 unit.
  for (const char byte : text) {
    result += static_cast<wchar_t>(Cp437ToUnicode(static_cast<uint8_t>(byte)));
  }
  return result;
}

std::string Narrow(std::wstring_view text) {
  if (text.empty()) return "";
  const int length = static_cast<int>(text.size());
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  // A failed count gives an empty string instead of a negative size.
  std::string result(static_cast<size_t>(bytes > 0 ? bytes : 0), '\0');
  if (bytes > 0) {
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, result.data(), bytes, nullptr, nullptr);
  }
  return result;
}

}  // namespace rod
