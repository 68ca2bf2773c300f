// Catching the end of the program in tests: the ProgramExit an action ends with, in this
// process or in a forked child (for limits and signals that must not touch the test run),
// and a forked child that holds a file's exclusive lock while it lives.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace rod::testing {

struct ExitResult {
  int code = -1;  // -1: the action returned without ending the program
  std::string report;
};

ExitResult CaptureExit(const std::function<void()>& action);
ExitResult CaptureExitInChild(const std::function<void()>& action);

// Another process holding the exclusive lock on a file, as a running module would.
class ChildHoldingLock {
 public:
  explicit ChildHoldingLock(const std::string& path);
  ~ChildHoldingLock();
  ChildHoldingLock(const ChildHoldingLock&) = delete;
  ChildHoldingLock& operator=(const ChildHoldingLock&) = delete;

 private:
  pid_t child_ = -1;
  int release_fd_ = -1;
};

}  // namespace rod::testing
