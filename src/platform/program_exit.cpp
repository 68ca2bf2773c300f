/*
 * Builds run-time error reports and throws them as ProgramExit, with the DOS error as the exit
 * code.
 */
#include "platform/program_exit.h"

#include <cstdio>

namespace rod {

void RunTimeError(int dos_error, std::string_view place) {
  char number[16];
  // Padded to three digits: 2 gives "002".
  std::snprintf(number, sizeof number, "%03d", dos_error);
  throw ProgramExit{
      dos_error, "Runtime error " + std::string(number) + " at " + std::string(place) + ".", false};
}

std::string ErrorPlace(std::string_view operation, std::string_view file) {
  return std::string(operation) + " (" + std::string(file) + ")";
}

}  // namespace rod
