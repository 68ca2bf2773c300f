/*
 * Keeps the flags and wake pipe the handlers share with the waiting loop, and the terminal state a
 * fatal signal puts back; after installing, the loop polls WakeFd, drains it and calls
 * ThrowIfExitSignal and TakeResize after each wake.
 */
#include "platform/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>

#include "platform/program_exit.h"

namespace rod {
namespace {

constexpr std::array kExitSignals = {SIGINT, SIGTERM, SIGHUP};
constexpr std::array kFatalSignals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// Only what the handlers must reach lives here.
volatile sig_atomic_t g_exit_signal = 0;
volatile sig_atomic_t g_resized = 0;
// Self-pipe: a handler writes one byte so that a poll on the read end returns.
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

void Wake() {
  // errno is saved because write may change it under the code the signal interrupted.
  const int saved = errno;
  const char byte = 0;
  if (g_wake[1] >= 0) (void)!write(g_wake[1], &byte, 1);
  errno = saved;
}

void OnExitSignal(int signal) {
  // Only the first exit signal counts; later ones just wake the loop.
  if (g_exit_signal == 0) g_exit_signal = signal;
  Wake();
}

void OnResize(int) {
  g_resized = 1;
  Wake();
}

void OnFatal(int signal) {
  if (g_emergency.armed) {
    // Disarmed first, so a second fatal signal during the restore does not write again.
    g_emergency.armed = 0;
    (void)!write(g_emergency.tty_fd, g_emergency.reset, g_emergency.reset_length);
    tcsetattr(g_emergency.tty_fd, TCSAFLUSH, &g_emergency.mode);
  }
  // With the action found before installing put back, the raised signal is handled as it would
  // have been without this handler.
  sigaction(signal, &g_old_actions[signal], nullptr);
  raise(signal);
}

void Install(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // A fatal signal must hit the default action when raised again from its handler.
  action.sa_flags = handler == OnFatal ? SA_RESETHAND | SA_NODEFER : 0;
  sigaction(signal, &action, &g_old_actions[signal]);
}

}  // namespace

void InstallSignalHandlers() {
  g_exit_signal = 0;
  g_resized = 0;
  // Made once and kept across installs; non-blocking, so a handler's write never stalls on a full
  // pipe and DrainWake stops when it is empty. On failure both ends are -1 and Wake does nothing.
  if (g_wake[0] < 0 && pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0) g_wake[0] = g_wake[1] = -1;
  for (int signal : kExitSignals) Install(signal, OnExitSignal);
  for (int signal : kFatalSignals) Install(signal, OnFatal);
  Install(SIGWINCH, OnResize);
}

void RemoveSignalHandlers() {
  for (int signal : kExitSignals) sigaction(signal, &g_old_actions[signal], nullptr);
  for (int signal : kFatalSignals) sigaction(signal, &g_old_actions[signal], nullptr);
  sigaction(SIGWINCH, &g_old_actions[SIGWINCH], nullptr);
}

int WakeFd() { return g_wake[0]; }

void DrainWake() {
  char buffer[64];
  while (g_wake[0] >= 0 && read(g_wake[0], buffer, sizeof buffer) > 0) {
  }
}

int PendingExitCode() {
  switch (g_exit_signal) {
    case SIGINT: return 255;
    case SIGTERM: return 128 + SIGTERM;
    case SIGHUP: return 128 + SIGHUP;
    default: return 0;
  }
}

void ThrowIfExitSignal() {
  const int code = PendingExitCode();
  if (code != 0) throw ProgramExit{code, "", false};
}

bool TakeResize() {
  if (g_resized == 0) return false;
  g_resized = 0;
  return true;
}

void SetEmergencyRestore(int tty_fd, const termios& mode, const std::string& reset) {
  // Disarmed while the fields change, so a handler firing midway never uses a half-written reset;
  // text beyond 256 bytes is cut.
  g_emergency.armed = 0;
  g_emergency.tty_fd = tty_fd;
  g_emergency.mode = mode;
  g_emergency.reset_length = std::min(reset.size(), sizeof g_emergency.reset);
  std::memcpy(g_emergency.reset, reset.data(), g_emergency.reset_length);
  g_emergency.armed = 1;
}

void ClearEmergencyRestore() { g_emergency.armed = 0; }

}  // namespace rod
