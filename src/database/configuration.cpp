#include "database/configuration.h"

#include "console/file_helpers.h"
#include "console/text.h"
#include "console/text_file.h"
#include "platform/ascii_case.h"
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
  if (!ConfigurationExists(database.files)) RunInstallation(database.files, machine);
  ReadConfigurationFile(database);
}

bool ConfigurationExists(FileSystem& files) { return FileExists(files, kConfigurationFile); }

void ReadConfigurationFile(Database& database) {
  TextFileReader reader(database.files, kConfigurationFile,
                        ErrorPlace("ReadConfiguration", kConfigurationFile));
  database.IgmDirectory = reader.ReadLine(kMaxText);
  reader.Close();
  database.IgmDirectory = UpperCase(database.IgmDirectory);
}

void RunInstallation(FileSystem& files, Machine& machine) {
  const std::string answer =
      TextInputBox(machine, 0, 0, kAnswerLength, "Enter dir. path to Glimmerfen IGM",
                   " Installation ", "", false);
  AppendLineToFile(files, AddBackslash(UpperCase(answer)), kConfigurationFile, true);
}

}  // namespace rod
