// The real terminal, on ncursesw.
#pragma once

#include <memory>

#include "platform/terminal.h"

namespace rod {

std::unique_ptr<Terminal> OpenCursesTerminal();

}  // namespace rod
