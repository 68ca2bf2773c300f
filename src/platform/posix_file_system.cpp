/*
 * Carries out DOS-style file operations on Linux descriptors and returns DOS error numbers instead
 * of errno values. Names go through ResolvedPaths. Open and Exists share its regular-file flag, so
 * a name already checked skips an fstat. Handles are the raw descriptors, so Seek, Read, Write,
 * Size, Truncate and Close act directly on what Open or Create returned. A write that fails
 * part-way puts back the bytes it overwrote and the old length.
 */
#include "platform/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

#include "platform/dos_errors.h"
#include "platform/dos_path.h"

namespace rod {
namespace {

// The low three bits of the open mode give the access, and bits 4 to 6 the sharing mode; sharing
// value 1 is the only one acted on.
constexpr uint8_t kAccessBits = 0x07;
constexpr uint8_t kSharingBits = 0x70;
constexpr uint8_t kDenyReadWrite = 0x10;

// A missing file in an existing directory is "file not found"; a missing directory on the
// way is "path not found".
int MissingEntryError(const std::string& path) {
  // A bare name has no directory to check, so it is file not found. For "A/B.DAT", a directory A
  // gives file not found, and a missing A, or an A that is a file, gives path not found.
  const std::string directory = SplitAtLastSeparator(path).directory;
  if (directory.empty()) return kDosFileNotFound;
  struct stat info;
  if (stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return kDosFileNotFound;
  return kDosPathNotFound;
}

int OpenError(const std::string& path, int error_number) {
  return error_number == ENOENT ? MissingEntryError(path) : DosErrorFromErrno(error_number);
}

int AccessFlags(uint8_t open_mode) {
  // Any access value from 2 up opens for both reading and writing.
  switch (open_mode & kAccessBits) {
    case 0: return O_RDONLY;
    case 1: return O_WRONLY;
    default: return O_RDWR;
  }
}

int LockWholeFile(int fd) {
  // An open-file-description lock belongs to this descriptor rather than the process, so a second
  // open of the same file in this process also fails to take it. l_len 0 covers the file to its
  // end however far it grows.
  struct flock lock = {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 0;
  return fcntl(fd, F_OFD_SETLK, &lock);
}

}  // namespace

int PosixFileSystem::Open(const std::string& name, uint8_t open_mode, int* handle) {
  bool regular_file = false;
  const std::string* path = paths_.Resolve(name, &regular_file);
  if (!path) return kDosPathNotFound;
  // Non-blocking so that a FIFO in the file's place cannot hang the open.
  const int fd = open(path->c_str(), AccessFlags(open_mode) | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return OpenError(*path, errno);
  struct stat info;
  // A name not yet known to be a regular file is checked on the open descriptor; anything else is
  // closed and refused as access denied.
  if (!regular_file && (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
    close(fd);
    return kDosAccessDenied;
  }
  // Only deny read/write takes a lock, and it does not wait: when another holder has one, that
  // error is returned and the descriptor closed.
  if ((open_mode & kSharingBits) == kDenyReadWrite && LockWholeFile(fd) != 0) {
    const int error_number = errno;
    close(fd);
    return DosErrorFromErrno(error_number);
  }
  *handle = fd;
  return kDosOk;
}

int PosixFileSystem::Create(const std::string& name, int* handle) {
  const std::string* path = paths_.Resolve(name);
  if (!path) return kDosPathNotFound;
  // O_TRUNC empties an existing file; a new one gets 0666 less the umask.
  const int fd = open(path->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return OpenError(*path, errno);
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return kDosAccessDenied;
  }
  *handle = fd;
  return kDosOk;
}

int PosixFileSystem::Seek(int handle, uint64_t offset) {
  // Offsets past INT64_MAX would turn negative in the cast, so they are refused as a seek error.
  if (offset > static_cast<uint64_t>(INT64_MAX)) return kDosSeekError;
  if (lseek(handle, static_cast<off_t>(offset), SEEK_SET) < 0) return DosErrorFromErrno(errno);
  return kDosOk;
}

int PosixFileSystem::Read(int handle, uint8_t* buffer, size_t size, size_t* done) {
  *done = 0;
  // Loops until size bytes arrive or the file ends; a short *done with kDosOk means end of file.
  // Interrupted reads are retried, and on a read error *done keeps what was read.
  while (*done < size) {
    const ssize_t got = read(handle, buffer + *done, size - *done);
    if (got < 0) {
      if (errno == EINTR) continue;
      return kDosReadError;
    }
    if (got == 0) break;
    *done += static_cast<size_t>(got);
  }
  return kDosOk;
}

int PosixFileSystem::Write(int handle, const uint8_t* buffer, size_t size) {
  // What stands where the bytes go, so that a write the system takes only in part (a
  // file-size limit, a full disk) can be taken back instead of leaving a torn record.
  const off_t start = lseek(handle, 0, SEEK_CUR);
  struct stat info;
  // Undo needs both the position and the old size; if either is unknown, the write goes ahead with
  // no way back.
  const bool undoable = start >= 0 && fstat(handle, &info) == 0;
  std::vector<uint8_t> before(size);
  // had counts the old bytes from start, fewer than size when the write extends the file: 100
  // bytes at 950 of a 1000-byte file give had 50.
  const ssize_t had = undoable ? pread(handle, before.data(), size, start) : -1;
  size_t written = 0;
  while (written < size) {
    const ssize_t put = write(handle, buffer + written, size - written);
    if (put < 0 && errno == EINTR) continue;
    // A zero count is taken as failure too, so the loop cannot spin on it.
    if (put <= 0) {
      // In that example, if 70 bytes went through, the 50 old bytes are written back and the file
      // is cut to its former 1000 bytes. The undo calls' results are ignored; the write error is
      // returned either way.
      if (written > 0 && had >= 0) {
        const size_t back = std::min(written, static_cast<size_t>(had));
        (void)!pwrite(handle, before.data(), back, start);
        if (written > back) (void)!ftruncate(handle, info.st_size);
      }
      return kDosWriteError;
    }
    written += static_cast<size_t>(put);
  }
  return kDosOk;
}

int PosixFileSystem::Size(int handle, uint64_t* bytes) {
  struct stat info;
  if (fstat(handle, &info) != 0) return DosErrorFromErrno(errno);
  *bytes = static_cast<uint64_t>(info.st_size);
  return kDosOk;
}

int PosixFileSystem::Truncate(int handle, uint64_t length) {
  if (length > static_cast<uint64_t>(INT64_MAX)) return kDosSeekError;
  // Retried only while interrupted.
  while (ftruncate(handle, static_cast<off_t>(length)) != 0) {
    if (errno != EINTR) return DosErrorFromErrno(errno);
  }
  return kDosOk;
}

int PosixFileSystem::Close(int handle) {
  // Linux releases the descriptor even when close reports an error, so it is never retried.
  if (close(handle) != 0 && errno != EINTR) return DosErrorFromErrno(errno);
  return kDosOk;
}

int PosixFileSystem::Delete(const std::string& name) {
  const std::string* path = paths_.Resolve(name);
  if (!path) return kDosPathNotFound;
  if (unlink(path->c_str()) != 0) return OpenError(*path, errno);
  return kDosOk;
}

bool PosixFileSystem::Exists(const std::string& pattern) {
  const size_t last = pattern.find_last_of("/\\");
  const size_t last_start = last == std::string::npos ? 0 : last + 1;
  // A pattern ending in a separator names no file. Without wildcards in its last part, the name is
  // checked with lstat, so a dangling symbolic link still counts as existing. A regular file found
  // this way is marked so a later Open skips its check.
  if (last_start == pattern.size()) return false;
  if (pattern.find_first_of("*?", last_start) == std::string::npos) {
    bool regular_file = false;
    const std::string* path = paths_.Resolve(pattern, &regular_file);
    if (!path) return false;
    if (regular_file) return true;
    struct stat info;
    if (lstat(path->c_str(), &info) != 0) return false;
    if (S_ISREG(info.st_mode)) paths_.MarkRegularFile(pattern);
    return true;
  }
  const SplitName split = SplitAtLastSeparator(pattern);
  const std::string* directory = paths_.Resolve(split.directory);
  if (!directory) return false;
  // An empty resolved directory stands for the current one.
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(directory->empty() ? "." : directory->c_str()),
                                          closedir);
  if (!dir) return false;
  while (const dirent* entry = readdir(dir.get())) {
    const std::string entry_name = entry->d_name;
    // The dot entries are skipped so that they never count as a match.
    if (entry_name == "." || entry_name == "..") continue;
    if (WildcardMatch(split.last, entry_name)) return true;
  }
  return false;
}

int PosixFileSystem::ExecutablePath(std::string* path) {
  char buffer[4096];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
  // readlink adds no terminator, and a result that fills the whole buffer may have been cut short,
  // so it is refused.
  if (length < 0 || static_cast<size_t>(length) == sizeof buffer) return kDosFileNotFound;
  path->assign(buffer, static_cast<size_t>(length));
  return kDosOk;
}

}  // namespace rod
