/*
 * Implements the DOS-style file operations with Linux descriptors. Names are resolved through
 * RememberedPaths, and opens and creates keep only regular files. Open also attaches a whole-file
 * lock for the two sharing modes that deny something. Each handle's position lives in positions_,
 * indexed by the descriptor itself: Open and Create register it with Opened, Seek, Read and Write
 * find it with Position, and Close marks it kNotOpen again. Results are DOS error numbers, with
 * ENOENT split into a missing file or a missing path.
 */
#include "platform/posix/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <vector>

#include "platform/dos_errors.h"
#include "platform/dos_path.h"
#include "platform/posix/errno_errors.h"
#include "platform/posix/file_lock.h"
#include "platform/posix/resolve_path.h"

namespace rod {
namespace {

// The low three bits of a DOS open mode choose the access and bits 4 to 6 the sharing mode.
constexpr uint8_t kAccessBits = 0x07;
constexpr uint8_t kSharingBits = 0x70;
constexpr uint8_t kDenyReadWrite = 0x10;
constexpr uint8_t kDenyWrite = 0x20;

// A missing file in an existing directory is "file not found"; a missing directory on the
// way is "path not found".
int MissingEntryError(const std::string& path) {
  const std::string directory(SplitAtLastSeparator(path).directory);
  // A bare name lies in the current directory, which exists, so its absence is a missing file.
  if (directory.empty()) return kDosFileNotFound;
  struct stat info;
  if (stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return kDosFileNotFound;
  return kDosPathNotFound;
}

int OpenError(const std::string& path, int error_number) {
  return error_number == ENOENT ? MissingEntryError(path) : DosErrorFromErrno(error_number);
}

int AccessFlags(uint8_t open_mode) {
  // Access value 0 reads, 1 writes, and every other value from 2 to 7 opens for both.
  switch (open_mode & kAccessBits) {
    case 0: return O_RDONLY;
    case 1: return O_WRONLY;
    default: return O_RDWR;
  }
}

// The lock a sharing mode stands for; none for the modes that deny nothing.
std::optional<LockKind> SharingLock(uint8_t open_mode) {
  switch (open_mode & kSharingBits) {
    case kDenyReadWrite: return LockKind::kExclusive;
    case kDenyWrite: return LockKind::kShared;
    default: return std::nullopt;
  }
}

bool IsRegularFile(int fd) {
  struct stat info;
  return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

int PosixFileSystem::Opened(int fd) {
  const size_t index = static_cast<size_t>(fd);
  // The vector grows to reach the descriptor and fills new slots with kNotOpen. For example, a
  // first descriptor 5 makes six slots, with only index 5 open, at position 0.
  if (index >= positions_.size()) positions_.resize(index + 1, kNotOpen);
  positions_[index] = 0;
  return fd;
}

uint64_t* PosixFileSystem::Position(int handle) {
  const size_t index = static_cast<size_t>(handle);
  if (handle < 0 || index >= positions_.size() || positions_[index] == kNotOpen) return nullptr;
  return &positions_[index];
}

int PosixFileSystem::Open(const std::string& name, uint8_t open_mode, int* handle) {
  // Non-blocking so that a FIFO in the file's place cannot hang the open.
  const int flags = AccessFlags(open_mode) | O_CLOEXEC | O_NONBLOCK;
  RememberedPaths::Entry* entry = nullptr;
  const int fd =
      paths_.OnPath(name, &entry, [flags](const char* path) { return open(path, flags); });
  // entry is null only when the name reached no path, such as one with a drive prefix.
  if (entry == nullptr) return kDosPathNotFound;
  if (fd < 0) return OpenError(entry->path, errno);
  // The type is checked only until a regular file has been seen at the remembered path; LookAgain
  // clears the flag.
  if (!entry->regular_file) {
    if (!IsRegularFile(fd)) {
      close(fd);
      return kDosAccessDenied;
    }
    entry->regular_file = true;
  }
  if (const std::optional<LockKind> lock = SharingLock(open_mode);
      lock && LockWholeFile(fd, *lock, lock_pause_) != 0) {
    // errno is saved before close can change it.
    const int error_number = errno;
    close(fd);
    return DosErrorFromErrno(error_number);
  }
  *handle = Opened(fd);
  return kDosOk;
}

int PosixFileSystem::Create(const std::string& name, int* handle) {
  RememberedPaths::Entry* entry = nullptr;
  const int fd = paths_.OnPath(name, &entry, [](const char* path) {
    return open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
  });
  if (entry == nullptr) return kDosPathNotFound;
  if (fd < 0) return OpenError(entry->path, errno);
  // Unlike Open, Create checks the type on every call and never sets regular_file.
  if (!IsRegularFile(fd)) {
    close(fd);
    return kDosAccessDenied;
  }
  *handle = Opened(fd);
  return kDosOk;
}

int PosixFileSystem::Seek(int handle, uint64_t offset) {
  // A larger offset could not be cast to off_t for pread or pwrite.
  if (offset > static_cast<uint64_t>(INT64_MAX)) return kDosSeekError;
  uint64_t* position = Position(handle);
  if (position == nullptr) return kDosInvalidHandle;
  *position = offset;
  return kDosOk;
}

int PosixFileSystem::Read(int handle, uint8_t* buffer, size_t size, size_t* done) {
  *done = 0;
  uint64_t* position = Position(handle);
  if (position == nullptr) return kDosReadError;
  while (*done < size) {
    const ssize_t got =
        pread(handle, buffer + *done, size - *done, static_cast<off_t>(*position + *done));
    if (got < 0) {
      if (errno == EINTR) continue;
      return kDosReadError;
    }
    // A zero read is end of file: the loop stops with *done below size and still returns kDosOk.
    if (got == 0) break;
    *done += static_cast<size_t>(got);
  }
  *position += *done;
  return kDosOk;
}

int PosixFileSystem::Write(int handle, const uint8_t* buffer, size_t size) {
  uint64_t* position = Position(handle);
  if (position == nullptr) return kDosWriteError;
  struct stat info;
  if (fstat(handle, &info) != 0) return kDosWriteError;
  if (!S_ISREG(info.st_mode)) return kDosAccessDenied;
  // What stands where the bytes go, so that a write the system takes only in part (a
  // file-size limit, a full disk) can be taken back instead of leaving a torn record.
  const off_t start = static_cast<off_t>(*position);
  // had is the number of old bytes at start, which is fewer than size near the end of the file. It
  // is -1 when the read failed, and then nothing is put back.
  std::vector<uint8_t> before(size);
  const ssize_t had = pread(handle, before.data(), size, start);
  size_t written = 0;
  while (written < size) {
    const ssize_t put =
        pwrite(handle, buffer + written, size - written, start + static_cast<off_t>(written));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      // Only the first min(written, had) bytes had old content, and bytes past that extended the
      // file, which is cut back to its size before the write. For example, a 10-byte write at
      // offset 96 of a 100-byte file has had 4; if 6 were written, 4 are put back and the file is
      // truncated to 100.
      if (written > 0 && had >= 0) {
        const size_t back = std::min(written, static_cast<size_t>(had));
        (void)!pwrite(handle, before.data(), back, start);
        if (written > back) (void)!ftruncate(handle, info.st_size);
      }
      return kDosWriteError;
    }
    written += static_cast<size_t>(put);
  }
  *position += size;
  return kDosOk;
}

int PosixFileSystem::Size(int handle, uint64_t* bytes) {
  struct stat info;
  if (fstat(handle, &info) != 0) return DosErrorFromErrno(errno);
  if (!S_ISREG(info.st_mode)) return kDosAccessDenied;
  *bytes = static_cast<uint64_t>(info.st_size);
  return kDosOk;
}

int PosixFileSystem::Truncate(int handle, uint64_t length) {
  if (length > static_cast<uint64_t>(INT64_MAX)) return kDosSeekError;
  // ftruncate is tried again only while a signal interrupts it.
  while (ftruncate(handle, static_cast<off_t>(length)) != 0) {
    if (errno != EINTR) return DosErrorFromErrno(errno);
  }
  return kDosOk;
}

int PosixFileSystem::Close(int handle) {
  // The slot is marked closed before close runs, so the handle is invalid afterwards whatever
  // close reports.
  if (uint64_t* position = Position(handle)) *position = kNotOpen;
  // Linux releases the descriptor even when close reports an error, so it is never retried.
  if (close(handle) != 0 && errno != EINTR) return DosErrorFromErrno(errno);
  return kDosOk;
}

int PosixFileSystem::Delete(const std::string& name) {
  RememberedPaths::Entry* entry = nullptr;
  const int result = paths_.OnPath(name, &entry, [](const char* path) { return unlink(path); });
  if (entry == nullptr) return kDosPathNotFound;
  if (result != 0) return OpenError(entry->path, errno);
  return kDosOk;
}

bool PosixFileSystem::Exists(const std::string& pattern) {
  const SplitName split = SplitAtLastSeparator(pattern);
  // A pattern ending in a separator names no entry.
  if (split.last.empty()) return false;
  RememberedPaths::Entry* entry = nullptr;
  if (!HasWildcard(split.last)) {
    // An entry of any kind, a dangling link included; no stat buffer is filled.
    return paths_.OnPath(pattern, &entry, [](const char* path) {
      return faccessat(AT_FDCWD, path, F_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW);
    }) == 0;
  }
  std::unique_ptr<DIR, int (*)(DIR*)> dir(nullptr, closedir);
  paths_.OnPath(std::string(split.directory), &entry, [&dir](const char* path) {
    // An empty directory part means the current directory.
    dir.reset(opendir(*path == '\0' ? "." : path));
    return dir ? 0 : -1;
  });
  if (!dir) return false;
  // The dot entries are skipped, so a pattern such as * does not match a directory's own links.
  while (const dirent* found = readdir(dir.get())) {
    const std::string entry_name = found->d_name;
    if (entry_name == "." || entry_name == "..") continue;
    if (WildcardMatch(split.last, entry_name)) return true;
  }
  return false;
}

int PosixFileSystem::ExecutablePath(std::string* path) {
  char buffer[4096];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
  // A length equal to the buffer means the target may have been cut off, so it is refused.
  if (length < 0 || static_cast<size_t>(length) == sizeof buffer) return kDosFileNotFound;
  path->assign(buffer, static_cast<size_t>(length));
  return kDosOk;
}

int PosixFileSystem::ChangeDirectory(const std::string& directory) {
  if (chdir(directory.c_str()) == 0) {
    paths_ = RememberedPaths();  // relative names now lead elsewhere
    return kDosOk;
  }
  // A directory that is not there is a path, never a file, that was not found.
  return errno == ENOENT ? kDosPathNotFound : DosErrorFromErrno(errno);
}

std::string PosixFileSystem::PathOnDisk(const std::string& name) {
  // A name that reaches no path gives an empty string.
  return ResolvePath(name).value_or("");
}

}  // namespace rod
