// The command line: which parameters are options, which are refused and how, what the
// answers print, and the change of directory before anything else.
#include "editor/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/program_exit.h"
#include "platform/system.h"
#include "support/faulty_file_system.h"
#include "support/file_fixture.h"

namespace rod {
namespace {

using testing::FileCall;

// One run's outcome as the tests see it. It holds the exit code, everything written to each
// stream, and the total of file-system calls, so a test can show that a refused line touched no
// file.
struct Answer {
  // Empty when RunCommandLine gives no exit code. The directory test expects exactly that when the
  // line is accepted and the editor should go on to start.
  std::optional<int> code;
  std::string out, err;
  int file_calls = 0;  // every call the run made on the file system
};

// Parses the parameters and runs them against the real file system, wrapped in FaultyFileSystem so
// each call is counted. The version text is fixed at "9.8.7" so the version test can look for it.
Answer Ask(const std::vector<std::string>& parameters) {
  SystemFileSystem system;
  testing::FaultyFileSystem files(system);
  std::ostringstream out, err;
  Answer answer;
  // Parsing never fails on its own: a refusal travels in the parsed command, and RunCommandLine is
  // what prints it and picks the exit code.
  answer.code = RunCommandLine(ParseCommandLine(parameters), files, {out, err, "9.8.7"});
  answer.out = out.str();
  answer.err = err.str();
  // Sums the calls of every kind from 0 up to kCount, so any kind listed before kCount is counted
  // without a change here.
  for (int kind = 0; kind < static_cast<int>(FileCall::kCount); ++kind)
    answer.file_calls += files.Calls(static_cast<FileCall>(kind));
  return answer;
}

// Brackets each parameter so empty ones and spaces show in a failure message, e.g. {"a b", ""}
// gives "[a b][]".
std::string Shown(const std::vector<std::string>& parameters) {
  std::string shown;
  for (const std::string& parameter : parameters) shown += "[" + parameter + "]";
  return shown;
}

// The cases pin these rules. /DEBUG counts, in any case, only as the first plain parameter. An
// empty parameter is accepted. -C takes the next parameter even when it looks like an option, so
// {"-C", "-R"} enters "-R" and is not read-only. Help wins over version in either order, version
// wins over --check, and the last --export wins.
TEST(CommandLine, ParametersChooseTheModeAndTheEditorsOptions) {
  const struct {
    std::vector<std::string> parameters;
    CommandMode mode;
    bool debug, read_only;
    // Every directory in the order given, each one entered relative to the one before.
    std::vector<std::string> directories;
  } cases[] = {
      {{}, CommandMode::kEditor, false, false, {}},
      {{"/debug"}, CommandMode::kEditor, true, false, {}},
      {{"x", "/DEBUG"}, CommandMode::kEditor, false, false, {}},
      {{""}, CommandMode::kEditor, false, false, {}},
      {{"-R"}, CommandMode::kEditor, false, true, {}},
      {{"--read-only", "/DeBuG", "more"}, CommandMode::kEditor, true, true, {}},
      {{"-C", "/srv", "/DEBUG"}, CommandMode::kEditor, true, false, {"/srv"}},
      {{"--directory", "a b", "-C", "c", "-R"}, CommandMode::kEditor, false, true, {"a b", "c"}},
      {{"--directory=/srv", "-R"}, CommandMode::kEditor, false, true, {"/srv"}},
      {{"-C", "-R"}, CommandMode::kEditor, false, false, {"-R"}},
      {{"-h"}, CommandMode::kHelp, false, false, {}},
      {{"--help", "/DEBUG"}, CommandMode::kHelp, true, false, {}},
      {{"--version", "--help"}, CommandMode::kHelp, false, false, {}},
      {{"-V"}, CommandMode::kVersion, false, false, {}},
      {{"-V", "--check"}, CommandMode::kVersion, false, false, {}},
      {{"--check"}, CommandMode::kCheck, false, false, {}},
      {{"-R", "--check", "-C", "d"}, CommandMode::kCheck, false, true, {"d"}},
      {{"--export", "json"}, CommandMode::kExport, false, false, {}},
      {{"--export=csv", "--export", "json"}, CommandMode::kExport, false, false, {}},
  };
  for (const auto& c : cases) {
    const CommandLine command = ParseCommandLine(c.parameters);
    EXPECT_EQ(command.refusal, "") << Shown(c.parameters);
    EXPECT_EQ(command.mode, c.mode) << Shown(c.parameters);
    EXPECT_EQ(command.start.DebugMode, c.debug) << Shown(c.parameters);
    EXPECT_EQ(command.start.ReadOnly, c.read_only) << Shown(c.parameters);
    EXPECT_EQ(command.directories, c.directories) << Shown(c.parameters);
  }
  // The format is checked outside the table. The second line shows the later --export csv
  // overriding the earlier --export=json.
  EXPECT_EQ(ParseCommandLine({"--export", "json"}).format, ExportFormat::kJson);
  EXPECT_EQ(ParseCommandLine({"--export=json", "--export", "csv"}).format, ExportFormat::kCsv);
}

// A refusal gives exit code kExitUsage, nothing on standard output and one error line with a hint.
// It makes no file-system call, so every check comes before any directory is entered.
TEST(CommandLine, AWrongCommandLineIsRefusedWithOneLineAndSixtyFourTouchingNothing) {
  const struct {
    std::vector<std::string> parameters;
    const char* refusal;
  } cases[] = {
      {{"-x"}, "unknown option '-x'"},
      {{"--hepl"}, "unknown option '--hepl'"},
      {{"--HELP"}, "unknown option '--HELP'"},
      {{"-H"}, "unknown option '-H'"},
      {{"--version=1"}, "unknown option '--version=1'"},
      {{"--read-only=yes"}, "unknown option '--read-only=yes'"},
      {{"-RV"}, "unknown option '-RV'"},
      {{"-"}, "unknown option '-'"},
      {{"--"}, "unknown option '--'"},
      {{"--help", "-x"}, "unknown option '-x'"},
      {{"/DEBUG", "--debug"}, "unknown option '--debug'"},
      {{"-C"}, "option '-C' needs a directory"},
      {{"--directory"}, "option '--directory' needs a directory"},
      {{"--export"}, "option '--export' needs a format, csv or json"},
      {{"--export", "xml"}, "option '--export' needs a format, csv or json, not 'xml'"},
      {{"--export=CSV"}, "option '--export' needs a format, csv or json, not 'CSV'"},
      {{"--export", "csv", "--check"}, "--export and --check exclude each other"},
      {{"--check", "/srv/bbs/doors/lord/glimplay.dat"},
       "unexpected parameter '/srv/bbs/doors/lord/glimplay.dat' for --check"},
      {{"/DEBUG", "--export", "csv"}, "unexpected parameter '/DEBUG' for --export"},
      {{"--check", ""}, "unexpected parameter '' for --check"},
  };
  for (const auto& c : cases) {
    const Answer answer = Ask(c.parameters);
    EXPECT_EQ(answer.code, kExitUsage) << Shown(c.parameters);
    EXPECT_EQ(answer.out, "") << Shown(c.parameters);
    // For {"-x"} the whole line is "rodededa: unknown option '-x' (try 'rodededa --help')\n".
    EXPECT_EQ(answer.err, std::string("rodededa: ") + c.refusal + " (try 'rodededa --help')\n")
        << Shown(c.parameters);
    EXPECT_EQ(answer.file_calls, 0) << Shown(c.parameters);
  }
}

// The printed version is the one handed to RunCommandLine, here "9.8.7" from Ask.
TEST(CommandLine, VersionIsTheNameAndTheBuildsVersion) {
  for (const char* option : {"--version", "-V"}) {
    const Answer answer = Ask({option});
    EXPECT_EQ(answer.code, 0) << option;
    EXPECT_EQ(answer.out, "rodededa 9.8.7\n") << option;
    EXPECT_EQ(answer.err, "") << option;
    EXPECT_EQ(answer.file_calls, 0) << option;
  }
}

TEST(CommandLine, HelpListsEveryOptionInOneScreenAndEndsWithTheManual) {
  // -C names a directory that does not exist, yet help ends the run first. So there are no file
  // calls, and the text matches plain --help.
  const Answer answer = Ask({"-h", "-C", "/nowhere"});
  EXPECT_EQ(answer.code, 0);
  EXPECT_EQ(answer.err, "");
  EXPECT_EQ(answer.file_calls, 0) << "no directory entered";
  EXPECT_EQ(answer.out, Ask({"--help"}).out);
  EXPECT_TRUE(answer.out.starts_with("Usage: rodededa ")) << answer.out;
  // Each of these texts must appear somewhere in the help, options and exit numbers alike.
  for (const char* text : {"-C, --directory DIR", "-R, --read-only", "/DEBUG", "--export csv",
                           "--export json", "--check", "-h, --help", "-V, --version",
                           "RODEDEDA.CFG", "GLIMPLAY.DAT", " 64 ", " 66 ", " 70 ", " 74 "})
    EXPECT_NE(answer.out.find(text), std::string::npos) << text;
  EXPECT_TRUE(answer.out.ends_with("man rodededa\n")) << answer.out;
  // 80x24, with a row left for the shell's prompt.
  std::istringstream lines(answer.out);
  int count = 0;
  // Every line is at most 79 columns, and there are at most 23 lines.
  for (std::string line; std::getline(lines, line); ++count) EXPECT_LE(line.size(), 79u) << line;
  EXPECT_LE(count, 23);
}

TEST(CommandLine, AnUnwritableTextEndsWithSeventyFourAndSaysSo) {
  for (const char* option : {"--help", "--version"}) {
    SystemFileSystem files;
    // A stream built on a null buffer has badbit set, so every write to it fails.
    std::ostream lost(nullptr);  // every write fails, as on a full disk or a closed pipe
    std::ostringstream err;
    // The run ends with kExitOutputLost, and the error line names the option whose text was lost.
    EXPECT_EQ(RunCommandLine(ParseCommandLine({option}), files, {lost, err, "1"}), kExitOutputLost)
        << option;
    EXPECT_EQ(err.str(),
              std::string("rodededa: ") + option + ": cannot write to standard output\n");
  }
}

// The directories are entered one after another: "a", then "b" inside it, from the scratch
// directory. The final checks only hold from scratch/a/b, where "../../a" exists and "a" does not.
TEST(CommandLine, TheDirectoriesAreEnteredInTurnBeforeTheEditorStarts) {
  ScratchDir dir;
  testing::MakeDirectory(dir / "a");
  testing::MakeDirectory(dir / "a/b");
  const ChangeDirectory back(dir.path());
  SystemFileSystem files;
  std::ostringstream out, err;
  EXPECT_EQ(RunCommandLine(ParseCommandLine({"-C", "a", "--directory=b", "/DEBUG"}), files,
                           {out, err, "1"}),
            std::nullopt);
  EXPECT_EQ(out.str() + err.str(), "");
  EXPECT_TRUE(files.Exists("../../a"));
  EXPECT_FALSE(files.Exists("a"));
}

// Each case fails with kExitNoInput, nothing on standard output and one error line. A plain file
// is refused just like a missing path, even before --check. In the third case "." is entered
// before the failing name, and the control byte in that name is printed as a visible character.
TEST(CommandLine, ADirectoryThatCannotBeEnteredEndsWithSixtySixAndItsReason) {
  ScratchDir dir;
  testing::WriteFile(dir / "file", "x");
  const ChangeDirectory back(dir.path());
  const struct {
    std::vector<std::string> parameters;
    const char* err;
  } cases[] = {
      {{"-C", "missing"}, "rodededa: cannot enter the directory 'missing': path not found\n"},
      {{"-C", "file", "--check"}, "rodededa: cannot enter the directory 'file': path not found\n"},
      {{"-C", ".", "-C", "gone\x1b[2J"},
       "rodededa: cannot enter the directory 'gone←[2J': path not found\n"},
  };
  for (const auto& c : cases) {
    const Answer answer = Ask(c.parameters);
    EXPECT_EQ(answer.code, kExitNoInput) << Shown(c.parameters);
    EXPECT_EQ(answer.out, "") << Shown(c.parameters);
    EXPECT_EQ(answer.err, c.err) << Shown(c.parameters);
  }
}

}  // namespace
}  // namespace rod
