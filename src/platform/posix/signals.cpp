#include "platform/posix/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include "platform/program_exit.h"

namespace rod {
namespace {

constexpr std::array kExitSignals = {SIGINT, SIGTERM, SIGHUP};
constexpr std::array kStopSignals = {SIGTSTP, SIGTTIN, SIGTTOU};

// Every other signal whose default action ends the process: the faults, and those another
// process or a limit may send.
std::vector<int> EndingSignals() {
  std::vector<int> signals = {SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,  SIGFPE,
                              SIGSEGV,   SIGUSR1, SIGUSR2, SIGPIPE, SIGALRM, SIGXCPU,
                              SIGVTALRM, SIGPROF, SIGSYS,  SIGIO};
#ifdef SIGSTKFLT
  signals.push_back(SIGSTKFLT);
#endif
#ifdef SIGPWR
  signals.push_back(SIGPWR);
#endif
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) signals.push_back(signal);
  return signals;
}

// Only what the handlers must reach lives here.
volatile sig_atomic_t g_exit_signal = 0;
volatile sig_atomic_t g_stop_signal = 0;
volatile sig_atomic_t g_continued = 0;
volatile sig_atomic_t g_resized = 0;
int g_wake[2] = {-1, -1};

struct EmergencyRestore {
  volatile sig_atomic_t armed = 0;
  int tty_fd = -1;
  termios mode{};
  char reset[256] = {};
  size_t reset_length = 0;
};
EmergencyRestore g_emergency;

struct sigaction g_old_actions[NSIG];
bool g_saved[NSIG] = {};

void Wake() {
  const int saved = errno;
  const char byte = 0;
  if (g_wake[1] >= 0) (void)!write(g_wake[1], &byte, 1);
  errno = saved;
}

void SetDisposition(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

void Unblock(int signal) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void OnExitSignal(int signal) {
  if (g_exit_signal == 0) g_exit_signal = signal;
  Wake();
}

void OnStop(int signal) {
  if (g_stop_signal == 0) g_stop_signal = signal;
  // In the background, a caught SIGTTOU makes the system refuse a write or a mode change
  // that is then tried again at once, for ever; let those through until the loop stops us.
  if (signal == SIGTTOU) SetDisposition(SIGTTOU, SIG_IGN);
  Wake();
}

void OnContinue(int) {
  g_continued = 1;
  Wake();
}

void OnResize(int) {
  g_resized = 1;
  Wake();
}

// Runs with every signal blocked, so nothing comes between the restore and the end.
void OnEnding(int signal) {
  const int saved = errno;
  if (g_emergency.armed) {
    std::atomic_signal_fence(std::memory_order_acquire);
    g_emergency.armed = 0;
    (void)!write(g_emergency.tty_fd, g_emergency.reset, g_emergency.reset_length);
    tcsetattr(g_emergency.tty_fd, TCSAFLUSH, &g_emergency.mode);
  }
  SetDisposition(signal, SIG_DFL);
  raise(signal);
  // The signal is blocked here: it ends the process the moment it is let through.
  Unblock(signal);
  errno = saved;
}

void Install(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  if (handler == OnEnding) {
    sigfillset(&action.sa_mask);
  } else {
    sigemptyset(&action.sa_mask);
  }
  sigaction(signal, &action, g_saved[signal] ? nullptr : &g_old_actions[signal]);
  g_saved[signal] = true;
}

}  // namespace

void InstallSignalHandlers() {
  g_exit_signal = 0;
  g_stop_signal = 0;
  g_continued = 0;
  g_resized = 0;
  if (g_wake[0] < 0 && pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0) g_wake[0] = g_wake[1] = -1;
  for (int signal : kExitSignals) Install(signal, OnExitSignal);
  for (int signal : EndingSignals()) Install(signal, OnEnding);
  for (int signal : kStopSignals) Install(signal, OnStop);
  Install(SIGCONT, OnContinue);
  Install(SIGWINCH, OnResize);
  Install(SIGXFSZ, SIG_IGN);
}

void RemoveSignalHandlers() {
  for (int signal = 1; signal < NSIG; ++signal) {
    if (!g_saved[signal]) continue;
    sigaction(signal, &g_old_actions[signal], nullptr);
    g_saved[signal] = false;
  }
}

int WakeFd() { return g_wake[0]; }

void DrainWake() {
  char buffer[64];
  while (g_wake[0] >= 0 && read(g_wake[0], buffer, sizeof buffer) > 0) {
  }
}

int PendingExitCode() {
  switch (g_exit_signal) {
    case SIGINT: return kInterruptExit;
    case SIGTERM: return kTerminateExit;
    case SIGHUP: return kHangUpExit;
    default: return 0;
  }
}

void ThrowIfExitSignal() {
  const int code = PendingExitCode();
  if (code != 0) throw ProgramExit{code, "", false};
}

int TakeStopSignal() {
  const int signal = g_stop_signal;
  g_stop_signal = 0;
  return signal;
}

bool TakeContinued() {
  if (g_continued == 0) return false;
  g_continued = 0;
  return true;
}

bool TakeResize() {
  if (g_resized == 0) return false;
  g_resized = 0;
  return true;
}

bool StopOrResizePending() { return g_stop_signal != 0 || g_continued != 0 || g_resized != 0; }

bool StopBy(int signal) {
  g_continued = 0;
  SetDisposition(signal, SIG_DFL);
  Unblock(signal);
  raise(signal);
  // Running again: SIGCONT's handler has run by now, unless the stop never happened.
  Install(signal, OnStop);
  Install(SIGTTOU, OnStop);
  // A stop noted while stopping belongs to this stop.
  g_stop_signal = 0;
  const bool stopped = g_continued != 0;
  g_continued = 0;
  return stopped;
}

void SetEmergencyRestore(int tty_fd, const termios& mode, const std::string& reset) {
  g_emergency.armed = 0;
  g_emergency.tty_fd = tty_fd;
  g_emergency.mode = mode;
  g_emergency.reset_length = std::min(reset.size(), sizeof g_emergency.reset);
  std::memcpy(g_emergency.reset, reset.data(), g_emergency.reset_length);
  // The fields are whole before a handler can see the restore armed.
  std::atomic_signal_fence(std::memory_order_release);
  g_emergency.armed = 1;
}

void ClearEmergencyRestore() { g_emergency.armed = 0; }

}  // namespace rod
