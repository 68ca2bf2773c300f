/*
 * Runs the program to a ProgramExit and turns the final screen into plain text lines.
 */
#include "platform/run_program.h"

#include "platform/cp437.h"

namespace rod {

ProgramExit RunProgram(Machine& machine, const std::function<int(Machine&)>& program) {
  try {
    return ProgramExit{program(machine), "", false};
  } catch (const ProgramExit& exit) {
    return exit;
  }
}

std::string ScreenDump(const Screen& screen, bool utf8) {
  std::string rows[kScreenRows];
  int last = 0;
  for (int row = 1; row <= kScreenRows; ++row) {
    std::string text = screen.RowText(row);
    // Byte 0 and 255 show as blanks too.
    const size_t end = text.find_last_not_of(std::string(" \0\xFF", 3));
    text.erase(end == std::string::npos ? 0 : end + 1);
    if (!text.empty()) last = row;
    rows[row - 1] = TerminalText(text, utf8);
  }
  std::string dump;
  // Blank rows above the last filled one still give an empty line each.
  for (int row = 1; row <= last; ++row) dump += rows[row - 1] + "\n";
  return dump;
}

}  // namespace rod
