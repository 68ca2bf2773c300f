// The file system of the running machine, with DOS semantics on Windows: names in UTF-8 with
// drive letters, UNC names and either separator, found without regard to case as NTFS does;
// a deny-read-write open is an open with no sharing, a deny-write open one shared with
// readers only, as DOS's share modes were. Only disk
// files are used (no device, pipe or console in a file's place). Handles are small numbers
// of this object, each with its own 64-bit position: a seek costs no system call, and a
// transfer is one positioned call.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/file_system.h"

namespace rod {

class WindowsFileSystem : public FileSystem {
 public:
  WindowsFileSystem() = default;
  ~WindowsFileSystem() override;
  WindowsFileSystem(const WindowsFileSystem&) = delete;
  WindowsFileSystem& operator=(const WindowsFileSystem&) = delete;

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
  struct Slot {
    void* handle = nullptr;  // nullptr where no file is open
    uint64_t position = 0;
  };
  // Opens with CreateFileW; the DOS error, and a handle number on success.
  int OpenWith(const std::string& name, uint32_t access, uint32_t sharing, uint32_t creation,
               int* handle);
  Slot* Find(int handle);

  std::vector<Slot> slots_;
};

}  // namespace rod
