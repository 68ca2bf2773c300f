// The timer: the program's only waits are fixed delays. Tests record them instead of sleeping.
#pragma once

#include <vector>

namespace rod {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual void Wait(int milliseconds) = 0;
};

class RecordingClock : public Clock {
 public:
  void Wait(int milliseconds) override { waits.push_back(milliseconds); }
  std::vector<int> waits;
};

}  // namespace rod
