// The rules of DOS names that hold on every system: "\" and "/" both separate directories,
// and wildcards ignore case.
#pragma once

#include <string>
#include <string_view>

namespace rod {

inline bool IsSeparator(char ch) { return ch == '/' || ch == '\\'; }

// Splits a name at its last separator: directory part with the separator, then the rest.
// Both are views into the name, which must outlive them.
struct SplitName {
  std::string_view directory;
  std::string_view last;
};
SplitName SplitAtLastSeparator(std::string_view name);

// DOS wildcard match, ignoring the case of a-z: "*" any run, "?" any one character.
bool WildcardMatch(std::string_view pattern, std::string_view name);
bool HasWildcard(std::string_view component);

}  // namespace rod
