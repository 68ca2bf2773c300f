// What the program needs of a terminal: show the screen model, hand over keys, wait, beep.
// Two implementations: the curses one for a real terminal, and a scripted one for tests.
#pragma once

#include "platform/key.h"
#include "platform/screen.h"

namespace rod {

class Terminal {
 public:
  virtual ~Terminal() = default;
  // Shows the screen as it now is, at once.
  virtual void Present(const Screen& screen) = 0;
  // Waits for the next key or click, and shows the screen as it now is before it waits. A key
  // already at hand is returned at once, so a burst of input costs one present, not one a
  // key. May end the program by throwing ProgramExit (a signal, or a scripted run that has
  // run out of keys).
  virtual Key ReadKey(const Screen& screen) = 0;
  // Shows the screen, then waits until the time has passed. Keys that arrive meanwhile stay
  // for ReadKey; a typed Ctrl-C or an exit signal ends the wait and the program by throwing
  // ProgramExit, and a suspension or a resize is acted on with the screen redrawn.
  virtual void Wait(const Screen& screen, int milliseconds) = 0;
  virtual void Beep() = 0;
  // The exit code of an exit signal or a typed Ctrl-C that has arrived, or 0. Never blocks:
  // it reads a flag, and the terminal's input only every few milliseconds, so it is cheap
  // enough to ask between any two records. A suspension or a resize asked for meanwhile is
  // acted on here, with this screen redrawn.
  virtual int PendingExit(const Screen& screen) = 0;
};

}  // namespace rod
