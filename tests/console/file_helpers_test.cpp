/*
 * Tests the path and file helpers against real scratch directories. Some tests wrap the real file
 * system in FaultyFileSystem to fail a chosen call with a chosen DOS error code, or to set the
 * executable path. CaptureExit then records the exit code and the "Runtime error" report when a
 * failure ends the program. The tests cover path separators, the program's directory, deletion,
 * appending a line, reading text files and loading censor.dat.
 */
#include "console/file_helpers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "console/text_file.h"
#include "platform/dos_errors.h"
#include "platform/system.h"
#include "support/exit_capture.h"
#include "support/faulty_file_system.h"
#include "support/file_fixture.h"

namespace rod {
namespace {

using testing::CaptureExit;
using testing::FaultyFileSystem;
using testing::FileCall;
using testing::MakeDirectory;
using testing::PathExists;
using testing::ReadFile;
using testing::WriteFile;

TEST(AddBackslash, AppendsTheSeparatorOnlyWhereNoneEndsThePath) {
  // A "/" is appended only when the path ends in neither "/" nor "\", so "C:\\GAMES" gets a
  // forward slash. "C:", an empty path and a 255-character path are left unchanged.
  struct Case {
    std::string path;
    std::string expected;
  } cases[] = {
      {"/HOME/BBS", "/HOME/BBS/"},
      {"C:\\GAMES", "C:\\GAMES/"},
      {"C:\\GAMES\\", "C:\\GAMES\\"},
      {"/HOME/", "/HOME/"},
      {"C:", "C:"},
      {"", ""},
      {std::string("A\0", 2), std::string("A\0", 2)},
      {std::string(255, 'x'), std::string(255, 'x')},  // no room left for the separator
  };
  for (const Case& c : cases) EXPECT_EQ(AddBackslash(c.path), c.expected) << c.path;
}

// Only one separator is removed, so "C:\\A\\\\" keeps one backslash and "/a" is unchanged.
TEST(RemoveBackslash, RemovesOneFinalSeparator) {
  struct Case {
    std::string path;
    std::string expected;
  } cases[] = {{"C:\\", "C:"}, {"C:\\A\\\\", "C:\\A\\"}, {"/a//", "/a/"}, {"/a", "/a"}, {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(RemoveBackslash(c.path), c.expected) << c.path;
}

TEST(ProgramDirectory, IsTheDirectoryPartWithoutItsFinalSeparator) {
  SystemFileSystem real;
  // FaultyFileSystem lets each case set the executable path that ProgramDirectory reads.
  FaultyFileSystem files(real);
  struct Case {
    std::string executable;
    std::string expected;
  } cases[] = {
      {"/usr/local/bin/rodededa", "/usr/local/bin"},
      {"C:\\TOOLS\\RODEDEDA.EXE", "C:\\TOOLS"},
      {"C:\\RODEDEDA.EXE", "C:"},
      {"rodededa", ""},
      {"/" + std::string(300, 'd') + "/rodededa", "/" + std::string(300, 'd')},
  };
  for (const Case& c : cases) {
    // The 300-character directory comes back whole, so the directory part is not cut to 255
    // characters.
    files.executable_path = c.executable;
    EXPECT_EQ(ProgramDirectory(files), c.expected) << c.executable;
  }
  EXPECT_FALSE(ProgramDirectory(real).empty());
}

// Names are matched without regard to case, so GLIMPLAY.DAX removes glimplay.dax. A directory and
// a missing name are passed over without ending the program. FileExists also matches the ?
// wildcard and reports the directory that was left.
TEST(FileHelpers, DeleteRemovesFilesAndQuietlyLeavesWhatItCannot) {
  ScratchDir dir;
  SystemFileSystem files;
  WriteFile(dir / "glimplay.dax", "x");
  MakeDirectory(dir / "adir");
  DeleteFileIfPresent(files, dir / "GLIMPLAY.DAX");
  DeleteFileIfPresent(files, dir / "ADIR");
  DeleteFileIfPresent(files, dir / "MISSING");
  EXPECT_FALSE(PathExists(dir / "glimplay.dax"));
  EXPECT_TRUE(PathExists(dir / "adir"));
  EXPECT_TRUE(FileExists(files, dir / "AD?R"));
}

// The mark is cut from the first 0x1A found, so "old\x1a\r\n\x1a" becomes "oldnew\r\n". A mark
// followed by 200 more bytes is not found and stays in the file, and delete_first discards the old
// contents.
TEST(AppendLineToFile, WritesFreshOrAppendsAfterCuttingTheEndOfFileMark) {
  ScratchDir dir;
  SystemFileSystem files;
  const std::string far_mark = "a\x1a" + std::string(200, 'b');
  struct Case {
    const char* what;
    std::optional<std::string> before;
    bool delete_first;
    std::string after;
  } cases[] = {
      {"missing file", std::nullopt, false, "new\r\n"},
      {"fresh", "old\r\nlines\r\n", true, "new\r\n"},
      {"appended", "old\r\n", false, "old\r\nnew\r\n"},
      {"mark at the end", "old\r\n\x1a", false, "old\r\nnew\r\n"},
      {"first of two marks", "old\x1a\r\n\x1a", false, "oldnew\r\n"},
      {"mark too far back", far_mark, false, far_mark + "new\r\n"},
  };
  for (const Case& c : cases) {
    const std::string path = dir / "out.txt";
    // Each case starts without out.txt; remove fails quietly when the file is absent.
    std::remove(path.c_str());
    if (c.before) WriteFile(path, *c.before);
    AppendLineToFile(files, "new", path, c.delete_first);
    EXPECT_EQ(ReadFile(path), c.after) << c.what;
  }
}

// With delete_first set, the calls run in this order: create, close, open, size, read, write,
// close. The second close is the one after writing. Each failure becomes the exit code, and the
// report names the function and the path as it was passed.
TEST(AppendLineToFile, EveryFailingStepEndsTheProgram) {
  ScratchDir dir;
  SystemFileSystem real;
  struct Case {
    FileCall call;
    int nth;
    int error;
  } cases[] = {
      {FileCall::kCreate, 1, kDosAccessDenied},   {FileCall::kClose, 1, kDosWriteError},
      {FileCall::kOpen, 1, kDosTooManyOpenFiles}, {FileCall::kSize, 1, kDosInvalidHandle},
      {FileCall::kRead, 1, kDosReadError},        {FileCall::kWrite, 1, kDosWriteError},
      {FileCall::kClose, 2, kDosWriteError},
  };
  for (const Case& c : cases) {
    FaultyFileSystem files(real);
    files.FailCall(c.call, c.nth, c.error);
    const std::string name = dir / "NEW.CFG";
    std::remove((dir / "NEW.CFG").c_str());
    const testing::CapturedExit result =
        CaptureExit([&] { AppendLineToFile(files, "line", name, true); });
    EXPECT_EQ(result.code, c.error) << static_cast<int>(c.call) << " #" << c.nth;
    char number[4];
    // "%03d" pads the code to three digits, for example 5 to "005"; the four-byte buffer holds
    // those digits and the terminator.
    std::snprintf(number, sizeof number, "%03d", c.error);
    EXPECT_EQ(result.report,
              "Runtime error " + std::string(number) + " at AppendLineToFile (" + name + ").");
  }
}

TEST(AppendLineToFile, ADirectoryInTheFilesPlaceEndsTheProgram) {
  ScratchDir dir;
  SystemFileSystem files;
  // The upper-cased name passed below finds this lower-case directory, and opening it fails with
  // access denied.
  MakeDirectory(dir / "out.txt");
  EXPECT_EQ(CaptureExit([&] { AppendLineToFile(files, "x", dir / "OUT.TXT", true); }).code,
            kDosAccessDenied);
}

TEST(TextFileReader, LinesEndAtCrOrLfAndTheFileAtCharacter26) {
  ScratchDir dir;
  SystemFileSystem files;
  // More than one 128-byte buffer, so that a line end falls across two reads.
  const std::string long_line(127, 'L');
  // CRLF, a lone CR and a lone LF each end exactly one line. Nothing after the 0x1A byte is
  // returned.
  WriteFile(dir / "t.txt", "one\r\ntwo\rthree\n" + long_line + "\r\nfour\r\n\x1ahidden\r\n");
  TextFileReader reader(files, dir / "t.txt", "test");
  std::vector<std::string> lines;
  while (!reader.AtEnd()) lines.push_back(reader.ReadLine(255));
  reader.Close();
  // The 127-character line comes back whole even though its CRLF falls across two reads.
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", long_line, "four"}));
}

// At most seven lines are read and each is cut to ten characters. An empty file gives one empty
// line. A missing file gives no lines and is never opened, which the open count checks.
TEST(StartUtilities, ReadsUpToSevenLinesOfCensorDatFromTheProgramsDirectory) {
  ScratchDir dir;
  SystemFileSystem real;
  struct Case {
    const char* what;
    std::optional<std::string> content;
    std::vector<std::string> lines;
  } cases[] = {
      {"nine lines",
       "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n",
       {"1", "2", "3", "4", "5", "6", "7"}},
      {"empty", "", {""}},
      {"long lines cut at ten", "0123456789abc\r\nx", {"0123456789", "x"}},
      {"missing", std::nullopt, {}},
  };
  for (const Case& c : cases) {
    std::remove((dir / "censor.dat").c_str());
    if (c.content) WriteFile(dir / "censor.dat", *c.content);
    FaultyFileSystem files(real);
    // censor.dat is looked up in the directory of this executable path, not in the current
    // directory.
    files.executable_path = dir / "rodededa";
    EXPECT_EQ(StartUtilities(files), c.lines) << c.what;
    EXPECT_EQ(files.Calls(FileCall::kOpen), c.content ? 1 : 0) << c.what;
  }
}

TEST(StartUtilities, FindsCensorDatBesideTheProgramHoweverLongItsDirectory) {
  ScratchDir dir;
  std::string deep = dir.path();
  // Nested 40-character directories until the path passes 200 characters.
  while (deep.size() < 200) {
    deep += "/" + std::string(40, 'd');
    MakeDirectory(deep);
  }
  WriteFile(deep + "/censor.dat", "word\r\n");
  SystemFileSystem real;
  FaultyFileSystem files(real);
  files.executable_path = deep + "/rodededa";
  EXPECT_EQ(StartUtilities(files), std::vector<std::string>{"word"});
}

TEST(StartUtilities, ACensorDatThatCannotBeReadEndsTheProgram) {
  ScratchDir dir;
  SystemFileSystem real;
  // A directory named censor.dat makes the open fail with access denied, and the report carries
  // the full path.
  MakeDirectory(dir / "censor.dat");
  FaultyFileSystem files(real);
  files.executable_path = dir / "rodededa";
  const testing::CapturedExit result = CaptureExit([&] { StartUtilities(files); });
  EXPECT_EQ(result.code, kDosAccessDenied);
  EXPECT_EQ(result.report, "Runtime error 005 at StartUtilities (" + dir.path() + "/censor.dat).");

  rmdir((dir / "censor.dat").c_str());
  WriteFile(dir / "censor.dat", "a\r\n");
  // After the file is made readable, a failing read or close still ends the program with the
  // injected error.
  for (const FileCall call : {FileCall::kRead, FileCall::kClose}) {
    FaultyFileSystem failing(real);
    failing.executable_path = dir / "rodededa";
    failing.FailCall(call, 1, call == FileCall::kRead ? kDosReadError : kDosInvalidHandle);
    EXPECT_EQ(CaptureExit([&] { StartUtilities(failing); }).code,
              call == FileCall::kRead ? kDosReadError : kDosInvalidHandle);
  }
}

}  // namespace
}  // namespace rod
