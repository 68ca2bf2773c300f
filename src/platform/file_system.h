// The file system as DOS offers it: names with "\" or "/" found case-insensitively, files
// opened with a DOS open-mode byte, and every operation returning a DOS error number
// (0 = success) for the caller to test at once. Handles are only valid inside one FileSystem.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace rod {

// DOS open modes: access in bits 0-2, sharing in bits 4-6.
constexpr uint8_t kOpenRead = 0;
constexpr uint8_t kOpenReadWrite = 2;
// Read/write, denying other processes reading and writing: an exclusive lock on the
// whole file for as long as the handle is open.
constexpr uint8_t kOpenReadWriteExclusive = 18;
// Read only, denying other processes writing: a shared lock on the whole file for as long
// as the handle is open. Other readers may hold it too; a writer that locks is kept out,
// and an open meets a writer's lock as the exclusive open does. Needs read permission only.
constexpr uint8_t kOpenReadShared = 32;

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Opens an existing regular file; never creates or truncates it.
  virtual int Open(const std::string& name, uint8_t open_mode, int* handle) = 0;
  // Creates the file empty for writing; an existing one is emptied.
  virtual int Create(const std::string& name, int* handle) = 0;
  virtual int Seek(int handle, uint64_t offset) = 0;
  // Reads up to `size` bytes; `*done` tells how many came, fewer only at the end of the file.
  virtual int Read(int handle, uint8_t* buffer, size_t size, size_t* done) = 0;
  // Writes all `size` bytes or fails with kDosWriteError.
  virtual int Write(int handle, const uint8_t* buffer, size_t size) = 0;
  virtual int Size(int handle, uint64_t* bytes) = 0;
  virtual int Truncate(int handle, uint64_t length) = 0;
  virtual int Close(int handle) = 0;
  virtual int Delete(const std::string& name) = 0;
  // A directory search over entries of every kind; "*" and "?" in the last component
  // match any run of characters and any one character. Failures count as not found.
  virtual bool Exists(const std::string& pattern) = 0;
  // The full path of the running program's file.
  virtual int ExecutablePath(std::string* path) = 0;
  // Makes `directory`, a path of this system taken as it is typed (no DOS name rules), the
  // current directory; names are looked up afresh after it.
  virtual int ChangeDirectory(const std::string& directory) = 0;
  // The path a name leads to, for telling the user where it was looked for: each part of it
  // that exists spelt as on disk, the rest as given; empty for a name that can reach no file
  // on this system (a DOS drive letter on Linux).
  virtual std::string PathOnDisk(const std::string& name) = 0;
};

// Owns a handle: closes it unchecked when an error ends the work before Close().
class OpenFile {
 public:
  explicit OpenFile(FileSystem& files) : files_(files) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (open_) files_.Close(handle_);
  }

  int Open(const std::string& name, uint8_t open_mode) {
    const int result = files_.Open(name, open_mode, &handle_);
    open_ = result == 0;
    return result;
  }
  int Create(const std::string& name) {
    const int result = files_.Create(name, &handle_);
    open_ = result == 0;
    return result;
  }
  // Nothing to close, nothing done: a failed open leaves no handle behind.
  int Close() {
    if (!open_) return 0;
    open_ = false;
    return files_.Close(handle_);
  }
  int handle() const { return handle_; }

 private:
  FileSystem& files_;
  int handle_ = -1;
  bool open_ = false;
};

}  // namespace rod
