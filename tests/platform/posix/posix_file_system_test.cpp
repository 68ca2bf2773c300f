#include "platform/posix/posix_file_system.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/dos_errors.h"
#include "platform/posix/resolve_path.h"
#include "platform/program_exit.h"
#include "support/exit_capture.h"
#include "support/file_fixture.h"

namespace rod {
namespace {

using testing::MakeDirectory;
using testing::ReadFile;
using testing::WriteFile;

TEST(DosPath, ResolvesEachComponentIgnoringCase) {
  ScratchDir dir;
  MakeDirectory(dir / "sub/Inner");
  WriteFile(dir / "sub/Inner/file.txt", "");
  WriteFile(dir / "MiXed", "");
  WriteFile(dir / "mixed", "");
  WriteFile(dir / "mIxEd", "");
  struct Case {
    std::string name;
    std::optional<std::string> expected;
  } cases[] = {
      {"/SUB\\INNER\\FILE.TXT", dir / "sub/Inner/file.txt"},
      {"/sub/inner/FILE.txt", dir / "sub/Inner/file.txt"},
      {"\\SUB\\\\INNER/", dir / "sub/Inner/"},
      {"/mixed", dir / "mixed"},               // the exact case wins
      {"/MIXED", dir / "MiXed"},               // else the first in byte order
      {"/SUB\\NEW.TXT", dir / "sub/NEW.TXT"},  // nothing matches: kept as given
      {"/NOPE/X", dir / "NOPE/X"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResolvePath(dir.path() + c.name), c.expected) << c.name;
  }
  EXPECT_EQ(ResolvePath("C:\\BBS\\GLIMPLAY.DAT"), std::nullopt);
  EXPECT_EQ(ResolvePath("c:GLIMPLAY.DAT"), std::nullopt);
}

TEST(PosixFileSystem, ExistsFindsEntriesOfEveryKind) {
  ScratchDir dir;
  PosixFileSystem files;
  MakeDirectory(dir / "igm");
  WriteFile(dir / "igm/glimplay.dat", "x");
  WriteFile(dir / ".hidden", "");
  struct Case {
    std::string name;
    bool exists;
  } cases[] = {
      {"/IGM/GLIMPLAY.DAT", true},
      {"/igm", true},
      {"/IGM", true},
      {"/.HIDDEN", true},
      {"/IGM/*.DAT", true},
      {"/igm/G?IMPLAY.*", true},
      {"/*", true},
      {"/IGM/*.DAX", false},
      {"/IGM/GLIMPLAY.DAX", false},
      {"/NOPE/*", false},
      {"/IGM/", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(files.Exists(dir.path() + c.name), c.exists) << c.name;
  }
  EXPECT_FALSE(files.Exists(""));
  EXPECT_FALSE(files.Exists("C:\\"));
}

TEST(PosixFileSystem, OpenFailuresAreDosErrors) {
  ScratchDir dir;
  PosixFileSystem files;
  MakeDirectory(dir / "adir");
  WriteFile(dir / "file", "abc");
  struct Case {
    std::string name;
    uint8_t mode;
    int error;
  } cases[] = {
      {dir / "missing", kOpenReadWriteExclusive, kDosFileNotFound},
      {dir / "nodir/file", kOpenRead, kDosPathNotFound},
      {dir / "file/below", kOpenRead, kDosPathNotFound},
      {dir / "adir", kOpenRead, kDosAccessDenied},
      {dir / "adir", kOpenReadWriteExclusive, kDosAccessDenied},
      {"C:\\FILE", kOpenRead, kDosPathNotFound},
  };
  for (const Case& c : cases) {
    int handle = -1;
    EXPECT_EQ(files.Open(c.name, c.mode, &handle), c.error) << c.name;
  }
  EXPECT_FALSE(testing::PathExists(dir / "missing"));  // opening never creates
}

TEST(PosixFileSystem, ExclusiveModeRefusesASecondOpenUntilClosed) {
  ScratchDir dir;
  PosixFileSystem files;
  WriteFile(dir / "file", "abc");
  int first = -1, second = -1;
  ASSERT_EQ(files.Open(dir / "FILE", kOpenReadWriteExclusive, &first), 0);
  EXPECT_EQ(files.Open(dir / "file", kOpenReadWriteExclusive, &second), kDosAccessDenied);
  EXPECT_EQ(files.Close(first), 0);
  ASSERT_EQ(files.Open(dir / "file", kOpenReadWriteExclusive, &second), 0);
  EXPECT_EQ(files.Close(second), 0);
}

// Readers share the file; a writer that locks is kept out while one reads, and a reader while
// one writes. Each open is a lock of its own, as another process's would be.
TEST(PosixFileSystem, SharedModeAdmitsReadersAndRefusesWriters) {
  ScratchDir dir;
  PosixFileSystem files;
  WriteFile(dir / "file", "abc");
  int reader = -1, other_reader = -1, writer = -1;
  ASSERT_EQ(files.Open(dir / "FILE", kOpenReadShared, &reader), 0);
  ASSERT_EQ(files.Open(dir / "file", kOpenReadShared, &other_reader), 0);
  EXPECT_EQ(files.Open(dir / "file", kOpenReadWriteExclusive, &writer), kDosAccessDenied);
  EXPECT_EQ(files.Close(reader), 0);
  EXPECT_EQ(files.Close(other_reader), 0);
  ASSERT_EQ(files.Open(dir / "file", kOpenReadWriteExclusive, &writer), 0);
  EXPECT_EQ(files.Open(dir / "file", kOpenReadShared, &reader), kDosAccessDenied);
  EXPECT_EQ(files.Close(writer), 0);
}

// As a user who may read the file but not write it (nobody, when the tests run as root).
TEST(PosixFileSystem, SharedModeNeedsReadPermissionOnly) {
  ScratchDir dir;
  WriteFile(dir / "file", "abc");
  ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
  ASSERT_EQ(chmod((dir / "file").c_str(), 0444), 0);
  const std::string path = dir / "file";
  const testing::CapturedExit reader = testing::CaptureExitAsReader([&] {
    PosixFileSystem files;
    int handle = -1;
    uint8_t bytes[3] = {};
    size_t done = 0;
    if (files.Open(path, kOpenReadShared, &handle) != 0) throw ProgramExit{1, "", false};
    if (files.Read(handle, bytes, 3, &done) != 0 || done != 3) throw ProgramExit{2, "", false};
    if (files.Close(handle) != 0) throw ProgramExit{3, "", false};
    throw ProgramExit{10 + files.Open(path, kOpenReadWriteExclusive, &handle), "", false};
  });
  EXPECT_EQ(reader.code, 10 + kDosAccessDenied);
}

// A process looking at our descriptors (lsof, /proc/PID/fd) can hold the open file of a
// handle just closed, and its lock with it, for a moment: that is not another program's lock.
// The onlooker lets go in the pause after the first refused try, however loaded the machine.
TEST(PosixFileSystem, OurOwnLockLingeringAfterACloseDoesNotRefuseTheNextOpen) {
  ScratchDir dir;
  int onlooker = -1;
  int pauses = 0;
  PosixFileSystem files([&] {
    if (++pauses == 1) close(onlooker);
  });
  WriteFile(dir / "file", "abc");
  int first = -1, second = -1;
  ASSERT_EQ(files.Open(dir / "file", kOpenReadWriteExclusive, &first), 0);
  onlooker = dup(first);
  EXPECT_EQ(files.Close(first), 0);
  EXPECT_EQ(files.Open(dir / "file", kOpenReadWriteExclusive, &second), 0);
  EXPECT_EQ(pauses, 1);  // the lock lingered, and the second try took it
  EXPECT_EQ(files.Close(second), 0);
}

TEST(PosixFileSystem, TransfersGoOnFromTheSeekAndWriteChangesOnlyItsBytes) {
  ScratchDir dir;
  PosixFileSystem files;
  WriteFile(dir / "file", "abcdef");
  int handle = -1;
  ASSERT_EQ(files.Open(dir / "file", kOpenReadWrite, &handle), 0);
  uint8_t buffer[8];
  size_t done = 0;
  ASSERT_EQ(files.Seek(handle, 4), 0);
  EXPECT_EQ(files.Read(handle, buffer, sizeof buffer, &done), 0);
  EXPECT_EQ(done, 2u);
  ASSERT_EQ(files.Seek(handle, 1), 0);
  EXPECT_EQ(files.Write(handle, reinterpret_cast<const uint8_t*>("XY"), 2), 0);
  EXPECT_EQ(files.Read(handle, buffer, 2, &done), 0);  // goes on behind the written bytes
  EXPECT_EQ(std::string(buffer, buffer + done), "de");
  uint64_t size = 0;
  EXPECT_EQ(files.Size(handle, &size), 0);
  EXPECT_EQ(size, 6u);
  EXPECT_EQ(files.Close(handle), 0);
  EXPECT_EQ(ReadFile(dir / "file"), "aXYdef");
}

TEST(PosixFileSystem, WritePastAFileSizeLimitIsAWriteError) {
  ScratchDir dir;
  WriteFile(dir / "file", std::string(100, 'a'));
  const testing::CapturedExit result = testing::CaptureExitInChild([&] {
    PosixFileSystem files;
    const rlimit limit{90, 90};
    setrlimit(RLIMIT_FSIZE, &limit);
    int handle = -1;
    if (files.Open(dir / "file", kOpenReadWriteExclusive, &handle) != 0) _exit(1);
    files.Seek(handle, 80);
    const std::string bytes(20, 'b');
    _exit(files.Write(handle, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  });
  EXPECT_EQ(result.code, kDosWriteError);
}

}  // namespace
}  // namespace rod
