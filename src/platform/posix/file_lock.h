// The exclusive lock that stands for DOS's deny-read-write sharing: a POSIX open-file-
// description lock on the whole file, held until the descriptor is closed.
#pragma once

namespace rod {

// 0, or -1 with errno set (EAGAIN or EACCES while another holds a lock on the file).
int LockWholeFile(int fd);

}  // namespace rod
