/*
 * Reads the process's parameters as UTF-8 from the UTF-16 command line, and falls back to argv
 * when Windows cannot split that line.
 */
#include "platform/windows/windows_process.h"

#include <windows.h>
// shellapi.h needs the types of windows.h.
#include <shellapi.h>

#include "platform/windows/windows_text.h"

namespace rod {

std::vector<std::string> ProgramParameters(int argc, char** argv) {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  // Skips argv's first entry, the program's name; with argc 0 the range is empty.
  if (wide == nullptr) return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::vector<std::string> parameters;
  for (int i = 1; i < count; ++i) parameters.push_back(Narrow(wide[i]));
  // The array from CommandLineToArgvW is one block that the caller must free.
  LocalFree(wide);
  return parameters;
}

}  // namespace rod
