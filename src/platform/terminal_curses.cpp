#include "platform/terminal_curses.h"

#include <curses.h>

namespace rod {

std::unique_ptr<Terminal> OpenCursesTerminal() { return nullptr; }

}  // namespace rod
