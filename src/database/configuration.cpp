/*
 * Finds and reads RODEDEDA.CFG and explains a GLIMPLAY.DAT that cannot be found. ReadConfiguration
 * runs the installation box when the file is missing; the box saves the typed directory,
 * upper-cased and passed through AddBackslash. ReadConfigurationFile then reads the first line
 * into ConfigurationLine as typed and its upper-case form into IgmDirectory. MissingDatabaseHint
 * compares that raw line with the path composed from it and the path found on disk, and picks the
 * likely fault.
 */
#include "database/configuration.h"

#include <cctype>

#include "console/file_helpers.h"
#include "console/text.h"
#include "console/text_file.h"
#include "platform/ascii_case.h"
#include "platform/dos_path.h"
#include "platform/program_exit.h"
#include "toolkit/text_box.h"

namespace rod {
namespace {

constexpr const char* kConfigurationFile = "RODEDEDA.CFG";
constexpr const char* kDaxFile = "GLIMPLAY.DAX";
constexpr int kAnswerLength = 60;

}  // namespace

void RemoveDaxFile(FileSystem& files) {
  if (FileExists(files, kDaxFile)) DeleteFileIfPresent(files, kDaxFile);
}

void ReadConfiguration(Database& database, Machine& machine) {
  if (!ConfigurationExists(database.files)) {
    if (database.ReadOnly) throw ProgramExit{kExitNoInput, MissingConfigurationText(), false};
    RunInstallation(database.files, machine);
  }
  ReadConfigurationFile(database);
}

std::string MissingConfigurationText() {
  return "rodededa: RODEDEDA.CFG is not in the current directory: name the directory that "
         "holds it with -C DIR, or start the editor here once to create it";
}

bool ConfigurationExists(FileSystem& files) { return FileExists(files, kConfigurationFile); }

void ReadConfigurationFile(Database& database) {
  TextFileReader reader(database.files, kConfigurationFile,
                        ErrorPlace("ReadConfiguration", kConfigurationFile));
  // Only the first line is read; anything after it stays unread.
  database.ConfigurationLine = reader.ReadLine(kMaxText);
  reader.Close();
  // ConfigurationLine keeps the case as typed for messages, while IgmDirectory is used as the path
  // prefix.
  database.IgmDirectory = UpperCase(database.ConfigurationLine);
}

std::vector<std::string> MissingDatabaseHint(Database& database) {
  const std::string& line = database.ConfigurationLine;
  const std::string on_disk = database.files.PathOnDisk(database.DatabasePath);
  std::vector<std::string> hint = {
      "RODEDEDA.CFG, line 1: \"" + line + "\"",
      "looked for:           " + database.DatabasePath,
      "found on disk as:     " + (on_disk.empty() ? "(a name that reaches no file here)" : on_disk),
  };
  // A letter then a colon, as in "C:\GAMES\", marks a DOS drive prefix.
  const bool drive =
      line.size() >= 2 && std::isalpha(static_cast<unsigned char>(line[0])) && line[1] == ':';
  if (line.empty()) {
    hint.push_back("The line is empty, which means the current directory.");
  } else if (drive && on_disk.empty()) {
    hint.push_back("The line begins with a DOS drive letter, which reaches nothing here:");
    hint.push_back("write the module directory's path on this system, ending in /.");
  } else {
    // The trailing blank is checked first: while a blank ends the line, the separator test would
    // only repeat the same complaint.
    if (line.back() == ' ') {
      hint.push_back("The line ends in a blank, which is part of the path: remove it.");
    } else if (!IsSeparator(line.back())) {
      hint.push_back("The line does not end in / or \\, so GLIMPLAY.DAT is joined to its last");
      hint.push_back("name: end it in /.");
    }
    // The relative-path hint below is given only when this directory cannot be found from here, so
    // a relative line that works from the current directory gives no such hint.
    std::string directory(SplitAtLastSeparator(database.IgmDirectory).directory);
    if (!directory.empty()) directory.pop_back();
    if (!IsSeparator(line.front()) && !drive && !directory.empty() &&
        !FileExists(database.files, directory)) {
      hint.push_back("The path is relative: it is taken from the current directory, not from");
      hint.push_back("wherever it was written for; write it whole, from /.");
    }
  }
  // Three lines mean that no rule above matched, so a general hint closes the list.
  if (hint.size() == 3) hint.push_back("Check that this directory holds GLIMPLAY.DAT.");
  return hint;
}

void RunInstallation(FileSystem& files, Machine& machine) {
  const std::string answer =
      TextInputBox(machine, 0, 0, kAnswerLength, "Enter dir. path to Glimmerfen IGM",
                   " Installation ", "", false);
  // The answer is upper-cased before it is saved, and ReadConfigurationFile upper-cases it again
  // for IgmDirectory.
  AppendLineToFile(files, AddBackslash(UpperCase(answer)), kConfigurationFile, true);
}

}  // namespace rod
