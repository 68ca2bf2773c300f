/*
 * Applies the DOS name rules shared by all systems: splitting a name at its last separator, and
 * matching wildcards while ignoring the case of letters.
 */
#include "platform/dos_path.h"

#include <algorithm>

#include "platform/ascii_case.h"

namespace rod {

SplitName SplitAtLastSeparator(std::string_view name) {
  // The reverse iterator's base() points just past the last separator. With no separator, last is
  // 0 and the whole name becomes the last part.
  const size_t last = static_cast<size_t>(
      std::find_if(name.rbegin(), name.rend(), IsSeparator).base() - name.begin());
  return {name.substr(0, last), name.substr(last)};
}

bool HasWildcard(std::string_view component) {
  return component.find_first_of("*?") != std::string_view::npos;
}

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  // Greedy match with one backtracking point, the last "*" seen.
  size_t p = 0, n = 0, star = std::string::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() &&
        (pattern[p] == '?' || UpperCaseChar(pattern[p]) == UpperCaseChar(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string::npos) {
      // On a mismatch after a "*", the "*" takes one more name character and matching retries. For
      // "*b" against "ab", the "*" first takes nothing, fails on 'a', then takes 'a' and matches
      // 'b'.
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace rod
