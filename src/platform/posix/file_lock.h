// The exclusive lock that stands for DOS's deny-read-write sharing: a POSIX open-file-
// description lock on the whole file, held until the descriptor is closed.
// A lock found taken is tried again a few times, with `pause` between two tries.
#pragma once

#include <functional>

namespace rod {

// A millisecond's sleep: the pause between two tries unless a test acts there instead.
void PauseBeforeLockRetry();

// 0, or -1 with errno set (EAGAIN or EACCES while another holds a lock on the file).
int LockWholeFile(int fd, const std::function<void()>& pause = PauseBeforeLockRetry);

}  // namespace rod
