// The editor's configuration: RODEDEDA.CFG in the current directory, whose first line is
// the module's directory, written by the installation box on the first run; and the
// removal of GLIMPLAY.DAX from the current directory at start-up.
#pragma once

#include "database/player_database.h"
#include "platform/file_system.h"
#include "platform/machine.h"

namespace rod {

// Deletes GLIMPLAY.DAX from the current directory when it is there; a failure is ignored.
void RemoveDaxFile(FileSystem& files);
// Fills IgmDirectory from the first line of RODEDEDA.CFG (at most 255 characters, upper
// case), running the installation first when the file is missing.
void ReadConfiguration(Database& database, Machine& machine);
// Whether RODEDEDA.CFG is in the current directory, for callers that must not ask.
bool ConfigurationExists(FileSystem& files);
// ReadConfiguration without the installation: a missing file is a file error.
void ReadConfigurationFile(Database& database);
// Asks for the module's directory and writes RODEDEDA.CFG afresh with it as the only line.
void RunInstallation(FileSystem& files, Machine& machine);

}  // namespace rod
