// The real timer. A wait sleeps, but each signal that arrives meanwhile is acted on at once
// through on_signal (an exit signal ends the wait by throwing ProgramExit; a suspension or a
// resize redraws the screen), and the wait then goes on to its end.
#pragma once

#include <functional>

#include "platform/clock.h"

namespace rod {

class SystemClock : public Clock {
 public:
  void Wait(int milliseconds) override;
  // Called on every wake; without it, only the exit signals are acted on.
  std::function<void()> on_signal;
  // Input here wakes the wait too, so that on_signal sees a Ctrl-C at once.
  int input_fd = -1;
};

}  // namespace rod
