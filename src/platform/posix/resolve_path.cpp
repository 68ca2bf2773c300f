#include "platform/posix/resolve_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <memory>

#include "platform/ascii_case.h"
#include "platform/dos_path.h"

namespace rod {
namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (UpperCaseChar(a[i]) != UpperCaseChar(b[i])) return false;
  }
  return true;
}

bool EntryExists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

// The entry of `directory` that `component` names: its exact case when present, else the
// first case-insensitive match in byte order, else the component itself.
std::string FindComponent(const std::string& directory, const std::string& component) {
  if (component == "." || component == ".." || EntryExists(directory + component)) {
    return component;
  }
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(directory.empty() ? "." : directory.c_str()),
                                          closedir);
  if (!dir) return component;
  std::string best;
  while (const dirent* entry = readdir(dir.get())) {
    const std::string entry_name = entry->d_name;
    if (SameIgnoringCase(entry_name, component) && (best.empty() || entry_name < best)) {
      best = entry_name;
    }
  }
  return best.empty() ? component : best;
}

}  // namespace

std::optional<std::string> ResolvePath(const std::string& name) {
  if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':') {
    return std::nullopt;
  }
  // The system would read such a name only up to its NUL and reach another file.
  if (name.find('\0') != std::string::npos) return std::nullopt;
  std::string path = (!name.empty() && IsSeparator(name[0])) ? "/" : "";
  size_t start = 0;
  while (start < name.size()) {
    size_t end = start;
    while (end < name.size() && !IsSeparator(name[end])) ++end;
    if (end > start) {
      path += FindComponent(path, name.substr(start, end - start));
      if (end < name.size()) path += '/';
    }
    start = end + 1;
  }
  return path;
}

}  // namespace rod
