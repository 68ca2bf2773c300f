// Every signal the program takes care of, set up in one place beside the terminal set-up:
// - SIGINT, SIGTERM, SIGHUP are noted; the program then ends in order (255, 143, 129). In the
//   terminal's raw mode Ctrl-C is a key, not SIGINT: SIGINT comes from another process.
// - SIGTSTP, SIGTTIN, SIGTTOU are noted; the terminal is put back, then the process stops by
//   that signal (StopBy). SIGCONT is noted, so the terminal is set up again and redrawn.
// - Every other signal whose default action ends the process puts the terminal back on the
//   spot, with async-signal-safe calls only, and is raised again with its default action.
// - SIGXFSZ is ignored, so that a write beyond the file-size limit fails as a write error.
// The handlers only note what arrived and wake the waiting loop through a pipe.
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
// or 0 when none arrived. Reads one flag.
int PendingExitCode();
// Throws ProgramExit when such a signal arrived.
void ThrowIfExitSignal();
// The pending SIGTSTP, SIGTTIN or SIGTTOU, once, or 0.
int TakeStopSignal();
// True once after a SIGCONT.
bool TakeContinued();
// True once per terminal resize.
bool TakeResize();
// Whether a stop, a continue or a resize waits to be taken; takes nothing.
bool StopOrResizePending();

// Stops the process by the signal's default action, as if no handler were there, and
// returns once it runs again. False when the system did not stop it (an orphaned process
// group cannot be stopped by the terminal's signals).
bool StopBy(int signal);

// What an ending signal writes to the terminal and the mode it puts back. The reset text is
// copied; the call is not async-signal-safe, so make it before trouble starts.
void SetEmergencyRestore(int tty_fd, const termios& mode, const std::string& reset);
void ClearEmergencyRestore();

}  // namespace rod
