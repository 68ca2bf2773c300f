#include "platform/posix/terminal_curses.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/colour_map.h"
#include "platform/cp437.h"
#include "platform/key_decoder.h"
#include "platform/posix/signals.h"
#include "platform/posix/system_clock.h"
#include "platform/program_exit.h"
#include "platform/run_program.h"

namespace rod {
namespace {

// Mouse reports, and bracketed paste so that pasted text arrives marked as such: on once
// curses has started, off again on every way out.
constexpr char kMouseAndPasteOn[] = "\033[?1000h\033[?1006h\033[?2004h";
constexpr char kMouseAndPasteOff[] = "\033[?2004l\033[?1006l\033[?1000l";
// Exit code of a session whose terminal went away, as after SIGHUP.
constexpr int kHangUpCode = 129;
constexpr int kInterruptCode = 255;
// How often long work looks for a Ctrl-C: well within the 100 ms an operator notices.
constexpr std::chrono::milliseconds kInputLookInterval{10};

// Undo steps of the set-up, run backwards exactly once.
class UndoStack {
 public:
  UndoStack() = default;
  UndoStack(const UndoStack&) = delete;
  UndoStack& operator=(const UndoStack&) = delete;
  ~UndoStack() { RunAll(); }
  void Push(std::function<void()> undo) { steps_.push_back(std::move(undo)); }
  void RunAll() {
    while (!steps_.empty()) {
      const std::function<void()> undo = std::move(steps_.back());
      steps_.pop_back();
      undo();
    }
  }

 private:
  std::vector<std::function<void()>> steps_;
};

struct Capabilities {
  bool utf8 = false;
  ColourMode colours = ColourMode::kNone;
};

struct Failure {
  std::string message;
};

void WriteAll(int fd, const char* text) { (void)!write(fd, text, std::strlen(text)); }

std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  return value == nullptr || value == reinterpret_cast<const char*>(-1) ? "" : value;
}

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

// Whether the terminal type can hold a full screen; asked of its terminfo entry before
// anything touches the terminal or a file.
void CheckTerminalType(int tty_fd, bool utf8) {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    throw Failure{"RODEDEDA needs the terminal type in TERM, which is not set."};
  }
  const std::string named = "RODEDEDA cannot use the terminal type \"" + TerminalText(term, utf8);
  int found = 0;
  if (setupterm(term, tty_fd, &found) != OK) {
    throw Failure{named + "\": it has no terminfo entry."};
  }
  const bool usable = !Capability("clear").empty() && !Capability("cup").empty();
  del_curterm(cur_term);
  if (!usable) throw Failure{named + "\": it cannot clear the screen and move the cursor."};
}

// A job in the background waits, stopped, until it is brought to the foreground, as the
// system would stop it at its first change of the terminal's modes.
void WaitForForeground(int tty_fd) {
  for (;;) {
    const pid_t foreground = tcgetpgrp(tty_fd);
    if (foreground < 0 || foreground == getpgrp()) return;
    if (!StopBy(SIGTTOU))
      throw Failure{"RODEDEDA cannot take the terminal: it runs in the background."};
  }
}

// Pairs for every attribute, or none: a terminal with too few pairs shows no colour, rather
// than wrong colours.
ColourMode SetUpColours(UndoStack& undo) {
  const ColourMode mode = ChooseColourMode(tigetnum("colors"), tigetnum("pairs"));
  if (mode == ColourMode::kNone || !has_colors() || start_color() != OK) return ColourMode::kNone;
  undo.Push([] { attrset(A_NORMAL); });
  const bool sixteen = mode == ColourMode::kSixteen;
  if (COLOR_PAIRS < PairsNeeded(sixteen)) return ColourMode::kNone;
  assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < (sixteen ? 16 : 8); ++fg) {
      const int pair = PairNumber(fg, bg, sixteen);
      if (pair != 0 && init_pair(static_cast<short>(pair), static_cast<short>(fg),
                                 static_cast<short>(bg)) != OK) {
        return ColourMode::kNone;
      }
    }
  }
  return mode;
}

// The terminal as the program uses it, brought up in steps, each step leaving its undo on a
// stack; TearDown runs the stack backwards, once. A suspension tears it down and sets it up
// again by the same steps.
class TerminalSession {
 public:
  TerminalSession() = default;
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Throws Failure, with the steps taken so far undone.
  void SetUp() {
    try {
      Steps();
      up_ = true;
    } catch (...) {
      TearDown();
      throw;
    }
  }
  void TearDown() {
    up_ = false;
    undo_.RunAll();
  }
  bool up() const { return up_; }
  int tty_fd() const { return tty_fd_; }
  const Capabilities& caps() const { return caps_; }

 private:
  void Steps() {
    const std::string old_locale = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "");
    undo_.Push([old_locale] { std::setlocale(LC_ALL, old_locale.c_str()); });
    caps_ = Capabilities{};
    caps_.utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;

    FILE* tty = std::fopen("/dev/tty", "r+e");
    if (tty == nullptr) throw Failure{"RODEDEDA cannot open the terminal /dev/tty."};
    undo_.Push([tty] { std::fclose(tty); });
    const int tty_fd = fileno(tty);
    tty_fd_ = tty_fd;
    CheckTerminalType(tty_fd, caps_.utf8);
    WaitForForeground(tty_fd);
    termios mode{};
    if (tcgetattr(tty_fd, &mode) != 0) {
      throw Failure{"RODEDEDA cannot read the modes of the terminal /dev/tty."};
    }

    SCREEN* screen = newterm(nullptr, tty, tty);
    if (screen == nullptr) throw Failure{"RODEDEDA cannot drive this terminal type (TERM)."};
    // The modes are put back as found, also those changed here beside curses.
    undo_.Push([screen, tty_fd, mode] {
      endwin();
      delscreen(screen);
      tcsetattr(tty_fd, TCSADRAIN, &mode);
    });
    const std::string reset = std::string(kMouseAndPasteOff) + Capability("sgr0") +
                              Capability("cnorm") + Capability("rmcup");
    SetEmergencyRestore(tty_fd, mode, reset);
    undo_.Push([] { ClearEmergencyRestore(); });

    if (raw() != OK || noecho() != OK || nonl() != OK) {
      throw Failure{"RODEDEDA cannot set the terminal's modes."};
    }
    // Keys are decoded from the raw bytes, so every terminal's forms are treated alike.
    keypad(stdscr, FALSE);
    meta(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    typeahead(-1);
    caps_.colours = SetUpColours(undo_);

    WriteAll(tty_fd, kMouseAndPasteOn);
    undo_.Push([tty_fd] { WriteAll(tty_fd, kMouseAndPasteOff); });
  }

  UndoStack undo_;
  bool up_ = false;
  int tty_fd_ = -1;
  Capabilities caps_;
};

class CursesTerminal : public Terminal {
 public:
  explicit CursesTerminal(TerminalSession& session) : session_(session) {}

  void Present(const Screen& screen) override {
    model_ = screen;
    if (TooSmall()) {
      ShowNotice();
      return;
    }
    bool changed = false;
    for (int row = 1; row <= kScreenRows; ++row) {
      for (int col = 1; col <= kScreenCols; ++col) {
        const Cell cell = screen.At(col, row);
        if (shown_ && shown_->At(col, row) == cell) continue;
        DrawCell(col, row, cell);
        changed = true;
      }
    }
    shown_ = screen;
    const Cursor& cursor = screen.GetCursor();
    if (changed) curs_set(0);
    move(cursor.row - 1, cursor.col - 1);
    refresh();
    curs_set(cursor.visible ? 1 : 0);
  }

  Key ReadKey() override {
    for (;;) {
      while (decoder_.HasEvent()) {
        const DecodedEvent event = decoder_.TakeEvent();
        if (event.beep) {
          Beep();
        } else if (!TooSmall() || event.key == CharKey(keys::kCtrlC)) {
          // While the notice hides the screen, keys would act unseen.
          return event.key;
        }
      }
      ActOnSignals();
      WaitForInput();
    }
  }

  void Beep() override { beep(); }

  // Called between records of a long search: Ctrl-C is a key, so the terminal is looked at
  // too, but only every few milliseconds, which keeps the search at the cost of its file
  // access. Keys that arrive meanwhile stay queued for ReadKey.
  int PendingExit() override {
    if (const int code = PendingExitCode()) return code;
    const auto now = std::chrono::steady_clock::now();
    if (now - last_look_ < kInputLookInterval) return 0;
    last_look_ = now;
    ReadAvailableInput();
    return decoder_.HasInterrupt() ? kInterruptCode : 0;
  }

  // A wait is ended by Ctrl-C as by an exit signal; other keys typed meanwhile stay queued.
  void EndOnInterruptKey() {
    ReadAvailableInput();
    if (decoder_.HasInterrupt()) throw ProgramExit{kInterruptCode, "", false};
  }

  // Whatever arrived since the last look: an exit signal ends the program, a suspension or
  // a resize redraws the screen.
  void ActOnSignals() {
    ThrowIfExitSignal();
    if (const int signal = TakeStopSignal()) {
      Suspend(signal);
    } else if (TakeContinued()) {
      SetUpAgain();
    }
    if (TakeResize()) Resize();
  }

  void Resize() {
    winsize size{};
    if (ioctl(session_.tty_fd(), TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
      resizeterm(size.ws_row, size.ws_col);
    }
    Redraw();
  }

  // The screen the program leaves behind is wiped before the terminal is handed back.
  void ClearForExit() {
    if (!session_.up()) return;
    attrset(A_NORMAL);
    erase();
    refresh();
  }

 private:
  bool TooSmall() const { return LINES < kScreenRows || COLS < kScreenCols; }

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
    shown_.reset();
    clearok(curscr, TRUE);
    erase();
    Present(model_);
  }

  void ShowNotice() {
    shown_.reset();
    const std::string notice = "RODEDEDA needs a terminal of at least 80x25 (now " +
                               std::to_string(COLS) + "x" + std::to_string(LINES) + ")";
    attrset(A_NORMAL);
    erase();
    mvaddnstr(0, 0, notice.c_str(), COLS);
    curs_set(0);
    refresh();
  }

  void DrawCell(int col, int row, Cell cell) {
    const Capabilities& caps = session_.caps();
    const bool sixteen = caps.colours == ColourMode::kSixteen;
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

  void WaitForInput() {
    const int in_fd = session_.tty_fd();
    pollfd fds[2] = {{in_fd, POLLIN, 0}, {WakeFd(), POLLIN, 0}};
    const int timeout = decoder_.Waiting() ? KeyDecoder::kEscTimeoutMs : -1;
    const int ready = poll(fds, WakeFd() >= 0 ? 2 : 1, timeout);
    if (ready < 0) {
      if (errno == EINTR || errno == EAGAIN) return;
      throw ProgramExit{kHangUpCode, "", false};
    }
    if (ready == 0) {
      decoder_.Elapse(timeout);
      return;
    }
    if (fds[1].revents != 0) DrainWake();
    if (fds[0].revents != 0) ReadInput();
  }

  // Pre: the terminal has input, or has gone away.
  void ReadInput() {
    char bytes[256];
    const ssize_t count = read(session_.tty_fd(), bytes, sizeof bytes);
    if (count > 0) {
      decoder_.Feed(std::string_view(bytes, static_cast<size_t>(count)));
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
      throw ProgramExit{kHangUpCode, "", false};
    }
  }

  void ReadAvailableInput() {
    pollfd input{session_.tty_fd(), POLLIN, 0};
    if (poll(&input, 1, 0) > 0) ReadInput();
  }

  TerminalSession& session_;
  KeyDecoder decoder_;
  std::chrono::steady_clock::time_point last_look_;
  Screen model_;
  std::optional<Screen> shown_;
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
    SystemClock clock;
    clock.on_signal = [&terminal] {
      terminal.ActOnSignals();
      terminal.EndOnInterruptKey();
    };
    clock.input_fd = session.tty_fd();
    Machine machine(terminal, clock);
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
