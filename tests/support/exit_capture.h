// Catching the end of the program in tests: the ProgramExit an action ends with, in this
// process or in a forked child (for limits and signals that must not touch the test run),
// a forked child that holds a file's exclusive lock while it lives, and one that writes
// into a file under that lock, as the module does between two keys of the operator.
// On Windows only the capture in this process and the held file are there.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#ifdef _WIN32
namespace rod {
// The holder's share mode: no sharing, or sharing with readers only.
enum class LockKind { kShared, kExclusive };
}  // namespace rod
#else
#include "platform/posix/file_lock.h"
#endif

namespace rod::testing {

struct CapturedExit {
  int code = -1;  // -1: the action returned without ending the program
  std::string report;
};

CapturedExit CaptureExit(const std::function<void()>& action);
#ifndef _WIN32
CapturedExit CaptureExitInChild(const std::function<void()>& action);
// As CaptureExitInChild, in a child that has no right to write a file it does not own: as
// root it first becomes the user nobody, so that permission bits hold for it. `action` must
// only use what nobody may read.
CapturedExit CaptureExitAsReader(const std::function<void()>& action);
#endif

// Another process holding a lock on a file: the exclusive one, as a running module would, or
// a shared one, as another reader.
class ChildHoldingLock {
 public:
  explicit ChildHoldingLock(const std::string& path, LockKind kind = LockKind::kExclusive);
  ~ChildHoldingLock();
  ChildHoldingLock(const ChildHoldingLock&) = delete;
  ChildHoldingLock& operator=(const ChildHoldingLock&) = delete;

 private:
#ifdef _WIN32
  void* handle_ = nullptr;
#else
  int child_ = -1;
  int release_fd_ = -1;
#endif
};

#ifndef _WIN32
// Another process that waits for the file's exclusive lock, writes `bytes` at `offset` and
// ends.
void WriteInAnotherProcess(const std::string& path, uint64_t offset, const std::string& bytes);
#endif

}  // namespace rod::testing
