/*
 * Caches how absolute names resolve, and drops the whole cache when any directory on their way may
 * have changed. Each cached path's directories get an inotify watch, and StillValid reads the
 * queued events before every cached lookup; a suspicious event clears everything through Forget.
 * Relative names, and every lookup while no inotify descriptor exists, resolve afresh each time.
 * An uncached answer lives in answer_ and stays valid only until the next such answer.
 */
#include "platform/resolved_paths.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/dos_path.h"

namespace rod {
namespace {

// Name events are judged by the name they carry; every other event, such as a watched directory
// deleted or moved away, invalidates the cache.
constexpr uint32_t kNameEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
constexpr uint32_t kWatchMask = kNameEvents | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
// Enough to keep every name one run uses; reaching it starts over rather than growing.
constexpr size_t kMostNames = 64;

bool IsSeparator(char ch) { return ch == '/' || ch == '\\'; }

// Only ASCII letters are upper-cased, so "data.dat" and "DATA.DAT" fold to the same component.
std::string Folded(const char* text, size_t length) {
  std::string folded(text, length);
  for (char& ch : folded) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
  }
  return folded;
}

}  // namespace

ResolvedPaths::ResolvedPaths() : notify_fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

ResolvedPaths::~ResolvedPaths() {
  if (notify_fd_ >= 0) close(notify_fd_);
}

const std::string* ResolvedPaths::Answer(std::optional<std::string> path) {
  if (!path) return nullptr;
  answer_ = std::move(*path);
  return &answer_;
}

const std::string* ResolvedPaths::Resolve(const std::string& name, bool* regular_file) {
  if (regular_file != nullptr) *regular_file = false;
  // A relative name depends on the current directory, which may change between two calls.
  if (notify_fd_ < 0 || name.empty() || !IsSeparator(name[0])) return Answer(ResolvePath(name));
  if (!StillValid()) Forget();
  if (const auto found = known_.find(name); found != known_.end()) {
    if (regular_file != nullptr) *regular_file = found->second.regular_file;
    return &found->second.path;
  }
  if (known_.size() >= kMostNames) Forget();
  // Forget may have failed to get a new descriptor.
  if (notify_fd_ < 0) return Answer(ResolvePath(name));
  const std::optional<std::string> before = ResolvePath(name);
  // When a watch cannot be added, the answer is still given but not cached.
  if (!before || !WatchDirectoriesOf(*before)) return Answer(before);
  // Looked up again under the watches: a change in between shows as a different answer.
  const std::optional<std::string> after = ResolvePath(name);
  if (after != before) return Answer(after);
  Remember(name, *after);
  return &known_.at(name).path;
}

void ResolvedPaths::MarkRegularFile(const std::string& name) {
  if (const auto found = known_.find(name); found != known_.end())
    found->second.regular_file = true;
}

bool ResolvedPaths::StillValid() {
  alignas(inotify_event) char buffer[4096];
  bool valid = true;
  for (;;) {
    const ssize_t got = read(notify_fd_, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    // An empty queue ends the read; any other read error also counts as invalid.
    if (got <= 0) return valid && (got == 0 || errno == EAGAIN);
    for (ssize_t at = 0; at < got;) {
      inotify_event event;
      std::memcpy(&event, buffer + at, sizeof event);
      const char* event_name = buffer + at + sizeof event;
      if ((event.mask & kNameEvents) == 0 || event.len == 0 ||
          components_.count(Folded(event_name, strnlen(event_name, event.len))) != 0) {
        valid = false;
      }
      at += static_cast<ssize_t>(sizeof event + event.len);
    }
  }
}

void ResolvedPaths::Forget() {
  known_.clear();
  components_.clear();
  // A fresh descriptor drops every watch and any event still queued on the old one.
  close(notify_fd_);
  notify_fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
}

bool ResolvedPaths::WatchDirectoriesOf(const std::string& path) {
  for (size_t slash = path.find('/'); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    // Each prefix up to a slash is watched: "/a/b/c" watches "/", "/a" and "/a/b".
    const std::string directory = slash == 0 ? "/" : path.substr(0, slash);
    if (inotify_add_watch(notify_fd_, directory.c_str(), kWatchMask) < 0) return false;
  }
  return true;
}

void ResolvedPaths::Remember(const std::string& name, const std::string& path) {
  known_.emplace(name, Known{path, false});
  // The cached name, not the resolved path, is split into components: "/dir\file.dat" gives DIR
  // and FILE.DAT, and an event naming either one drops the cache.
  size_t start = 0;
  while (start < name.size()) {
    size_t end = start;
    while (end < name.size() && !IsSeparator(name[end])) ++end;
    if (end > start) components_.insert(Folded(name.data() + start, end - start));
    start = end + 1;
  }
}

}  // namespace rod
