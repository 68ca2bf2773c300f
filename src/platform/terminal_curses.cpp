/*
 * Drives a real terminal through curses on /dev/tty. SetUp brings it up step by step, pushing an
 * undo for each step; CursesTerminal redraws only changed cells of the Screen model and feeds raw
 * input bytes to a KeyDecoder while polling the signal wake pipe. RunWithTerminal runs the program
 * inside that set-up, tears it down in reverse, then prints the dump and report.
 */
#include "platform/terminal_curses.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/colour_map.h"
#include "platform/cp437.h"
#include "platform/key_decoder.h"
#include "platform/program_exit.h"
#include "platform/run_program.h"
#include "platform/signals.h"
#include "platform/system_clock.h"

namespace rod {
namespace {

// Mouse reports, and bracketed paste so that pasted text arrives marked as such: on once
// curses has started, off again on every way out.
constexpr char kMouseAndPasteOn[] = "\033[?1000h\033[?1006h\033[?2004h";
constexpr char kMouseAndPasteOff[] = "\033[?2004l\033[?1006l\033[?1000l";
// Exit code of a session whose terminal went away, as after SIGHUP.
constexpr int kHangUpCode = 129;

// Undo steps of the set-up, run backwards exactly once.
class UndoStack {
 public:
  UndoStack() = default;
  UndoStack(const UndoStack&) = delete;
  UndoStack& operator=(const UndoStack&) = delete;
  ~UndoStack() { RunAll(); }
  void Push(std::function<void()> undo) { steps_.push_back(std::move(undo)); }
  // Each step is moved out and popped before it runs, so none runs twice and the destructor finds
  // nothing after an explicit RunAll.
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
  bool colours = false;
  bool sixteen = false;
};

void WriteAll(int fd, const char* text) { (void)!write(fd, text, std::strlen(text)); }

std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr gives null or -1 for an absent or non-string capability; both become empty.
  return value == nullptr || value == reinterpret_cast<const char*>(-1) ? "" : value;
}

chtype LineDrawing(uint8_t byte) {
  using namespace arms;
  // Each combination of arms in a frame byte maps to the curses line-drawing character with those
  // arms; any other byte falls through.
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

class CursesTerminal : public Terminal {
 public:
  CursesTerminal(int in_fd, Capabilities caps) : in_fd_(in_fd), caps_(caps) {}

  void Present(const Screen& screen) override {
    // Kept so Resize can redraw what the program last showed, even while the notice hides it.
    model_ = screen;
    if (TooSmall()) {
      ShowNotice();
      return;
    }
    bool changed = false;
    for (int row = 1; row <= kScreenRows; ++row) {
      for (int col = 1; col <= kScreenCols; ++col) {
        const Cell cell = screen.At(col, row);
        // Only cells differing from the last drawn screen are sent; with shown_ empty all 2000 are
        // drawn.
        if (shown_ && shown_->At(col, row) == cell) continue;
        DrawCell(col, row, cell);
        changed = true;
      }
    }
    shown_ = screen;
    const Cursor& cursor = screen.GetCursor();
    // The cursor is hidden while changed cells are flushed, then moved to the model's cursor and
    // shown again if visible.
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
      // Exit signals and resizes are checked only once the decoded queue is empty, then the loop
      // blocks for more bytes.
      ThrowIfExitSignal();
      if (TakeResize()) Resize();
      WaitForInput();
    }
  }

  void Beep() override { beep(); }

  void Resize() {
    winsize size{};
    if (ioctl(in_fd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
      resizeterm(size.ws_row, size.ws_col);
    }
    // Forgetting shown_ and clearing curscr make the next Present repaint every cell on a terminal
    // whose contents are now unknown.
    shown_.reset();
    clearok(curscr, TRUE);
    erase();
    Present(model_);
  }

  // The screen the program leaves behind is wiped before the terminal is handed back.
  void ClearForExit() {
    attrset(A_NORMAL);
    erase();
    refresh();
  }

 private:
  bool TooSmall() const { return LINES < kScreenRows || COLS < kScreenCols; }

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
    const TerminalColour colour = MapAttribute(cell.attr, caps_.sixteen);
    attr_t attrs = A_NORMAL;
    if (colour.bold) attrs |= A_BOLD;
    if (colour.blink) attrs |= A_BLINK;
    short pair = 0;
    if (caps_.colours) {
      pair = static_cast<short>(PairNumber(colour.fg, colour.bg, caps_.sixteen));
    } else if (colour.bg != 0) {
      attrs |= A_REVERSE;
    }
    // With a UTF-8 locale the CP437 byte goes out as its Unicode glyph; otherwise through
    // LineDrawing.
    if (caps_.utf8) {
      const wchar_t glyph[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), L'\0'};
      cchar_t wide;
      setcchar(&wide, glyph, attrs, pair, nullptr);
      mvadd_wch(row - 1, col - 1, &wide);
    } else {
      mvaddch(row - 1, col - 1, LineDrawing(cell.ch) | attrs | COLOR_PAIR(pair));
    }
  }

  void WaitForInput() {
    pollfd fds[2] = {{in_fd_, POLLIN, 0}, {WakeFd(), POLLIN, 0}};
    // While the decoder holds a partial sequence, the poll times out after kEscTimeoutMs;
    // otherwise it blocks until input or a wake.
    const int timeout = decoder_.Waiting() ? KeyDecoder::kEscTimeoutMs : -1;
    const int ready = poll(fds, WakeFd() >= 0 ? 2 : 1, timeout);
    if (ready < 0) {
      // An interrupted poll returns so ReadKey can check the flags the signal set; other errors
      // end as a hang-up.
      if (errno == EINTR || errno == EAGAIN) return;
      throw ProgramExit{kHangUpCode, "", false};
    }
    if (ready == 0) {
      // Tells the decoder the timeout passed with no bytes, so a pending sequence can be settled.
      decoder_.Elapse(timeout);
      return;
    }
    // Drained even when the terminal also has bytes, or the next poll would return at once.
    if (fds[1].revents != 0) DrainWake();
    if (fds[0].revents == 0) return;
    char bytes[256];
    const ssize_t count = read(in_fd_, bytes, sizeof bytes);
    if (count > 0) {
      decoder_.Feed(std::string_view(bytes, static_cast<size_t>(count)));
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
      throw ProgramExit{kHangUpCode, "", false};
    }
  }

  int in_fd_;
  Capabilities caps_;
  KeyDecoder decoder_;
  Screen model_;
  std::optional<Screen> shown_;
};

void SetUpColours(Capabilities& caps, UndoStack& undo) {
  if (!has_colors() || start_color() != OK) return;
  undo.Push([] { attrset(A_NORMAL); });
  caps.colours = true;
  caps.sixteen = COLORS >= 16 && COLOR_PAIRS >= PairsNeeded(true);
  // Pair 0 becomes white on black, so a pair that PairNumber gives as 0 is never passed to
  // init_pair.
  assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  const int fgs = caps.sixteen ? 16 : 8;
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < fgs; ++fg) {
      const int pair = PairNumber(fg, bg, caps.sixteen);
      if (pair != 0)
        init_pair(static_cast<short>(pair), static_cast<short>(fg), static_cast<short>(bg));
    }
  }
}

struct Failure {
  std::string message;
};

// Brings the terminal up step by step; each step leaves its undo on the stack.
Capabilities SetUp(UndoStack& undo, int& tty_fd) {
  const std::string old_locale = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "");
  undo.Push([old_locale] { std::setlocale(LC_ALL, old_locale.c_str()); });
  Capabilities caps;
  // The codeset of the locale just taken from the environment; only the exact name UTF-8 turns on
  // wide glyphs.
  caps.utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;

  // Opened directly with close-on-exec, so standard output stays free for the final dump.
  FILE* tty = std::fopen("/dev/tty", "r+e");
  if (tty == nullptr) throw Failure{"RODEDEDA cannot open the terminal /dev/tty."};
  undo.Push([tty] { std::fclose(tty); });
  tty_fd = fileno(tty);
  termios mode{};
  // Taken before curses changes the mode: this is what a fatal signal puts back.
  tcgetattr(tty_fd, &mode);

  // Ours before curses starts: curses then leaves SIGINT, SIGTERM and SIGWINCH to us.
  InstallSignalHandlers();
  undo.Push([] { RemoveSignalHandlers(); });

  SCREEN* screen = newterm(nullptr, tty, tty);
  if (screen == nullptr) throw Failure{"RODEDEDA cannot drive this terminal type (TERM)."};
  undo.Push([screen] {
    endwin();
    delscreen(screen);
  });
  // Missing capabilities add nothing; the text ends mouse and paste reports, attributes, cursor
  // changes and the alternate screen.
  const std::string reset = std::string(kMouseAndPasteOff) + Capability("sgr0") +
                            Capability("cnorm") + Capability("rmcup");
  // Armed only once curses has started, since from here a crash would leave the terminal in
  // curses' mode.
  SetEmergencyRestore(tty_fd, mode, reset);
  undo.Push([] { ClearEmergencyRestore(); });

  // In raw mode Ctrl-C arrives as a byte for the decoder rather than as SIGINT.
  raw();
  noecho();
  nonl();
  // Keys are decoded from the raw bytes, so every terminal's forms are treated alike.
  keypad(stdscr, FALSE);
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  typeahead(-1);
  SetUpColours(caps, undo);

  // Switched on last, so its undo runs first and the reports stop before curses ends.
  WriteAll(tty_fd, kMouseAndPasteOn);
  undo.Push([tty_fd] { WriteAll(tty_fd, kMouseAndPasteOff); });
  return caps;
}

}  // namespace

int RunWithTerminal(const std::function<int(Machine&)>& program) {
  if (!isatty(STDIN_FILENO)) {
    std::fputs("RODEDEDA needs a terminal: standard input is not one.\n", stderr);
    return 1;
  }
  ExitResult result;
  Screen last;
  Capabilities caps;
  {
    UndoStack undo;
    int tty_fd = -1;
    try {
      caps = SetUp(undo, tty_fd);
    } catch (const Failure& failure) {
      // The steps done so far are undone before the message is printed, so it lands on a restored
      // terminal.
      undo.RunAll();
      std::fprintf(stderr, "%s\n", failure.message.c_str());
      return 1;
    }
    CursesTerminal terminal(tty_fd, caps);
    SystemClock clock;
    clock.on_resize = [&terminal] { terminal.Resize(); };
    Machine machine(terminal, clock);
    try {
      result = RunProgram(machine, program);
    } catch (const std::exception& error) {
      // Any other exception becomes code 1 with its text as the report.
      result = ExitResult{1, std::string("RODEDEDA stopped: ") + error.what(), false};
    } catch (...) {
      result = ExitResult{1, "RODEDEDA stopped on an unexpected error.", false};
    }
    // Copied before the block ends: the undo stack's destructor then ends curses, and only after
    // that are the dump and report written.
    last = machine.screen;
    terminal.ClearForExit();
  }
  if (result.keep_screen) std::fputs(ScreenDump(last, caps.utf8).c_str(), stdout);
  if (!result.report.empty()) std::printf("%s\n", result.report.c_str());
  std::fflush(stdout);
  return result.code;
}

}  // namespace rod
