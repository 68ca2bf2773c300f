// The real timer. A wait sleeps, but a SIGINT, SIGTERM or SIGHUP ends it at once by
// throwing ProgramExit, and a resize during it calls on_resize so the screen is redrawn.
#pragma once

#include <functional>

#include "platform/clock.h"

namespace rod {

class SystemClock : public Clock {
 public:
  void Wait(int milliseconds) override;
  std::function<void()> on_resize;
};

}  // namespace rod
