/*
 * Checks the DOS-style name helpers. WildcardMatch compares a name to a pattern regardless of
 * case, where ? takes exactly one character and * any run. SplitAtLastSeparator cuts after the
 * last slash or backslash and keeps that separator with the directory.
 */
#include "platform/dos_path.h"

#include <gtest/gtest.h>

namespace rod {
namespace {

TEST(DosPath, WildcardsIgnoreCase) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {
      {"*", "anything", true},
      {"*.dat", "GLIMPLAY.DAT", true},
      {"GLIM?LAY.*", "glimplay.dax", true},
      {"*.dat", "glimplay.da", false},
      {"a*b*c", "aXXbYYbc", true},
      {"a*b", "abc", false},
      {"?", "", false},
      {"x?", "x", false},
  };
  // a*b against abc fails because the pattern must reach the end of the name, not just a prefix of
  // it.
  for (const Case& c : cases) {
    EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
  }
}

TEST(DosPath, SplitsAtTheLastSeparatorOfEitherKind) {
  struct Case {
    const char* name;
    const char* directory;
    const char* last;
  } cases[] = {
      {"C:\\BBS\\GLIMPLAY.DAT", "C:\\BBS\\", "GLIMPLAY.DAT"},
      {"a/b\\c", "a/b\\", "c"},
      {"GLIMPLAY.DAT", "", "GLIMPLAY.DAT"},
      {"dir/", "dir/", ""},
  };
  for (const Case& c : cases) {
    const SplitName split = SplitAtLastSeparator(c.name);
    EXPECT_EQ(split.directory, c.directory) << c.name;
    EXPECT_EQ(split.last, c.last) << c.name;
  }
}

}  // namespace
}  // namespace rod
