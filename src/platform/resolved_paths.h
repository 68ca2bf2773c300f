// Remembers where absolute DOS-style names lead, so that a name used on every record (the
// database, through its upper-cased directory) is not found again by directory scans each
// time. A remembered path is used only while inotify reports no entry added, removed or
// renamed, under a name that matters, in any directory it passes through; otherwise the
// name is looked up afresh, so the result is always what ResolvePath gives now.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <unordered_map>

namespace rod {

class ResolvedPaths {
 public:
  ResolvedPaths();
  ~ResolvedPaths();
  ResolvedPaths(const ResolvedPaths&) = delete;
  ResolvedPaths& operator=(const ResolvedPaths&) = delete;

  // The same as ResolvePath(name), nullptr for its nullopt; the text lasts until the next
  // call. `*regular_file` tells whether the entry was found to be
  // a regular file itself (not a link) since the name was last looked up afresh: no entry
  // can take its place unseen, so the check need not be made again.
  const std::string* Resolve(const std::string& name, bool* regular_file = nullptr);
  // Pre: Resolve(name) has just been called, and lstat found a regular file there.
  void MarkRegularFile(const std::string& name);

 private:
  // Reads the pending events; false when one of them may change a remembered path.
  bool StillValid();
  void Forget();
  bool WatchDirectoriesOf(const std::string& path);
  void Remember(const std::string& name, const std::string& path);

  // Holds an answer that is not remembered.
  const std::string* Answer(std::optional<std::string> path);

  int notify_fd_ = -1;
  std::string answer_;
  struct Known {
    std::string path;
    bool regular_file = false;
  };
  std::unordered_map<std::string, Known> known_;
  // The components of the remembered names, upper-cased: only entries named so can change them.
  std::set<std::string> components_;
};

}  // namespace rod
