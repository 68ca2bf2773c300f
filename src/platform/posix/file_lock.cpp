#include "platform/posix/file_lock.h"

#include <fcntl.h>
#include <time.h>

#include <cerrno>

namespace rod {
namespace {

// A lock is released when the last reference to its open file goes, and a process that looks
// at our descriptors (lsof, a monitor reading /proc/PID/fd) holds one for a moment: our own
// lock from the handle closed just before can then outlive the close by microseconds. A
// conflict is therefore tried again for a few milliseconds before it counts as another
// program's lock; one held for longer is still refused.
constexpr int kTries = 20;
constexpr long kPauseNs = 1000000;

}  // namespace

void PauseBeforeLockRetry() {
  const timespec pause{0, kPauseNs};
  nanosleep(&pause, nullptr);
}

int LockWholeFile(int fd, LockKind kind, const std::function<void()>& pause) {
  struct flock lock = {};
  lock.l_type = kind == LockKind::kExclusive ? F_WRLCK : F_RDLCK;
  lock.l_whence = SEEK_SET;
  for (int attempt = 1;; ++attempt) {
    if (fcntl(fd, F_OFD_SETLK, &lock) == 0) return 0;
    if ((errno != EAGAIN && errno != EACCES) || attempt == kTries) return -1;
    pause();
  }
}

}  // namespace rod
