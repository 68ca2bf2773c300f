#include "platform/machine.h"

#include "platform/program_exit.h"

namespace rod {

Key ReadKey(Machine& machine) {
  machine.terminal.Present(machine.screen);
  const Key key = machine.terminal.ReadKey();
  if (key == CharKey(keys::kCtrlC)) throw ProgramExit{255, "", false};
  return key;
}

void Wait(Machine& machine, int milliseconds) {
  machine.terminal.Present(machine.screen);
  machine.clock.Wait(milliseconds);
}

void EndOnExitSignal(Machine& machine) {
  const int code = machine.terminal.PendingExit();
  if (code != 0) throw ProgramExit{code, "", false};
}

void Beep(Machine& machine) { machine.terminal.Beep(); }

}  // namespace rod
