#include "platform/windows/windows_errors.h"

#include <windows.h>

#include "platform/dos_errors.h"

namespace rod {
namespace {

struct WindowsMapping {
  DWORD windows_error;
  int dos_error;
};

// The rest of the numbers up to 88 are DOS's extended errors, with the same meaning.
constexpr DWORD kLastDosNumber = 88;

constexpr WindowsMapping kWindowsTable[] = {
    // Another program holds the file open with sharing that denies us, or a lock on it:
    // DOS's deny modes reported these as access denied.
    {ERROR_SHARING_VIOLATION, kDosAccessDenied}, {ERROR_LOCK_VIOLATION, kDosAccessDenied},
    {ERROR_WRITE_PROTECT, kDosAccessDenied},     {ERROR_INVALID_NAME, kDosPathNotFound},
    {ERROR_BAD_PATHNAME, kDosPathNotFound},      {ERROR_FILENAME_EXCED_RANGE, kDosPathNotFound},
    {ERROR_DIRECTORY, kDosPathNotFound},         {ERROR_BAD_NETPATH, kDosPathNotFound},
    {ERROR_BAD_NET_NAME, kDosPathNotFound},      {ERROR_INVALID_DRIVE, kDosPathNotFound},
    {ERROR_NEGATIVE_SEEK, kDosSeekError},        {ERROR_HANDLE_EOF, kDosReadError},
    {ERROR_HANDLE_DISK_FULL, kDosWriteError},    {ERROR_DISK_FULL, kDosWriteError},
    {ERROR_FILE_TOO_LARGE, kDosWriteError},
};

}  // namespace

int DosErrorFromWindows(uint32_t error) {
  for (const WindowsMapping& mapping : kWindowsTable) {
    if (mapping.windows_error == error) return mapping.dos_error;
  }
  if (error > 0 && error <= kLastDosNumber) return static_cast<int>(error);
  return kDosGeneralFailure;
}

}  // namespace rod
