#include "platform/posix/remembered_paths.h"

#include <optional>
#include <utility>

#include "platform/posix/resolve_path.h"

namespace rod {

RememberedPaths::Entry* RememberedPaths::Find(const std::string& name, bool* looked_up) {
  for (auto& [known, entry] : entries_) {
    if (known == name) return &entry;
  }
  *looked_up = true;
  std::optional<std::string> path = ResolvePath(name);
  if (!path) return nullptr;
  return &entries_.emplace_back(name, Entry{std::move(*path)}).second;
}

bool RememberedPaths::LookAgain(const std::string& name, Entry& entry) {
  // Whatever stands at the path now is not the file found there before.
  entry.regular_file = false;
  std::optional<std::string> path = ResolvePath(name);
  if (!path || *path == entry.path) return false;
  entry.path = std::move(*path);
  return true;
}

}  // namespace rod
