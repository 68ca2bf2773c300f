/*
 * Serves DOS-style file calls on Windows. Open and Create put each handle in the lowest free slot
 * of a table, with the program's own position beside it. Reads and writes pass that position as an
 * OVERLAPPED offset, so Seek only stores a number. Sharing and lock conflicts on open are retried
 * briefly, and errors come back as DOS numbers. Calls that take a name refuse one holding a NUL.
 */
#include "platform/windows/windows_file_system.h"

#include <windows.h>

#include <vector>

#include "platform/dos_errors.h"
#include "platform/dos_path.h"
#include "platform/windows/windows_errors.h"
#include "platform/windows/windows_text.h"

namespace rod {
namespace {

// The open mode's low three bits pick the access and bits 4-6 the sharing; of the sharing values,
// only 0x10 (deny read and write) and 0x20 (deny write) narrow what others may do.
constexpr uint8_t kAccessBits = 0x07;
constexpr uint8_t kSharingBits = 0x70;
constexpr uint8_t kDenyReadWrite = 0x10;
constexpr uint8_t kDenyWrite = 0x20;

// As on Linux, a conflict is tried again for a few milliseconds before it counts as another
// program's hold on the file: a virus scanner or an indexer opening the file just after our
// own close would otherwise stop the editor with error 005.
constexpr int kTries = 20;
// Up to 20 attempts, with a 1 ms pause between them.
constexpr DWORD kPauseMs = 1;

DWORD Access(uint8_t open_mode) {
  switch (open_mode & kAccessBits) {
    case 0: return GENERIC_READ;
    case 1: return GENERIC_WRITE;
    default: return GENERIC_READ | GENERIC_WRITE;
  }
}

bool IsConflict(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

OVERLAPPED At(uint64_t offset) {
  OVERLAPPED where = {};
  where.Offset = static_cast<DWORD>(offset);
  where.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return where;
}

// Reads until size bytes are in or the file ends, and an end of file is still true: asking for 100
// bytes 30 before the end gives done 30.
bool ReadAt(HANDLE handle, uint8_t* buffer, size_t size, uint64_t offset, size_t* done) {
  *done = 0;
  while (*done < size) {
    OVERLAPPED where = At(offset + *done);
    DWORD got = 0;
    if (!ReadFile(handle, buffer + *done, static_cast<DWORD>(size - *done), &got, &where)) {
      if (GetLastError() == ERROR_HANDLE_EOF) break;
      return false;
    }
    if (got == 0) break;
    *done += got;
  }
  return true;
}

}  // namespace

WindowsFileSystem::~WindowsFileSystem() {
  for (const Slot& slot : slots_) {
    if (slot.handle != nullptr) CloseHandle(slot.handle);
  }
}

// Handles are slot indexes; a negative, out-of-range or closed slot gives nullptr.
WindowsFileSystem::Slot* WindowsFileSystem::Find(int handle) {
  const size_t index = static_cast<size_t>(handle);
  if (handle < 0 || index >= slots_.size() || slots_[index].handle == nullptr) return nullptr;
  return &slots_[index];
}

// Only sharing and lock conflicts are retried, up to kTries times; any other error, or the last
// conflict, is returned mapped to DOS.
int WindowsFileSystem::OpenWith(const std::string& name, uint32_t access, uint32_t sharing,
                                uint32_t creation, int* handle) {
  // The system would read such a name only up to its NUL and reach another file.
  if (name.empty() || name.find('\0') != std::string::npos) return kDosPathNotFound;
  const std::wstring wide = Widen(name);
  HANDLE opened = INVALID_HANDLE_VALUE;
  for (int attempt = 1;; ++attempt) {
    opened = CreateFileW(wide.c_str(), access, sharing, nullptr, creation, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
    if (opened != INVALID_HANDLE_VALUE) break;
    const DWORD error = GetLastError();
    if (!IsConflict(error) || attempt == kTries) return DosErrorFromWindows(error);
    Sleep(kPauseMs);
  }
  // Pipes, consoles and other devices are refused as access denied, and the handle is closed first
  // so it is not left open.
  if (GetFileType(opened) != FILE_TYPE_DISK) {
    CloseHandle(opened);
    return kDosAccessDenied;
  }
  // The lowest free slot is reused: with slots 0 and 1 open and slot 0 then closed, the next open
  // gets 0.
  size_t index = 0;
  while (index < slots_.size() && slots_[index].handle != nullptr) ++index;
  if (index == slots_.size()) slots_.emplace_back();
  slots_[index] = Slot{opened, 0};
  *handle = static_cast<int>(index);
  return kDosOk;
}

int WindowsFileSystem::Open(const std::string& name, uint8_t open_mode, int* handle) {
  DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  if ((open_mode & kSharingBits) == kDenyReadWrite) sharing = 0;
  if ((open_mode & kSharingBits) == kDenyWrite) sharing = FILE_SHARE_READ;
  return OpenWith(name, Access(open_mode), sharing, OPEN_EXISTING, handle);
}

// CREATE_ALWAYS empties a file that exists and makes one that does not.
int WindowsFileSystem::Create(const std::string& name, int* handle) {
  return OpenWith(name, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  CREATE_ALWAYS, handle);
}

int WindowsFileSystem::Seek(int handle, uint64_t offset) {
  // The position is only stored, never checked against the file's size; offsets above INT64_MAX
  // give a seek error.
  if (offset > static_cast<uint64_t>(INT64_MAX)) return kDosSeekError;
  Slot* slot = Find(handle);
  if (slot == nullptr) return kDosInvalidHandle;
  slot->position = offset;
  return kDosOk;
}

int WindowsFileSystem::Read(int handle, uint8_t* buffer, size_t size, size_t* done) {
  *done = 0;
  Slot* slot = Find(handle);
  if (slot == nullptr) return kDosReadError;
  if (!ReadAt(slot->handle, buffer, size, slot->position, done)) return kDosReadError;
  // The position moves by what was read, so a read at the end of the file succeeds with done 0 and
  // leaves the position in place.
  slot->position += *done;
  return kDosOk;
}

int WindowsFileSystem::Write(int handle, const uint8_t* buffer, size_t size) {
  Slot* slot = Find(handle);
  if (slot == nullptr) return kDosWriteError;
  // The length before the write, which a failed write that went past the end is cut back to.
  LARGE_INTEGER length;
  if (!GetFileSizeEx(slot->handle, &length)) return kDosWriteError;
  // What stands where the bytes go, so that a write the system takes only in part (a full
  // disk, a quota) can be taken back instead of leaving a torn record.
  std::vector<uint8_t> before(size);
  size_t had = 0;
  // had counts the old bytes that existed: writing 10 bytes 4 before the end gives had 4.
  const bool saved = ReadAt(slot->handle, before.data(), size, slot->position, &had);
  size_t written = 0;
  while (written < size) {
    OVERLAPPED where = At(slot->position + written);
    DWORD put = 0;
    if (!WriteFile(slot->handle, buffer + written, static_cast<DWORD>(size - written), &put,
                   &where) ||
        put == 0) {
      // Undo only when some bytes landed and the old ones were read: the first min(written, had)
      // old bytes go back, and a write that reached past the old end has the file cut back to its
      // old length.
      if (written > 0 && saved) {
        OVERLAPPED back = At(slot->position);
        DWORD restored = 0;
        WriteFile(slot->handle, before.data(), static_cast<DWORD>(std::min(written, had)),
                  &restored, &back);
        if (written > had) {
          FILE_END_OF_FILE_INFO end = {};
          end.EndOfFile = length;
          SetFileInformationByHandle(slot->handle, FileEndOfFileInfo, &end, sizeof end);
        }
      }
      return kDosWriteError;
    }
    written += put;
  }
  slot->position += size;
  return kDosOk;
}

int WindowsFileSystem::Size(int handle, uint64_t* bytes) {
  Slot* slot = Find(handle);
  if (slot == nullptr) return kDosInvalidHandle;
  LARGE_INTEGER length;
  if (!GetFileSizeEx(slot->handle, &length)) return DosErrorFromWindows(GetLastError());
  *bytes = static_cast<uint64_t>(length.QuadPart);
  return kDosOk;
}

// The slot's position is left as it is, even past the new end.
int WindowsFileSystem::Truncate(int handle, uint64_t length) {
  if (length > static_cast<uint64_t>(INT64_MAX)) return kDosSeekError;
  Slot* slot = Find(handle);
  if (slot == nullptr) return kDosInvalidHandle;
  FILE_END_OF_FILE_INFO end = {};
  end.EndOfFile.QuadPart = static_cast<LONGLONG>(length);
  if (!SetFileInformationByHandle(slot->handle, FileEndOfFileInfo, &end, sizeof end)) {
    return DosErrorFromWindows(GetLastError());
  }
  return kDosOk;
}

// The slot is freed before CloseHandle, so a failed close still leaves the handle number free for
// reuse.
int WindowsFileSystem::Close(int handle) {
  Slot* slot = Find(handle);
  if (slot == nullptr) return kDosInvalidHandle;
  const HANDLE closing = slot->handle;
  *slot = Slot{};
  if (!CloseHandle(closing)) return DosErrorFromWindows(GetLastError());
  return kDosOk;
}

int WindowsFileSystem::Delete(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) return kDosPathNotFound;
  if (!DeleteFileW(Widen(name).c_str())) return DosErrorFromWindows(GetLastError());
  return kDosOk;
}

// A name without wildcards counts if it has attributes, so a directory counts too; a pattern whose
// directory cannot be listed gives false.
bool WindowsFileSystem::Exists(const std::string& pattern) {
  const SplitName split = SplitAtLastSeparator(pattern);
  if (split.last.empty() || pattern.find('\0') != std::string::npos) return false;
  if (!HasWildcard(split.last)) {
    return GetFileAttributesW(Widen(pattern).c_str()) != INVALID_FILE_ATTRIBUTES;
  }
  // The directory is read whole and matched by DOS's rules: Windows's own wildcards also
  // match the short 8.3 names, so "*.DAT" would find "RECORDS.DATA".
  WIN32_FIND_DATAW found;
  const std::wstring all = Widen(std::string(split.directory)) + L"*";
  HANDLE search =
      FindFirstFileExW(all.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return false;
  bool match = false;
  do {
    const std::string entry_name = Narrow(found.cFileName);
    if (entry_name == "." || entry_name == "..") continue;
    match = WildcardMatch(split.last, entry_name);
  } while (!match && FindNextFileW(search, &found));
  FindClose(search);
  return match;
}

// A result as long as the buffer may be cut short, so the buffer doubles: a 300-character path
// comes back cut at 260, then fits in 520.
int WindowsFileSystem::ExecutablePath(std::string* path) {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return kDosFileNotFound;
    if (length < buffer.size()) {
      buffer.resize(length);
      break;
    }
    buffer.resize(buffer.size() * 2);
  }
  *path = Narrow(buffer);
  return kDosOk;
}

int WindowsFileSystem::ChangeDirectory(const std::string& directory) {
  if (directory.empty() || directory.find('\0') != std::string::npos) return kDosPathNotFound;
  if (SetCurrentDirectoryW(Widen(directory).c_str())) return kDosOk;
  // A directory that is not there is a path, never a file, that was not found.
  const DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND ? kDosPathNotFound : DosErrorFromWindows(error);
}

std::string WindowsFileSystem::PathOnDisk(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) return "";
  // The name's parts as spelt on disk where it exists, else its directory's; the name as
  // given where neither does.
  const auto spelt = [](const std::string& path) {
    const std::wstring wide = Widen(path);
    // With no buffer, the call gives the length needed, its NUL included; the second call gives
    // the length written, without it, which the resize keeps.
    const DWORD length = GetLongPathNameW(wide.c_str(), nullptr, 0);
    if (length == 0) return std::string();
    std::wstring result(length, L'\0');
    result.resize(GetLongPathNameW(wide.c_str(), result.data(), length));
    return Narrow(result);
  };
  if (std::string whole = spelt(name); !whole.empty()) return whole;
  const SplitName split = SplitAtLastSeparator(name);
  if (!split.directory.empty()) {
    const std::string directory = spelt(std::string(split.directory));
    // Where only the directory exists, its spelling on disk is joined with the last part as given.
    if (!directory.empty()) return directory + std::string(split.last);
  }
  return name;
}

}  // namespace rod
