// File and path helpers of the console layer, for it and the layers above it (platform and
// toolkit lie below and cannot reach them), with the layer's start-up step. Paths may
// use "\" or "/"; the separator this program appends is "/". Every failed create, open,
// read, write or close ends the program with the run-time error report, except in
// FileExists and DeleteFileIfPresent, which never do.
#pragma once

#include <string>
#include <vector>

#include "platform/file_system.h"

namespace rod {

// True when a directory entry of any kind matches the name (wildcards allowed).
bool FileExists(FileSystem& files, const std::string& name);
// Deletes the file when FileExists finds it; a failed delete is ignored.
void DeleteFileIfPresent(FileSystem& files, const std::string& name);
// Appends "/" unless the path is empty or already ends in "\", "/", ":" or NUL.
std::string AddBackslash(const std::string& path);
// Removes one final "\" or "/".
std::string RemoveBackslash(std::string path);
// The directory of the running program's file, without a final separator.
std::string ProgramDirectory(FileSystem& files);
// Adds the line and CR LF to the end of the text file, creating it when missing. An
// existing file is first cut at the first character 26 within its last 128 bytes.
void AppendLineToFile(FileSystem& files, const std::string& line, const std::string& name,
                      bool delete_first);
// Reads up to seven lines of censor.dat from the program's directory, when it is there.
// Nothing uses them; they are returned so that the reads can be seen.
std::vector<std::string> StartUtilities(FileSystem& files);

}  // namespace rod
