// DOS names on a Linux file system: each component is found case-insensitively when no
// entry has its exact case.
#pragma once

#include <optional>
#include <string>

namespace rod {

// The Linux path that a DOS-style name reaches. Among several entries that differ from a
// component only in case, the first in byte order wins; a component that matches nothing
// is kept as given, so a file can be created under it. A name with a drive prefix such as
// "C:", or one holding a NUL byte, reaches nothing here: nullopt.
std::optional<std::string> ResolvePath(const std::string& name);

}  // namespace rod
