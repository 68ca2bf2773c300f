// The editor's configuration: RODEDEDA.CFG in the current directory, whose first line is
// the module's directory, written by the installation box on the first run; and the
// removal of GLIMPLAY.DAX from the current directory at start-up.
#pragma once

#include <string>
#include <vector>

#include "database/player_database.h"
#include "platform/file_system.h"
#include "platform/machine.h"

namespace rod {

// Deletes GLIMPLAY.DAX from the current directory when it is there; a failure is ignored.
void RemoveDaxFile(FileSystem& files);
// Fills IgmDirectory from the first line of RODEDEDA.CFG (at most 255 characters, upper
// case), running the installation first when the file is missing. A read-only database
// creates nothing: a missing file ends the program with MissingConfigurationText, code 66.
void ReadConfiguration(Database& database, Machine& machine);
// One line telling that RODEDEDA.CFG is missing and what to do, without a line end.
std::string MissingConfigurationText();
// Whether RODEDEDA.CFG is in the current directory, for callers that must not ask.
bool ConfigurationExists(FileSystem& files);
// ReadConfiguration without the installation: a missing file is a file error. Also keeps the
// line as typed in ConfigurationLine.
void ReadConfigurationFile(Database& database);
// When GLIMPLAY.DAT is not found at DatabasePath: the line of RODEDEDA.CFG it came from, the
// path tried as composed and as found on disk, then what is likely wrong with the line and
// what to do. Lines without line ends; paths as they are, so a caller shows them safely.
std::vector<std::string> MissingDatabaseHint(Database& database);
// Asks for the module's directory and writes RODEDEDA.CFG afresh with it as the only line.
void RunInstallation(FileSystem& files, Machine& machine);

}  // namespace rod
