/*
 * Wraps the terminal calls so that a typed Ctrl-C or an exit signal ends the program by throwing
 * ProgramExit.
 */
#include "platform/machine.h"

#include "platform/program_exit.h"

namespace rod {

Key ReadKey(Machine& machine) {
  const Key key = machine.terminal.ReadKey(machine.screen);
  if (key == CharKey(keys::kCtrlC)) throw ProgramExit{kInterruptExit, "", false};
  return key;
}

void Wait(Machine& machine, int milliseconds) {
  machine.terminal.Wait(machine.screen, milliseconds);
}

void EndOnExitSignal(Machine& machine) {
  const int code = machine.terminal.PendingExit(machine.screen);
  // Zero means no exit is pending; any other code ends the program with that code.
  if (code != 0) throw ProgramExit{code, "", false};
}

void Beep(Machine& machine) { machine.terminal.Beep(); }

}  // namespace rod
