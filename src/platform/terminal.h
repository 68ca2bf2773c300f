// What the program needs of a terminal: show the screen model, hand over keys, beep.
// Two implementations: the curses one for a real terminal, and a scripted one for tests.
#pragma once

#include "platform/key.h"
#include "platform/screen.h"

namespace rod {

class Terminal {
 public:
  virtual ~Terminal() = default;
  // Shows the screen as it now is; called before every wait for the operator.
  virtual void Present(const Screen& screen) = 0;
  // Waits for the next key or click. May end the program by throwing ProgramExit
  // (a signal, or a scripted run that has run out of keys).
  virtual Key ReadKey() = 0;
  virtual void Beep() = 0;
  // The exit code of an exit signal that has arrived (Ctrl-C 255, SIGTERM 143, SIGHUP 129),
  // or 0. Never blocks and only reads a flag: cheap enough to ask between any two records.
  virtual int PendingExit() = 0;
};

}  // namespace rod
