// DOS names on a Linux file system: "\" and "/" both separate directories, and each
// component is found case-insensitively when no entry has its exact case.
#pragma once

#include <optional>
#include <string>

namespace rod {

// The Linux path that a DOS-style name reaches. Among several entries that differ from a
// component only in case, the first in byte order wins; a component that matches nothing
// is kept as given, so a file can be created under it. A name with a drive prefix such as
// "C:" reaches nothing here: nullopt.
std::optional<std::string> ResolvePath(const std::string& name);

// Splits a name at its last separator: directory part with the separator, then the rest.
struct SplitName {
  std::string directory;
  std::string last;
};
SplitName SplitAtLastSeparator(const std::string& name);

// DOS wildcard match, ignoring the case of a-z: "*" any run, "?" any one character.
bool WildcardMatch(const std::string& pattern, const std::string& name);
bool HasWildcard(const std::string& component);

}  // namespace rod
