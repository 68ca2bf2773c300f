// The process as Windows gives it: its command line in UTF-16, and its standard handles.
#pragma once

#include <string>
#include <vector>

namespace rod {

// The STD_OUTPUT_HANDLE and STD_ERROR_HANDLE numbers, for HandleOutputStream.
constexpr unsigned long kStandardOutput = static_cast<unsigned long>(-11);
constexpr unsigned long kStandardError = static_cast<unsigned long>(-12);

// The parameters after the program's name, as UTF-8: taken from the UTF-16 command line,
// since argv holds them in the ANSI code page, which loses what it cannot show.
std::vector<std::string> ProgramParameters(int argc, char** argv);

}  // namespace rod
