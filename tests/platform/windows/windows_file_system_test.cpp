// The Windows file layer: DOS's names and share modes, the DOS error numbers, and only disk
// files. Run under wine by `make test-windows`.
#include "platform/windows/windows_file_system.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/dos_errors.h"
#include "platform/windows/windows_errors.h"
#include "platform/windows/windows_text.h"
#include "support/exit_capture.h"
#include "support/file_fixture.h"

namespace rod {
namespace {

using testing::MakeDirectory;
using testing::ReadFile;
using testing::WriteFile;

// Opens one file by two spellings, upper case with backslashes and lower case with forward slashes
// and an upper-case extension, and expects both to reach the three bytes written as
// Igm/GlimPlay.dat. Exists takes wildcards: GLIM*.D?T matches, while *.DA does not, since the
// extension is DAT. ExecutablePath must be a drive path such as C:\...
TEST(WindowsFileSystem, NamesIgnoreCaseAndTakeEitherSeparatorAndADrive) {
  ScratchDir dir;
  MakeDirectory(dir / "Igm");
  WriteFile(dir / "Igm/GlimPlay.dat", "abc");
  WindowsFileSystem files;
  const std::string upper = Narrow(Widen(dir.path()));
  for (const std::string& name : {dir.path() + "\\IGM\\GLIMPLAY.DAT", dir / "igm/glimplay.DAT"}) {
    int handle = -1;
    // Each pass closes its handle at the end, so the second exclusive open of the same file is not
    // refused.
    ASSERT_EQ(files.Open(name, kOpenReadWriteExclusive, &handle), kDosOk) << name;
    uint8_t bytes[3];
    size_t done = 0;
    EXPECT_EQ(files.Read(handle, bytes, 3, &done), kDosOk);
    EXPECT_EQ(std::string(bytes, bytes + done), "abc");
    EXPECT_EQ(files.Close(handle), kDosOk);
  }
  EXPECT_TRUE(files.Exists(dir.path() + "\\IGM\\GLIMPLAY.DAT"));
  EXPECT_TRUE(files.Exists(dir.path() + "\\IGM\\GLIM*.D?T"));
  EXPECT_FALSE(files.Exists(dir.path() + "\\IGM\\*.DA"));
  std::string program;
  ASSERT_EQ(files.ExecutablePath(&program), kDosOk);
  // Characters 1 and 2 must be ":\", which puts a single drive letter at position 0.
  EXPECT_EQ(program.substr(1, 2), ":\\") << program;
}

// While one exclusive handle is open, every further open through the file system fails with
// kDosAccessDenied, whatever its mode. Closing that handle lets the next exclusive open succeed. A
// holder outside the file system refuses opens in the same way.
TEST(WindowsFileSystem, NoSharingRefusesEveryOtherOpenWithError5UntilClosed) {
  ScratchDir dir;
  WriteFile(dir / "GLIMPLAY.DAT", "0123456789");
  WindowsFileSystem files;
  int held = -1;
  ASSERT_EQ(files.Open(dir / "GLIMPLAY.DAT", kOpenReadWriteExclusive, &held), kDosOk);
  int other = -1;
  EXPECT_EQ(files.Open(dir / "GLIMPLAY.DAT", kOpenReadWriteExclusive, &other), kDosAccessDenied);
  EXPECT_EQ(files.Open(dir / "GLIMPLAY.DAT", kOpenRead, &other), kDosAccessDenied);
  EXPECT_EQ(ReadFile(dir / "GLIMPLAY.DAT"), "");  // no reader gets in either
  ASSERT_EQ(files.Close(held), kDosOk);
  ASSERT_EQ(files.Open(dir / "GLIMPLAY.DAT", kOpenReadWriteExclusive, &other), kDosOk);
  EXPECT_EQ(files.Close(other), kDosOk);
  {
    // On Windows the holder is a handle in this same process that denies sharing, and it is closed
    // when the block ends.
    testing::ChildHoldingLock game(dir / "GLIMPLAY.DAT");
    EXPECT_EQ(files.Open(dir / "GLIMPLAY.DAT", kOpenReadWriteExclusive, &other), kDosAccessDenied);
  }
}

// The file starts as "a\r\nb\x1A", five bytes. Writing "\nx\r" at offset 1 replaces "\r\nb" byte
// for byte, so the size stays 5 with no line-end translation. Truncating to 4 then drops the 0x1A,
// which leaves "a\nx\r".
TEST(WindowsFileSystem, TransfersAreBinaryAtSixtyFourBitOffsets) {
  ScratchDir dir;
  WriteFile(dir / "data", std::string("a\r\nb\x1A", 5));
  WindowsFileSystem files;
  int handle = -1;
  ASSERT_EQ(files.Open(dir / "data", kOpenReadWrite, &handle), kDosOk);
  const uint8_t line[] = {'\n', 'x', '\r'};
  ASSERT_EQ(files.Seek(handle, 1), kDosOk);
  ASSERT_EQ(files.Write(handle, line, 3), kDosOk);
  uint64_t size = 0;
  EXPECT_EQ(files.Size(handle, &size), kDosOk);
  EXPECT_EQ(size, 5u);
  // An offset of UINT64_MAX is refused, while 2^32 + 3 below is accepted.
  EXPECT_EQ(files.Seek(handle, UINT64_MAX), kDosSeekError);
  // Beyond 4 GiB: a read there finds the end, which is no error.
  ASSERT_EQ(files.Seek(handle, (uint64_t{1} << 32) + 3), kDosOk);
  uint8_t byte = 0;
  // done starts at 1, so reading back 0 shows that Read itself stored the zero count.
  size_t done = 1;
  EXPECT_EQ(files.Read(handle, &byte, 1, &done), kDosOk);
  EXPECT_EQ(done, 0u);
  ASSERT_EQ(files.Truncate(handle, 4), kDosOk);
  EXPECT_EQ(files.Close(handle), kDosOk);
  EXPECT_EQ(ReadFile(dir / "data"), "a\nx\r");
  // A handle that is already closed is no longer valid, and closing it again gives
  // kDosInvalidHandle.
  EXPECT_EQ(files.Close(handle), kDosInvalidHandle);
}

// A missing file in an existing directory gives file-not-found, and a missing directory gives
// path-not-found. A directory or the NUL device is refused as access denied, because only disk
// files open. A name with a NUL byte inside, kept by the length 13, counts as a bad path.
TEST(WindowsFileSystem, FailuresAreDosErrorsAndOnlyDiskFilesOpen) {
  ScratchDir dir;
  MakeDirectory(dir / "sub");
  WindowsFileSystem files;
  int handle = -1;
  struct Case {
    std::string name;
    int error;
  } cases[] = {
      {dir / "missing.dat", kDosFileNotFound},
      {dir / "nowhere/missing.dat", kDosPathNotFound},
      {dir / "sub", kDosAccessDenied},
      {"NUL", kDosAccessDenied},
      {std::string("GLIM\0PLAY.DAT", 13), kDosPathNotFound},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(files.Open(c.name, kOpenReadWriteExclusive, &handle), c.error) << c.name;
  }
  EXPECT_EQ(files.Delete(dir / "missing.dat"), kDosFileNotFound);
  EXPECT_FALSE(files.Exists(dir / "missing.*"));
}

// Sharing and lock violations both become access denied, and a bad name becomes path-not-found.
// Disk full becomes a write error and a negative seek a seek error. ERROR_GEN_FAILURE keeps its
// own number, 31, while ERROR_INTERNAL_ERROR falls to the general failure.
TEST(WindowsErrors, MostNumbersAreDosOwnAndConflictsAreAccessDenied) {
  struct Case {
    DWORD windows;
    int dos;
  } cases[] = {
      {ERROR_FILE_NOT_FOUND, kDosFileNotFound},
      {ERROR_PATH_NOT_FOUND, kDosPathNotFound},
      {ERROR_TOO_MANY_OPEN_FILES, kDosTooManyOpenFiles},
      {ERROR_ACCESS_DENIED, kDosAccessDenied},
      {ERROR_INVALID_HANDLE, kDosInvalidHandle},
      {ERROR_SHARING_VIOLATION, kDosAccessDenied},
      {ERROR_LOCK_VIOLATION, kDosAccessDenied},
      {ERROR_INVALID_NAME, kDosPathNotFound},
      {ERROR_DISK_FULL, kDosWriteError},
      {ERROR_NEGATIVE_SEEK, kDosSeekError},
      {ERROR_GEN_FAILURE, 31},
      {ERROR_INTERNAL_ERROR, kDosGeneralFailure},
  };
  for (const Case& c : cases) EXPECT_EQ(DosErrorFromWindows(c.windows), c.dos) << c.windows;
}

// Widen reads valid UTF-8 as UTF-8. The lone byte 0x82 is not valid UTF-8, so it is read as CP437,
// where it is é. Narrow always gives UTF-8, so U+2554 becomes E2 95 94.
TEST(WindowsText, NamesAreUtf8InsideAndCp437WhenNotUtf8) {
  EXPECT_EQ(Widen("C:\\BBS\\Caf\xC3\xA9"), L"C:\\BBS\\Caf\u00e9");
  EXPECT_EQ(Widen("C:\\BBS\\Caf\x82"), L"C:\\BBS\\Caf\u00e9");  // CP437, as DOS wrote it
  EXPECT_EQ(Narrow(L"Caf\u00e9 \u2554"), "Caf\xC3\xA9 \xE2\x95\x94");
}

}  // namespace
}  // namespace rod
