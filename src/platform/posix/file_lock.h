// The locks that stand for DOS's sharing modes: a POSIX open-file-description lock on the
// whole file, held until the descriptor is closed. Deny-read-write is the exclusive (write)
// lock, which needs the file open for writing; deny-write is the shared (read) lock, which
// needs it open for reading. A lock found taken is tried again a few times, with `pause`
// between two tries.
#pragma once

#include <functional>

namespace rod {

enum class LockKind { kShared, kExclusive };

// A millisecond's sleep: the pause between two tries unless a test acts there instead.
void PauseBeforeLockRetry();

// 0, or -1 with errno set (EAGAIN or EACCES while another holds a conflicting lock).
int LockWholeFile(int fd, LockKind kind, const std::function<void()>& pause = PauseBeforeLockRetry);

}  // namespace rod
