// What the lookup promises on real directories: a name leads where a fresh lookup would,
// and follows renames and deletions at the next operation.
#include "platform/posix/remembered_paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/dos_errors.h"
#include "platform/posix/posix_file_system.h"
#include "support/file_fixture.h"

namespace rod {
namespace {

using testing::MakeDirectory;
using testing::WriteFile;

// The file's bytes as read through `files`, or "error N".
std::string Contents(FileSystem& files, const std::string& name) {
  int handle = -1;
  if (const int error = files.Open(name, kOpenReadWriteExclusive, &handle)) {
    return "error " + std::to_string(error);
  }
  uint8_t buffer[64];
  size_t done = 0;
  files.Read(handle, buffer, sizeof buffer, &done);
  files.Close(handle);
  return std::string(buffer, buffer + done);
}

void Rename(const std::string& from, const std::string& to) {
  ASSERT_EQ(std::rename(from.c_str(), to.c_str()), 0) << from << " -> " << to;
}

TEST(RememberedPaths, NamesLeadWhereAFreshLookupWould) {
  ScratchDir dir;
  MakeDirectory(dir / "igm");
  WriteFile(dir / "igm/glimplay.dat", "lower");
  WriteFile(dir / "igm/GLIMPLAY.DAT", "exact");
  WriteFile(dir / "igm/Glimplay.dat", "mixed");
  ChangeDirectory cd(dir.path());
  PosixFileSystem files;
  struct Case {
    std::string name;
    const char* contents;
  } cases[] = {
      {"IGM/GLIMPLAY.DAT", "exact"},  // the exact case wins
      {"igm\\glimplay.dat", "lower"},
      {"Igm\\Glimplay.dat", "mixed"},
      {"IGM\\Glimplay.DAT", "exact"},  // else the first in byte order
      {dir.path() + "\\IGM\\GLIMPLAY.DAT", "exact"},
      {dir.path() + "/igm//glimplay.dat", "lower"},
      {"./IGM/../igm/Glimplay.dat", "mixed"},
  };
  for (int pass = 0; pass < 2; ++pass) {  // looked up, then remembered
    for (const Case& c : cases) EXPECT_EQ(Contents(files, c.name), c.contents) << c.name;
  }
}

TEST(RememberedPaths, FollowsARenamedDirectoryAndReportsOneMovedAway) {
  ScratchDir dir;
  MakeDirectory(dir / "igm");
  WriteFile(dir / "igm/glimplay.dat", "records");
  ChangeDirectory cd(dir.path());
  for (const std::string& directory : {std::string("IGM\\"), dir.path() + "/IGM/"}) {
    SCOPED_TRACE(directory);
    const std::string name = directory + "GLIMPLAY.DAT";
    const std::string pattern = directory + "*.DAT";
    PosixFileSystem files;
    EXPECT_EQ(Contents(files, name), "records");
    EXPECT_TRUE(files.Exists(pattern));

    Rename(dir / "igm", dir / "Igm");
    EXPECT_EQ(Contents(files, name), "records");
    EXPECT_TRUE(files.Exists(name));
    EXPECT_TRUE(files.Exists(pattern));

    Rename(dir / "Igm", dir / "elsewhere");
    EXPECT_EQ(Contents(files, name), "error 3");
    EXPECT_FALSE(files.Exists(name));
    EXPECT_FALSE(files.Exists(pattern));

    Rename(dir / "elsewhere", dir / "igm");
    EXPECT_EQ(Contents(files, name), "records");
  }
}

TEST(RememberedPaths, FindsAFileRecreatedInAnotherCase) {
  ScratchDir dir;
  WriteFile(dir / "glimplay.dat", "old");
  ChangeDirectory cd(dir.path());
  PosixFileSystem files;
  ASSERT_EQ(Contents(files, "GLIMPLAY.DAT"), "old");
  ASSERT_EQ(unlink("glimplay.dat"), 0);
  EXPECT_EQ(Contents(files, "GLIMPLAY.DAT"), "error 2");
  WriteFile(dir / "Glimplay.Dat", "new");
  EXPECT_TRUE(files.Exists("GLIMPLAY.DAT"));
  EXPECT_EQ(Contents(files, "GLIMPLAY.DAT"), "new");
  EXPECT_EQ(files.Delete("GLIMPLAY.DAT"), kDosOk);
  EXPECT_FALSE(testing::PathExists(dir / "Glimplay.Dat"));
}

// A better match that appears later is not looked for: the next run finds it.
TEST(RememberedPaths, ABetterMatchCreatedMeanwhileCountsFromTheNextRun) {
  ScratchDir dir;
  WriteFile(dir / "glimplay.dat", "lower");
  const std::string name = dir.path() + "/GLIMPLAY.DAT";
  PosixFileSystem files;
  ASSERT_EQ(Contents(files, name), "lower");
  WriteFile(dir / "GLIMPLAY.DAT", "exact");
  EXPECT_EQ(Contents(files, name), "lower");
  PosixFileSystem next_run;
  EXPECT_EQ(Contents(next_run, name), "exact");
}

// Whatever takes the file's place after its first open is no regular file's stand-in: it
// is refused at the open after a fresh lookup, and by every write and size in any case.
TEST(RememberedPaths, NothingButARegularFileTakesARecord) {
  ScratchDir dir;
  WriteFile(dir / "glimplay.dat", "x");
  const std::string name = dir.path() + "/GLIMPLAY.DAT";
  PosixFileSystem files;
  ASSERT_EQ(Contents(files, name), "x");

  ASSERT_EQ(unlink((dir / "glimplay.dat").c_str()), 0);
  EXPECT_FALSE(files.Exists(name));
  ASSERT_EQ(mkfifo((dir / "glimplay.dat").c_str(), 0600), 0);
  EXPECT_TRUE(files.Exists(name));
  EXPECT_EQ(Contents(files, name), "error 5");

  ASSERT_EQ(unlink((dir / "glimplay.dat").c_str()), 0);
  WriteFile(dir / "glimplay.dat", "x");
  ASSERT_EQ(Contents(files, name), "x");
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  Rename(dir / "fifo", dir / "glimplay.dat");  // no lookup comes between
  int handle = -1;
  ASSERT_EQ(files.Open(name, kOpenReadWriteExclusive, &handle), kDosOk);
  uint64_t size = 0;
  EXPECT_EQ(files.Size(handle, &size), kDosAccessDenied);
  EXPECT_EQ(files.Write(handle, reinterpret_cast<const uint8_t*>("y"), 1), kDosAccessDenied);
  size_t done = 0;
  uint8_t byte = 0;
  EXPECT_EQ(files.Read(handle, &byte, 1, &done), kDosReadError);
  EXPECT_EQ(files.Close(handle), kDosOk);
}

}  // namespace
}  // namespace rod
