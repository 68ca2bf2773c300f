// The file system of the running machine, with DOS semantics on Linux. A write that fails
// part-way puts back the bytes it overwrote; one beyond the file-size limit fails only where
// SIGXFSZ is ignored (the program's signal set-up does that).
// Names are found through ResolvedPaths, so that a name used again costs no directory scan
// while nothing on its way has changed.
#pragma once

#include "platform/file_system.h"
#include "platform/resolved_paths.h"

namespace rod {

class PosixFileSystem : public FileSystem {
 public:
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

 private:
  ResolvedPaths paths_;
};

}  // namespace rod
