// Where each DOS-style name leads, found once per name and then used as it is, so that a
// name used on every record (the database, through its upper-cased directory, or a plain
// GLIMPLAY.DAT in the current directory) costs no directory scan. A remembered path is
// looked up afresh only when an operation on it finds an entry on the way missing: a
// rename, a deletion or a directory moved away is followed at the next operation, on any
// file system, while an entry created later that matches the name better (in its exact
// case) is noticed only by the next run. Relative names stay relative: the current
// directory does not change during a run.
#pragma once

#include <cerrno>
#include <deque>
#include <string>

namespace rod {

class RememberedPaths {
 public:
  struct Entry {
    std::string path;
    // An open found a regular file there since the name was last looked up.
    bool regular_file = false;
  };

  // Makes `call(path)`, a system call giving -1 with errno on failure, on the path of
  // `name`, found with ResolvePath at the name's first use. When it fails on a remembered
  // path because an entry on the way is missing (ENOENT, ENOTDIR), the name is looked up
  // afresh and, when it now leads elsewhere, the call is made once more. `*entry` is the
  // name's entry, which lives as long as this object; it is nullptr, and the result -1,
  // when the name reaches no path (a drive prefix, a NUL byte).
  template <typename Call>
  int OnPath(const std::string& name, Entry** entry, Call call) {
    bool looked_up = false;
    *entry = Find(name, &looked_up);
    if (*entry == nullptr) return -1;
    const int result = call((*entry)->path.c_str());
    if (result >= 0 || looked_up || (errno != ENOENT && errno != ENOTDIR)) return result;
    const int error = errno;
    if (LookAgain(name, **entry)) return call((*entry)->path.c_str());
    errno = error;
    return result;
  }

 private:
  // `*looked_up` tells whether the name was looked up just now, at its first use.
  Entry* Find(const std::string& name, bool* looked_up);
  // True when the name now leads to another path.
  bool LookAgain(const std::string& name, Entry& entry);

  // A run uses a handful of names, so a look through them all is quicker than hashing one.
  std::deque<std::pair<std::string, Entry>> entries_;
};

}  // namespace rod
