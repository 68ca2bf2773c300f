/*
 * Catches how the program ends, either in this process or in a forked child whose code and report
 * come back over a pipe and the exit status. Child processes also hold a file's lock until
 * released, or write under that lock. On Windows, a handle that denies sharing stands in for the
 * lock holder. Every forked child ends with _exit, so the test process's exit handlers never run
 * twice.
 */
#include "support/exit_capture.h"

#include <stdexcept>

#include "platform/program_exit.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/windows/windows_text.h"
#else
#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/posix/file_lock.h"
#endif

namespace rod::testing {

// An action that returns without throwing ProgramExit gives the default result, code -1 and an
// empty report.
CapturedExit CaptureExit(const std::function<void()>& action) {
  try {
    action();
  } catch (const ProgramExit& exit) {
    return {exit.code, exit.report};
  }
  return {};
}

#ifdef _WIN32

// Share modes belong to each open, not to a process: a handle of the test's own that denies
// sharing refuses the program's opens exactly as another program's would.
ChildHoldingLock::ChildHoldingLock(const std::string& path, LockKind kind) {
  // Exclusive asks for read and write access and shares nothing. Shared asks for read access and
  // lets other readers in.
  const bool exclusive = kind == LockKind::kExclusive;
  handle_ = CreateFileW(
      Widen(path).c_str(), exclusive ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ,
      exclusive ? 0 : FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle_ == INVALID_HANDLE_VALUE) throw std::runtime_error("could not hold " + path);
}

ChildHoldingLock::~ChildHoldingLock() { CloseHandle(handle_); }

#else

namespace {

// The exclusive lock on the whole file, as the editor takes it, waiting for it to be free.
bool WaitForWholeFileLock(int fd) {
  // A zeroed flock has start 0 and length 0, which covers the whole file. F_OFD_SETLKW blocks
  // until the lock is free.
  struct flock lock = {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  return fcntl(fd, F_OFD_SETLKW, &lock) == 0;
}

}  // namespace

CapturedExit CaptureExitInChild(const std::function<void()>& action) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    close(fds[0]);
    const CapturedExit result = CaptureExit(action);
    const ssize_t ignored = write(fds[1], result.report.data(), result.report.size());
    (void)ignored;
    // An exit status holds only 0 to 255, so code -1 travels as 254 and the parent maps it back.
    _exit(result.code < 0 ? 254 : result.code);
  }
  // The parent closes its write end first. Otherwise read would never see end of file once the
  // child is gone.
  close(fds[1]);
  CapturedExit result;
  char buffer[256];
  ssize_t got;
  while ((got = read(fds[0], buffer, sizeof buffer)) > 0) result.report.append(buffer, got);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // A child killed by a signal reports 128 plus the signal number.
  result.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  if (result.code == 254) result.code = -1;
  return result;
}

CapturedExit CaptureExitAsReader(const std::function<void()>& action) {
  return CaptureExitInChild([&] {
    constexpr uid_t kNobody = 65534;
    // As root, supplementary groups are dropped first, then the group, then the user, because
    // after setuid the process could no longer change its group. Failure ends the child with 253.
    if (geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
      _exit(253);
    action();
  });
}

ChildHoldingLock::ChildHoldingLock(const std::string& path, LockKind kind) {
  // ready carries one byte, y or n, from child to parent once the lock is tried. release is never
  // written, and the child waits on it until the parent closes its end.
  int ready[2], release[2];
  if (pipe(ready) != 0 || pipe(release) != 0) throw std::runtime_error("pipe failed");
  child_ = fork();
  if (child_ < 0) throw std::runtime_error("fork failed");
  if (child_ == 0) {
    close(ready[0]);
    close(release[1]);
    const int fd = open(path.c_str(), kind == LockKind::kExclusive ? O_RDWR : O_RDONLY);
    const char ok = (fd >= 0 && LockWholeFile(fd, kind) == 0) ? 'y' : 'n';
    const ssize_t ignored = write(ready[1], &ok, 1);
    (void)ignored;
    char byte;
    // read returns 0 only when the parent closes release_fd_, and the child then exits, which
    // frees the lock.
    while (read(release[0], &byte, 1) > 0) {
    }
    _exit(0);
  }
  close(ready[1]);
  close(release[0]);
  release_fd_ = release[1];
  char ok = 'n';
  const ssize_t got = read(ready[0], &ok, 1);
  close(ready[0]);
  // On failure the release end is closed so the child can end, and it is reaped before the throw.
  if (got != 1 || ok != 'y') {
    close(release_fd_);
    waitpid(child_, nullptr, 0);
    throw std::runtime_error("the child could not lock " + path);
  }
}

ChildHoldingLock::~ChildHoldingLock() {
  close(release_fd_);
  int status = 0;
  // Waiting for the child means the lock is gone once the destructor returns.
  waitpid(child_, &status, 0);
}

void WriteInAnotherProcess(const std::string& path, uint64_t offset, const std::string& bytes) {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    const int fd = open(path.c_str(), O_RDWR);
    // The child waits for the whole-file lock, so it writes only after any holder lets go. It
    // exits 0 only when every byte was written and close succeeded.
    const bool written = fd >= 0 && WaitForWholeFileLock(fd) &&
                         pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset)) ==
                             static_cast<ssize_t>(bytes.size());
    _exit(written && close(fd) == 0 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("the other process could not write " + path);
}

#endif

}  // namespace rod::testing
