// A file system for failure tests: it passes every call to a real one, except the Nth call
// of one kind, which fails with a chosen DOS error. It counts the calls of every kind.
#pragma once

#include <array>
#include <optional>

#include "platform/file_system.h"

namespace rod::testing {

enum class FileCall {
  kOpen,
  kCreate,
  kSeek,
  kRead,
  kWrite,
  kSize,
  kTruncate,
  kClose,
  kDelete,
  kExists,
  kExecutablePath,
  kChangeDirectory,
  kCount
};

class FaultyFileSystem : public FileSystem {
 public:
  explicit FaultyFileSystem(FileSystem& real) : real_(real) {}

  // The `nth` call (from 1) of `kind` fails with `dos_error`. A failed close still closes.
  void FailCall(FileCall kind, int nth, int dos_error);
  int Calls(FileCall kind) const { return calls_[static_cast<size_t>(kind)]; }
  // Replaces the running program's path.
  std::optional<std::string> executable_path;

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
  // Counts the call; the error it must fail with, or 0.
  int Injected(FileCall kind);

  FileSystem& real_;
  std::array<int, static_cast<size_t>(FileCall::kCount)> calls_{};
  FileCall fail_kind_ = FileCall::kCount;
  int fail_nth_ = 0;
  int fail_error_ = 0;
};

}  // namespace rod::testing
