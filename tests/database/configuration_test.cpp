/*
 * Tests ReadConfiguration, which takes the module directory from RODEDEDA.CFG in the current
 * directory. When that file does not exist, ReadConfiguration asks for the directory in an
 * Installation window and writes the answer as the file. The tests also cover how file failures
 * end the program, and RemoveDaxFile. Each fixture runs in its own scratch directory made current,
 * with a scripted terminal supplied by HeadlessMachine.
 */
#include "database/configuration.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/dos_errors.h"
#include "platform/system.h"
#include "support/exit_capture.h"
#include "support/faulty_file_system.h"
#include "support/file_fixture.h"
#include "support/record_fixture.h"
#include "support/screen_text.h"
#include "support/test_keys.h"
#include "tools/headless_machine.h"

namespace rod {
namespace {

using testing::CaptureExit;
using testing::PathExists;
using testing::ReadFile;
using testing::WriteFile;

// A fresh current directory, a scripted operator and the editor's state.
struct ConfigurationFixture : HeadlessMachine {
  ScratchDir dir;
  // Members are built in declaration order, so the directory exists before it becomes current.
  ChangeDirectory cd{dir.path()};
  SystemFileSystem files;
  // Built after files, which it takes.
  Database database{files};
};

TEST(Installation, WritesTheAnswerUpperCasedWithASeparatorAsTheOnlyLine) {
  struct Case {
    const char* what;
    std::string typed;
    // The answer is upper-cased, and a "/" is added only when it ends in neither separator; "c:"
    // is left as it is. Pressing Esc writes an empty line.
    bool escape;  // Esc after the typing instead of Enter
    std::string line;
  } cases[] = {
      {"plain directory", "/home/bbs/igm", false, "/HOME/BBS/IGM/"},
      {"ending in a slash", "/home/bbs/igm/", false, "/HOME/BBS/IGM/"},
      {"ending in a backslash", "c:\\bbs\\igm\\", false, "C:\\BBS\\IGM\\"},
      {"DOS directory", "c:\\bbs\\igm", false, "C:\\BBS\\IGM/"},
      {"drive only", "c:", false, "C:"},
      {"empty answer", "", false, ""},
      {"cancelled", "/somewhere", true, ""},
  };
  for (const Case& c : cases) {
    ConfigurationFixture fixture;
    fixture.terminal.Type(c.typed).Push(c.escape ? kEscKey : kEnterKey);
    // After the window closes, the screen must be exactly as it was before the question.
    const Screen before = fixture.machine.screen;
    ReadConfiguration(fixture.database, fixture.machine);
    EXPECT_EQ(ReadFile(fixture.dir / "RODEDEDA.CFG"), c.line + "\r\n") << c.what;
    EXPECT_EQ(fixture.database.IgmDirectory, c.line) << c.what;
    EXPECT_EQ(fixture.machine.screen, before) << c.what;
    EXPECT_TRUE(testing::ScreenShows(fixture.terminal.last_shown, " Installation ")) << c.what;
    EXPECT_TRUE(
        testing::ScreenShows(fixture.terminal.last_shown, "Enter dir. path to Glimmerfen IGM"));
    EXPECT_TRUE(fixture.terminal.keys.empty()) << c.what;
  }
}

TEST(Installation, TheAnswerReachesTheDatabaseWhateverItsCase) {
  ConfigurationFixture fixture;
  testing::MakeDirectory(fixture.dir / "bbs/igm");
  WriteFile(fixture.dir / "bbs/igm/glimplay.dat", testing::PatternFile(2));
  // The typed path is upper-cased, yet the lower-case glimplay.dat is still found, so the database
  // lookup matches names regardless of case.
  fixture.terminal.Type(fixture.dir.path() + "/bbs/igm").Push(kEnterKey);
  ReadConfiguration(fixture.database, fixture.machine);
  fixture.database.CurrentIndex = 1;
  ReadCurrentRecord(fixture.database);
  EXPECT_EQ(testing::ToString(PackRecord(fixture.database.CurrentRecord)),
            testing::PatternRecordBytes(1));
}

// An existing file is never rewritten and no key is read. The value comes from the first line
// only, is upper-cased, keeps its spaces and is cut to 255 characters.
TEST(Configuration, AnExistingFileIsReadWithoutAQuestion) {
  struct Case {
    const char* what;
    std::string content;
    std::string directory;
  } cases[] = {
      {"written by the installation", "/HOME/BBS/IGM/\r\n", "/HOME/BBS/IGM/"},
      {"empty", "", ""},
      {"hand-written without a separator", "c:\\bbs\\igm", "C:\\BBS\\IGM"},
      {"a second line ignored", "/a/\r\n/b/\r\n", "/A/"},
      {"line feeds alone", "/a/\n/b/\n", "/A/"},
      {"end-of-file mark", "/a/\x1a/b/", "/A/"},
      {"spaces kept", " /a b/ \r\n", " /A B/ "},
      {"a 300-character line", std::string(300, 'x') + "\r\nsecond", std::string(255, 'X')},
  };
  for (const Case& c : cases) {
    ConfigurationFixture fixture;
    WriteFile(fixture.dir / "rodededa.cfg", c.content);
    ReadConfiguration(fixture.database, fixture.machine);
    EXPECT_EQ(fixture.database.IgmDirectory, c.directory) << c.what;
    EXPECT_EQ(fixture.terminal.keys_read, 0) << c.what;
    EXPECT_EQ(ReadFile(fixture.dir / "rodededa.cfg"), c.content) << c.what;
  }
  ConfigurationFixture fixture;
  WriteFile(fixture.dir / "RODEDEDA.CFG", "c:\\bbs\\igm");
  ReadConfiguration(fixture.database, fixture.machine);
  ComposeDatabasePath(fixture.database);
  // A directory read from the file gets no separator added, so the file name is joined straight
  // onto it.
  EXPECT_EQ(fixture.database.DatabasePath, "C:\\BBS\\IGMGLIMPLAY.DAT");
}

// Failures while reading an existing file are reported as ReadConfiguration. Failures while
// writing a new one are reported as AppendLineToFile. Both reports show the upper-case file name.
TEST(Configuration, FailuresEndTheProgramWithTheReport) {
  using testing::FileCall;
  struct Case {
    const char* what;
    bool exists;
    FileCall call;
    int error;
    const char* place;
  } cases[] = {
      {"open", true, FileCall::kOpen, kDosAccessDenied, "ReadConfiguration (RODEDEDA.CFG)"},
      {"read", true, FileCall::kRead, kDosReadError, "ReadConfiguration (RODEDEDA.CFG)"},
      {"close", true, FileCall::kClose, kDosInvalidHandle, "ReadConfiguration (RODEDEDA.CFG)"},
      {"create", false, FileCall::kCreate, kDosAccessDenied, "AppendLineToFile (RODEDEDA.CFG)"},
      {"write", false, FileCall::kWrite, kDosWriteError, "AppendLineToFile (RODEDEDA.CFG)"},
  };
  for (const Case& c : cases) {
    ConfigurationFixture fixture;
    if (c.exists) WriteFile(fixture.dir / "RODEDEDA.CFG", "/a/\r\n");
    fixture.terminal.Type("/igm").Push(kEnterKey);
    // The failing wrapper is given its own Database. The fixture's database stays on the unwrapped
    // file system.
    testing::FaultyFileSystem files(fixture.files);
    files.FailCall(c.call, 1, c.error);
    Database database(files);
    const testing::CapturedExit result =
        CaptureExit([&] { ReadConfiguration(database, fixture.machine); });
    EXPECT_EQ(result.code, c.error) << c.what;
    char number[4];
    std::snprintf(number, sizeof number, "%03d", c.error);
    EXPECT_EQ(result.report, "Runtime error " + std::string(number) + " at " + c.place + ".")
        << c.what;
  }
  ConfigurationFixture fixture;
  // A directory in the file's place ends the program with access denied.
  testing::MakeDirectory(fixture.dir / "RODEDEDA.CFG");
  EXPECT_EQ(CaptureExit([&] { ReadConfiguration(fixture.database, fixture.machine); }).code,
            kDosAccessDenied);
}

// Both spellings of the name are removed from the current directory. The copy inside igm is left
// untouched.
TEST(RemoveDaxFile, RemovesItFromTheCurrentDirectoryOnly) {
  for (const char* name : {"GLIMPLAY.DAX", "glimplay.dax"}) {
    ConfigurationFixture fixture;
    testing::MakeDirectory(fixture.dir / "igm");
    WriteFile(fixture.dir / name, "x");
    WriteFile(fixture.dir / "igm/GLIMPLAY.DAX", "x");
    RemoveDaxFile(fixture.files);
    EXPECT_FALSE(PathExists(fixture.dir / name)) << name;
    EXPECT_TRUE(PathExists(fixture.dir / "igm/GLIMPLAY.DAX")) << name;
  }
  ConfigurationFixture fixture;
  testing::MakeDirectory(fixture.dir / "GLIMPLAY.DAX");
  RemoveDaxFile(fixture.files);  // cannot be deleted: left in place, no report
  EXPECT_TRUE(PathExists(fixture.dir / "GLIMPLAY.DAX"));
}

}  // namespace
}  // namespace rod
