// A machine without a terminal, for the tools, the tests and the benchmarks: keys come from
// a script, the screens shown are kept, and waits are recorded by the terminal instead of slept.
#pragma once

#include "platform/machine.h"
#include "platform/scripted_terminal.h"

namespace rod {

struct HeadlessMachine {
  HeadlessMachine() = default;
  HeadlessMachine(const HeadlessMachine&) = delete;
  HeadlessMachine& operator=(const HeadlessMachine&) = delete;

  ScriptedTerminal terminal;
  Machine machine{terminal};
};

}  // namespace rod
