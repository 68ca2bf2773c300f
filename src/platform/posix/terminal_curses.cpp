#include "platform/posix/terminal_curses.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <exception>
#include <optional>
#include <string>

#include "platform/colour_map.h"
#include "platform/cp437.h"
#include "platform/key_decoder.h"
#include "platform/posix/curses_session.h"
#include "platform/posix/signals.h"
#include "platform/program_exit.h"
#include "platform/run_program.h"
#include "platform/viewport.h"

namespace rod {
namespace {

using SteadyClock = std::chrono::steady_clock;

// The monotonic clock that steady_clock reads, asked of the C library: steady_clock::now lives
// in libstdc++, and its page, read at every key, made the resident set 64 KiB larger.
SteadyClock::time_point Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return SteadyClock::time_point(std::chrono::seconds(now.tv_sec) +
                                 std::chrono::nanoseconds(now.tv_nsec));
}

constexpr uint8_t kCtrlZ = 0x1A;
// How often long work looks for a Ctrl-C: well within the 100 ms an operator notices.
constexpr std::chrono::milliseconds kInputLookInterval{10};
// One read takes what a terminal's input queue holds at most.
constexpr size_t kReadSize = 4096;

chtype LineDrawing(uint8_t byte) {
  using namespace arms;
  switch (FrameArms(byte)) {
    case kLeft | kRight: return ACS_HLINE;
    case kUp | kDown: return ACS_VLINE;
    case kDown | kRight: return ACS_ULCORNER;
    case kDown | kLeft: return ACS_URCORNER;
    case kUp | kRight: return ACS_LLCORNER;
    case kUp | kLeft: return ACS_LRCORNER;
    case kUp | kDown | kRight: return ACS_LTEE;
    case kUp | kDown | kLeft: return ACS_RTEE;
    case kUp | kLeft | kRight: return ACS_BTEE;
    case kDown | kLeft | kRight: return ACS_TTEE;
    case kUp | kDown | kLeft | kRight: return ACS_PLUS;
    default: break;
  }
  if (byte >= 0xB0 && byte <= 0xB2) return ACS_CKBOARD;
  if (byte == 0xDB) return ACS_BLOCK;
  return static_cast<chtype>(static_cast<unsigned char>(Cp437AsciiStandIn(byte)));
}

int MillisecondsUntil(SteadyClock::time_point end) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

class CursesTerminal : public Terminal {
 public:
  explicit CursesTerminal(TerminalSession& session) : session_(session) {}

  void Present(const Screen& screen) override { Show(screen); }

  // Keys at hand are handed out without a look at the terminal; the screen is drawn only
  // when they are used up and nothing more has arrived, so a paste costs one present.
  Key ReadKey(const Screen& screen) override {
    for (;;) {
      while (decoder_.HasEvent()) {
        const DecodedEvent event = decoder_.TakeEvent();
        if (event.key.paste != Paste::kNone) {
          // While the notice hides the screen, keys would act unseen.
          if (!TooSmall()) return event.key;
        } else if (event.beep) {
          Beep();
        } else if (event.key == CharKey(kCtrlZ)) {
          // As the terminal's own suspend character does outside raw mode.
          Show(screen);
          Suspend(SIGTSTP);
        } else if (TooSmall() && event.key != CharKey(keys::kCtrlC)) {
        } else if (const std::optional<Key> key = OnScreen(event.key)) {
          return *key;
        }
      }
      ActOnSignals();
      if (ReadAvailableInput()) continue;
      Show(screen);
      AwaitInput(std::nullopt);
    }
  }

  // The deadline holds across suspensions and resizes; keys typed meanwhile stay queued.
  void Wait(const Screen& screen, int milliseconds) override {
    const SteadyClock::time_point end = Now() + std::chrono::milliseconds(milliseconds);
    Show(screen);
    for (;;) {
      ActOnSignals();
      if (decoder_.HasInterrupt()) throw ProgramExit{kInterruptExit, "", false};
      if (Now() >= end) return;
      AwaitInput(end);
    }
  }

  void Beep() override { beep(); }

  // Called between records of a long search: Ctrl-C is a key, so the terminal is looked at
  // too, but only every few milliseconds, which keeps the search at the cost of its file
  // access. Keys that arrive meanwhile stay queued for ReadKey.
  int PendingExit(const Screen& screen) override {
    if (const int code = PendingExitCode()) return code;
    if (StopOrResizePending()) {
      Show(screen);
      ActOnSignals();
    }
    const auto now = Now();
    if (now - last_look_ < kInputLookInterval) return 0;
    last_look_ = now;
    while (ReadAvailableInput()) {
    }
    return decoder_.HasInterrupt() ? kInterruptExit : 0;
  }

  // The screen the program leaves behind is wiped before the terminal is handed back.
  void ClearForExit() {
    if (!session_.up()) return;
    attrset(A_NORMAL);
    erase();
    refresh();
  }

 private:
  static bool TooSmall() { return TooSmallForScreen(COLS, LINES); }

  // Whatever arrived since the last look: an exit signal ends the program, a suspension or
  // a resize redraws the screen last shown.
  void ActOnSignals() {
    ThrowIfExitSignal();
    if (const int signal = TakeStopSignal()) {
      Suspend(signal);
    } else if (TakeContinued()) {
      SetUpAgain();
    }
    if (TakeResize()) Resize();
  }

  // A click lands where the terminal shows that cell of the screen.
  std::optional<Key> OnScreen(Key key) const {
    if (!key.click) return key;
    key.row += top_ - 1;
    if (key.row > kScreenRows) return std::nullopt;
    return key;
  }

  void Resize() {
    winsize size{};
    if (ioctl(session_.tty_fd(), TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
      resizeterm(size.ws_row, size.ws_col);
    }
    Redraw();
  }

  // As less and vim do: the terminal goes back to the shell as it was, the process stops by
  // the signal that asked for it, and once it runs again the terminal is set up anew.
  void Suspend(int signal) {
    session_.TearDown();
    StopBy(signal);
    ThrowIfExitSignal();
    SetUpAgain();
  }

  // After a stop by any means the terminal may have been used by others meanwhile.
  void SetUpAgain() {
    session_.TearDown();
    try {
      session_.SetUp();
    } catch (const Failure& failure) {
      throw ProgramExit{1, failure.message, false};
    }
    Redraw();
  }

  void Redraw() {
    drawn_ = false;
    clearok(curscr, TRUE);
    erase();
    Show(model_);
  }

  // Sends only the cells that changed since the last frame, through the rows the terminal
  // has room for.
  void Show(const Screen& screen) {
    if (&screen != &model_) model_ = screen;
    if (TooSmall()) {
      ShowNotice();
      return;
    }
    const int top = FirstShownRow(screen, LINES);
    if (top != top_) {
      top_ = top;
      drawn_ = false;
      erase();
    }
    const int bottom = std::min(kScreenRows, top + LINES - 1);
    bool changed = false;
    for (int row = top; row <= bottom; ++row) {
      for (int col = 1; col <= kScreenCols; ++col) {
        const Cell cell = screen.At(col, row);
        if (drawn_ && shown_.At(col, row) == cell) continue;
        DrawCell(col, row - top + 1, cell);
        changed = true;
      }
    }
    shown_ = screen;
    drawn_ = true;
    const Cursor& cursor = screen.GetCursor();
    const bool cursor_shown = cursor.visible && cursor.row >= top && cursor.row <= bottom;
    if (changed) curs_set(0);
    move(std::clamp(cursor.row, top, bottom) - top, cursor.col - 1);
    refresh();
    curs_set(cursor_shown ? 1 : 0);
  }

  void ShowNotice() {
    drawn_ = false;
    attrset(A_NORMAL);
    erase();
    int row = 0;
    for (const std::string& line : SizeNotice(COLS, LINES)) mvaddnstr(row++, 0, line.c_str(), COLS);
    curs_set(0);
    refresh();
  }

  // row: the terminal's row, from 1.
  void DrawCell(int col, int row, Cell cell) {
    const Capabilities& caps = session_.caps();
    const bool sixteen =
        caps.colours == ColourMode::kSixteen || caps.colours == ColourMode::kDirect;
    const TerminalColour colour = MapAttribute(cell.attr, sixteen);
    attr_t attrs = A_NORMAL;
    if (colour.bold) attrs |= A_BOLD;
    if (colour.blink) attrs |= A_BLINK;
    short pair = 0;
    if (caps.colours != ColourMode::kNone) {
      pair = static_cast<short>(PairNumber(colour.fg, colour.bg, sixteen));
    } else if (colour.bg != 0) {
      attrs |= A_REVERSE;
    }
    if (caps.utf8) {
      const wchar_t glyph[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), L'\0'};
      cchar_t wide;
      setcchar(&wide, glyph, attrs, pair, nullptr);
      mvadd_wch(row - 1, col - 1, &wide);
    } else {
      mvaddch(row - 1, col - 1, LineDrawing(cell.ch) | attrs | COLOR_PAIR(pair));
    }
  }

  // Sleeps until input or a signal arrives, the deadline passes, or a sequence or paste
  // that waits for its rest has been quiet long enough to end.
  void AwaitInput(std::optional<SteadyClock::time_point> end) {
    int timeout = decoder_.QuietTimeLeft();
    if (end)
      timeout = timeout < 0 ? MillisecondsUntil(*end) : std::min(timeout, MillisecondsUntil(*end));
    pollfd fds[2] = {{session_.tty_fd(), POLLIN, 0}, {WakeFd(), POLLIN, 0}};
    const int ready = poll(fds, WakeFd() >= 0 ? 2 : 1, timeout);
    if (ready < 0 && errno != EINTR && errno != EAGAIN) throw ProgramExit{kHangUpExit, "", false};
    if (ready > 0 && fds[1].revents != 0) DrainWake();
    if (ready > 0 && fds[0].revents != 0) {
      ReadInput();
      return;
    }
    const SteadyClock::time_point now = Now();
    decoder_.Elapse(static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now - quiet_since_).count()));
    quiet_since_ = now;
  }

  // Pre: the terminal has input, or has gone away.
  void ReadInput() {
    char bytes[kReadSize];
    const ssize_t count = read(session_.tty_fd(), bytes, sizeof bytes);
    if (count > 0) {
      decoder_.Feed(std::string_view(bytes, static_cast<size_t>(count)));
      quiet_since_ = Now();
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
      throw ProgramExit{kHangUpExit, "", false};
    }
  }

  // Reads what has arrived, without waiting; false when nothing had.
  bool ReadAvailableInput() {
    pollfd input{session_.tty_fd(), POLLIN, 0};
    if (poll(&input, 1, 0) <= 0) return false;
    ReadInput();
    return true;
  }

  TerminalSession& session_;
  KeyDecoder decoder_;
  SteadyClock::time_point last_look_;
  SteadyClock::time_point quiet_since_ = Now();
  Screen model_;  // the screen last asked for, redrawn after a suspension or a resize
  Screen shown_;  // what the terminal shows, valid while drawn_
  bool drawn_ = false;
  int top_ = 1;  // the screen row on the terminal's first row
};

// Every signal's handling, set up beside the terminal and kept for the whole run, across
// suspensions.
class SignalHandlers {
 public:
  SignalHandlers() { InstallSignalHandlers(); }
  ~SignalHandlers() { RemoveSignalHandlers(); }
  SignalHandlers(const SignalHandlers&) = delete;
  SignalHandlers& operator=(const SignalHandlers&) = delete;
};

}  // namespace

int RunWithTerminal(const std::function<int(Machine&)>& program) {
  if (!isatty(STDIN_FILENO)) {
    std::fputs("RODEDEDA needs a terminal: standard input is not one.\n", stderr);
    return 1;
  }
  // Before curses starts, so that curses leaves the signals to us.
  SignalHandlers signals;
  ProgramExit result;
  Screen last;
  bool utf8 = false;
  {
    TerminalSession session;
    try {
      session.SetUp();
    } catch (const Failure& failure) {
      std::fprintf(stderr, "%s\n", failure.message.c_str());
      return 1;
    }
    CursesTerminal terminal(session);
    Machine machine(terminal);
    try {
      result = RunProgram(machine, program);
    } catch (const std::exception& error) {
      result = ProgramExit{1, std::string("RODEDEDA stopped: ") + error.what(), false};
    } catch (...) {
      result = ProgramExit{1, "RODEDEDA stopped on an unexpected error.", false};
    }
    last = machine.screen;
    utf8 = session.caps().utf8;
    terminal.ClearForExit();
  }
  // Names and paths in these texts come from outside: no byte of them may act on the terminal.
  if (result.keep_screen) std::fputs(ScreenDump(last, utf8).c_str(), stdout);
  if (!result.report.empty()) std::printf("%s\n", TerminalText(result.report, utf8).c_str());
  std::fflush(stdout);
  return result.code;
}

}  // namespace rod
