/*
 * Waits out a fixed deadline by polling the signal pipe and the input descriptor, acting on
 * arrived signals after each wake before sleeping again for what is left.
 */
#include "platform/posix/system_clock.h"

#include <poll.h>

#include <chrono>

#include "platform/posix/signals.h"

namespace rod {

void SystemClock::Wait(int milliseconds) {
  using std::chrono::steady_clock;
  const steady_clock::time_point end =
      steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    if (on_signal) {
      on_signal();
    } else {
      ThrowIfExitSignal();
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - steady_clock::now()).count();
    if (left <= 0) return;
    pollfd fds[2] = {{WakeFd(), POLLIN, 0}, {input_fd, POLLIN, 0}};
    // Only the pipe is drained; any input is left unread for the terminal to take.
    if (poll(fds, 2, static_cast<int>(left)) > 0 && fds[0].revents != 0) DrainWake();
  }
}

}  // namespace rod
