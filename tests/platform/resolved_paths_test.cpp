/*
 * Tests that ResolvedPaths, which remembers the path it resolved for a DOS-style name, still
 * answers as a fresh ResolvePath would after entries on the way are created, deleted or renamed.
 * It also tests that PosixFileSystem checks the entry's type again at open when a regular file it
 * opened before is replaced by a fifo.
 */
#include "platform/resolved_paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/dos_errors.h"
#include "platform/dos_path.h"
#include "platform/posix_file_system.h"
#include "support/file_fixture.h"

namespace rod {
namespace {

using testing::MakeDirectory;
using testing::TempDir;
using testing::WriteFile;

// A remembered name must follow every change that would make a fresh lookup differ.
TEST(ResolvedPaths, FollowsChangesOnTheWay) {
  TempDir dir;
  MakeDirectory(dir / "igm");
  WriteFile(dir / "igm/glimplay.dat", "a");
  ResolvedPaths paths;
  const std::string name = dir.path() + "/IGM/GLIMPLAY.DAT";
  // Resolve returns an optional, and the lambda dereferences it, so every name here must resolve.
  // All calls share one ResolvedPaths, so each call after the first tests the remembered answer.
  const auto resolve = [&] { return *paths.Resolve(name); };
  EXPECT_EQ(resolve(), dir / "igm/glimplay.dat");
  // The repeated call is answered from memory and must match the lookup.
  EXPECT_EQ(resolve(), dir / "igm/glimplay.dat");

  WriteFile(dir / "igm/GLIMPLAY.DAT", "b");  // the exact case now wins
  // A newly created exact-case entry must displace the remembered lower-case match.
  EXPECT_EQ(resolve(), dir / "igm/GLIMPLAY.DAT");
  ASSERT_EQ(unlink((dir / "igm/GLIMPLAY.DAT").c_str()), 0);
  // Once the exact match is gone, the name falls back to the lower-case file.
  EXPECT_EQ(resolve(), dir / "igm/glimplay.dat");

  ASSERT_EQ(rename((dir / "igm").c_str(), (dir / "IGM").c_str()), 0);  // a directory on the way
  // The directory's new case must show in the answer, not the remembered one.
  EXPECT_EQ(resolve(), dir / "IGM/glimplay.dat");

  WriteFile(dir / "unrelated", "");  // other entries leave the answer as it was
  EXPECT_EQ(resolve(), dir / "IGM/glimplay.dat");
  // Both sides are optionals, so this holds only if the uncached lookup found the same path.
  EXPECT_EQ(resolve(), ResolvePath(name));
}

TEST(ResolvedPaths, ARegularFileReplacedIsCheckedAgain) {
  TempDir dir;
  WriteFile(dir / "glimplay.dat", "x");
  PosixFileSystem files;
  const std::string name = dir.path() + "/GLIMPLAY.DAT";
  int handle = -1;
  ASSERT_TRUE(files.Exists(name));
  ASSERT_EQ(files.Open(name, kOpenReadWriteExclusive, &handle), kDosOk);
  files.Close(handle);

  ASSERT_EQ(unlink((dir / "glimplay.dat").c_str()), 0);
  EXPECT_FALSE(files.Exists(name));
  ASSERT_EQ(mkfifo((dir / "glimplay.dat").c_str(), 0600), 0);
  EXPECT_TRUE(files.Exists(name));
  // The fifo exists, but the open refuses it with access denied.
  EXPECT_EQ(files.Open(name, kOpenReadWriteExclusive, &handle), kDosAccessDenied);
}

}  // namespace
}  // namespace rod
