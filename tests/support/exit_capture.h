// Catching the end of the program in tests: the ProgramExit an action ends with, in this
// process or in a forked child (for limits and signals that must not touch the test run),
// a forked child that holds a file's exclusive lock while it lives, and one that writes
// into a file under that lock, as the module does between two keys of the operator.
// On Windows only the capture in this process and the held file are there.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace rod::testing {

struct CapturedExit {
  int code = -1;  // -1: the action returned without ending the program
  std::string report;
};

CapturedExit CaptureExit(const std::function<void()>& action);
#ifndef _WIN32
CapturedExit CaptureExitInChild(const std::function<void()>& action);
#endif

// Another process holding the exclusive lock on a file, as a running module would.
class ChildHoldingLock {
 public:
  explicit ChildHoldingLock(const std::string& path);
  ~ChildHoldingLock();
  ChildHoldingLock(const ChildHoldingLock&) = delete;
  ChildHoldingLock& operator=(const ChildHoldingLock&) = delete;

 private:
#ifdef _WIN32
  void* handle_ = nullptr;  // opened with no sharing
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
