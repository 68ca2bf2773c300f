// The file system of the running machine, with DOS semantics on Linux. A write that fails
// part-way puts back the bytes it overwrote; one beyond the file-size limit fails only where
// SIGXFSZ is ignored (the program's signal set-up does that).
// Names are found through RememberedPaths, so that a name used again goes straight to its
// file. Only regular files are used: the first open of a name (and the first after it was
// looked up afresh) checks what it opened, and writes and sizes check on every call, so that
// nothing put in the file's place later can take a record. Each handle's position is kept
// here: a seek costs no system call, and a transfer is one positioned call.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/posix/file_lock.h"
#include "platform/file_system.h"
#include "platform/posix/remembered_paths.h"

namespace rod {

class PosixFileSystem : public FileSystem {
 public:
  // `lock_pause` comes between two tries at a lock found taken.
  explicit PosixFileSystem(std::function<void()> lock_pause = PauseBeforeLockRetry)
      : lock_pause_(std::move(lock_pause)) {}

  int Open(const std::string& name, uint8_t open_mode, int* handle) override;
  int Create(const std::string& name, int* handle) override;
  int Seek(int handle, uint64_t offset) override;
  int Read(int handle, uint8_t* buffer, size_t size, size_t* done) override;
  int Write(int handle, const uint8_t* buffer, size_t size) override;
  int Size(int handle, uint64_t* bytes) override;
  int Truncate(int handle, uint64_t length) override;
  int Close(int handle) override;
  int Delete(const std::string& name) override;
  bool Exists(const std::string& pattern) override;
  int ExecutablePath(std::string* path) override;
  int ChangeDirectory(const std::string& directory) override;
  std::string PathOnDisk(const std::string& name) override;

 private:
  // Starts the position of a new handle at 0.
  int Opened(int fd);
  // The position of an open handle; nullptr for any other number.
  uint64_t* Position(int handle);

  std::function<void()> lock_pause_;
  RememberedPaths paths_;
  // Indexed by descriptor; kNotOpen where no handle of this file system is open.
  static constexpr uint64_t kNotOpen = UINT64_MAX;
  std::vector<uint64_t> positions_;
};

}  // namespace rod
