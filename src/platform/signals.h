// Signals turned into an orderly end: the handlers only note what arrived and wake the
// waiting loop through a pipe; the loop then throws ProgramExit. Fatal signals restore the
// terminal on the spot, with async-signal-safe calls only, and die as they would have.
// Lifetime: installed once around a run with the real terminal; removed by RemoveSignalHandlers.
#pragma once

#include <termios.h>

#include <string>

namespace rod {

// Also opens the wake pipe. Call before curses starts, so that curses keeps its hands off.
void InstallSignalHandlers();
void RemoveSignalHandlers();

// The read end of the pipe the handlers write to; poll it beside the terminal.
int WakeFd();
// Empties the pipe after a wake.
void DrainWake();

// The code the pending SIGINT, SIGTERM or SIGHUP ends the program with (255, 143, 129),
// or 0 when none arrived.
int PendingExitCode();
// Throws ProgramExit when such a signal arrived.
void ThrowIfExitSignal();
// True once per terminal resize.
bool TakeResize();

// What a fatal signal writes to the terminal and the mode it puts back. The reset text is
// copied; the call is not async-signal-safe, so make it before trouble starts.
void SetEmergencyRestore(int tty_fd, const termios& mode, const std::string& reset);
void ClearEmergencyRestore();

}  // namespace rod
