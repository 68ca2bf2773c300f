// Letter case as DOS programs know it: only a-z have an upper case. Every other byte stays as
// it is, the accented letters of CP437 too, so a name compares the same on any locale.
#pragma once

#include <string>

namespace rod {

inline char UpperCaseChar(char ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

inline std::string UpperCase(std::string text) {
  for (char& ch : text) ch = UpperCaseChar(ch);
  return text;
}

}  // namespace rod
