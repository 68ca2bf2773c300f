// DOS names on a Linux file system: "\" and "/" both separate directories, and each
// component is found case-insensitively when no entry has its exact case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rod {

inline bool IsSeparator(char ch) { return ch == '/' || ch == '\\'; }

// The Linux path that a DOS-style name reaches. Among several entries that differ from a
// component only in case, the first in byte order wins; a component that matches nothing
// is kept as given, so a file can be created under it. A name with a drive prefix such as
// "C:", or one holding a NUL byte, reaches nothing here: nullopt.
std::optional<std::string> ResolvePath(const std::string& name);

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
