// The options that answer without the editor: which first parameters they take, what they
// print, and a text that cannot be written.
#include "editor/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/system.h"

namespace rod {
namespace {

struct Answer {
  std::optional<int> code;
  std::string out, err;
};

Answer Ask(const std::vector<std::string>& parameters) {
  std::ostringstream out, err;
  Answer answer;
  SystemFileSystem files;
  answer.code = RunCommandLineOption(parameters, files, {out, err, "9.8.7"});
  answer.out = out.str();
  answer.err = err.str();
  return answer;
}

TEST(CommandLine, OnlyAnExactFirstParameterIsAnOption) {
  struct Case {
    std::vector<std::string> parameters;
    bool option;
  } cases[] = {
      {{}, false},
      {{"/DEBUG"}, false},
      {{"/debug", "--help"}, false},
      {{"x", "--version"}, false},
      {{"--HELP"}, false},
      {{"--help=1"}, false},
      {{"-h"}, false},
      {{"--"}, false},
      {{""}, false},
      {{"--help"}, true},
      {{"--version"}, true},
      {{"--help", "/DEBUG"}, true},
      {{"--version", "anything", "else"}, true},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& parameter : c.parameters) shown += "[" + parameter + "]";
    const Answer answer = Ask(c.parameters);
    EXPECT_EQ(answer.code.has_value(), c.option) << shown;
    if (!c.option) {
      EXPECT_EQ(answer.out + answer.err, "") << shown;
    }
  }
}

TEST(CommandLine, VersionIsTheNameAndTheBuildsVersion) {
  const Answer answer = Ask({"--version"});
  EXPECT_EQ(answer.code, 0);
  EXPECT_EQ(answer.out, "rodededa 9.8.7\n");
  EXPECT_EQ(answer.err, "");
}

TEST(CommandLine, HelpNamesTheOptionsTheFilesAndTheManual) {
  const Answer answer = Ask({"--help"});
  EXPECT_EQ(answer.code, 0);
  EXPECT_EQ(answer.err, "");
  EXPECT_EQ(answer.out.rfind("Usage: rodededa [/DEBUG]\n", 0), 0u) << answer.out;
  for (const char* text : {"/DEBUG", "--help", "--version", "RODEDEDA.CFG", "GLIMPLAY.DAT",
                           "GLIMPLAY.DAX", "man rodededa"})
    EXPECT_NE(answer.out.find(text), std::string::npos) << text;
  std::istringstream lines(answer.out);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
}

TEST(CommandLine, AnUnwritableTextEndsWithOneAndSaysSo) {
  for (const char* option : {"--help", "--version"}) {
    std::ostream lost(nullptr);  // every write fails, as on a full disk or a closed pipe
    std::ostringstream err;
    SystemFileSystem files;
    EXPECT_EQ(RunCommandLineOption({option}, files, {lost, err, "1"}), 1) << option;
    EXPECT_EQ(err.str(),
              std::string("rodededa: ") + option + ": cannot write to standard output\n");
  }
}

}  // namespace
}  // namespace rod
