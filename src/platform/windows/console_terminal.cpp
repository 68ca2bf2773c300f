#include "platform/windows/console_terminal.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/program_exit.h"
#include "platform/run_program.h"
#include "platform/viewport.h"
#include "platform/windows/console_cells.h"
#include "platform/windows/console_input.h"
#include "platform/windows/handle_output_stream.h"
#include "platform/windows/windows_process.h"

namespace rod {
namespace {

constexpr int kInterruptCode = 255;  // Ctrl-C and Ctrl-Break, as on DOS
constexpr int kClosedCode = 129;     // the console window closed, as a hang-up on Linux
constexpr int kShutdownCode = 143;   // logoff or shutdown, as SIGTERM on Linux
// How often long work looks for a Ctrl-C: well within the 100 ms an operator notices.
constexpr std::chrono::milliseconds kInputLookInterval{10};
// How long the handler of a closing console lets the program end in order before it puts the
// console back itself; Windows ends the process about 5 s after the window is closed.
constexpr DWORD kOrderlyEndMs = 3000;

// What the control handler, on a thread of its own, must reach.
std::atomic<int> g_end_code{0};
HANDLE g_end_event = nullptr;
HANDLE g_input = nullptr;
HANDLE g_original_output = nullptr;
DWORD g_input_mode = 0;

void PutConsoleBack() {
  SetConsoleActiveScreenBuffer(g_original_output);
  SetConsoleMode(g_input, g_input_mode);
}

BOOL WINAPI OnControl(DWORD type) {
  int code = 0;
  switch (type) {
    // Ctrl-C comes as a key while the console's input is not processed; a console that
    // sends the event anyway (wine's, in a terminal) ends the program just the same.
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT: code = kInterruptCode; break;
    case CTRL_CLOSE_EVENT: code = kClosedCode; break;
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT: code = kShutdownCode; break;
    default: return FALSE;
  }
  int none = 0;
  g_end_code.compare_exchange_strong(none, code);
  SetEvent(g_end_event);
  if (type == CTRL_C_EVENT || type == CTRL_BREAK_EVENT) return TRUE;
  // Windows ends the process when this returns: the program ends in order meanwhile (its
  // exit ends this thread too), or the console is put back from here.
  Sleep(kOrderlyEndMs);
  PutConsoleBack();
  ExitProcess(static_cast<UINT>(g_end_code.load()));
}

struct Failure {
  std::string message;
};

// The console as the program found it, and the program's own screen buffer, active while it
// runs. Set up and put back in one place.
class ConsoleSession {
 public:
  ConsoleSession() = default;
  ConsoleSession(const ConsoleSession&) = delete;
  ConsoleSession& operator=(const ConsoleSession&) = delete;
  ~ConsoleSession() { TearDown(); }

  void SetUp() {
    g_input = GetStdHandle(STD_INPUT_HANDLE);
    // Standard output may be redirected; the console's active buffer is the one to restore.
    g_original_output =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (g_original_output == INVALID_HANDLE_VALUE) {
      throw Failure{"RODEDEDA cannot use the console: its screen cannot be opened."};
    }
    output_ =
        CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
    if (output_ == INVALID_HANDLE_VALUE) {
      CloseHandle(g_original_output);
      throw Failure{"RODEDEDA cannot use the console: it cannot make a screen of its own."};
    }
    g_end_event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    SetConsoleCtrlHandler(OnControl, TRUE);
    // No line editing, echo or Ctrl-C processing; window and mouse events; quick edit off,
    // so that a click is the program's and not the start of a selection.
    SetConsoleMode(g_input, ENABLE_WINDOW_INPUT | ENABLE_MOUSE_INPUT | ENABLE_EXTENDED_FLAGS);
    SetConsoleActiveScreenBuffer(output_);
    up_ = true;
    FitBuffer();
  }

  void TearDown() {
    if (!up_) return;
    up_ = false;
    PutConsoleBack();
    SetConsoleCtrlHandler(OnControl, FALSE);
    CloseHandle(output_);
    CloseHandle(g_original_output);
  }

  // The buffer as large as the window, so that no part of the screen scrolls away and
  // clicks land on the cells they hit.
  void FitBuffer() {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(output_, &info)) return;
    const COORD window = {static_cast<SHORT>(info.srWindow.Right - info.srWindow.Left + 1),
                          static_cast<SHORT>(info.srWindow.Bottom - info.srWindow.Top + 1)};
    // Only when it differs: a new size is itself a size event, which would come back here.
    if (info.dwSize.X != window.X || info.dwSize.Y != window.Y) {
      SetConsoleScreenBufferSize(output_, window);
    }
    cols_ = window.X;
    rows_ = window.Y;
  }

  HANDLE output() const { return output_; }
  int cols() const { return cols_; }
  int rows() const { return rows_; }

 private:
  HANDLE output_ = INVALID_HANDLE_VALUE;
  int cols_ = kScreenCols;
  int rows_ = kScreenRows;
  bool up_ = false;
};

class ConsoleTerminal : public Terminal {
 public:
  explicit ConsoleTerminal(ConsoleSession& session) : session_(session) {}

  void Present(const Screen& screen) override { Show(screen); }

  // Keys at hand are handed out without a look at the console; the screen is drawn only when
  // they are used up and nothing more has arrived, so a paste costs one present.
  Key ReadKey(const Screen& screen) override {
    for (;;) {
      while (input_.HasEvent()) {
        const ConsoleEvent event = input_.TakeEvent();
        if (event.kind == ConsoleEvent::kBeep) {
          Beep();
        } else if (TooSmall() && event.key != CharKey(keys::kCtrlC)) {
          // While the notice hides the screen, keys would act unseen.
        } else if (const std::optional<Key> key = OnScreen(event.key)) {
          return *key;
        }
      }
      ActOnEvents();
      // Keys typed while the program was busy are typed ahead, never a paste.
      if (ReadAvailableInput(false)) continue;
      Show(screen);
      WaitForInput(INFINITE);
    }
  }

  // A wait sleeps, but ends the program on Ctrl-C, Ctrl-Break or a closing console, and
  // redraws on a change of the window's size; other keys typed meanwhile stay queued.
  void Wait(const Screen& screen, int milliseconds) override {
    using std::chrono::steady_clock;
    const steady_clock::time_point end =
        steady_clock::now() + std::chrono::milliseconds(milliseconds);
    Show(screen);
    for (;;) {
      ActOnEvents();
      if (input_.HasInterrupt()) throw ProgramExit{kInterruptCode, "", false};
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(end - steady_clock::now()).count();
      if (left <= 0) return;
      WaitForInput(static_cast<DWORD>(left));
    }
  }

  void Beep() override { MessageBeep(MB_OK); }

  // Called between records of a long search: Ctrl-C is a key, so the console is looked at
  // too, but only every few milliseconds. Keys that arrive meanwhile stay queued for ReadKey.
  int PendingExit(const Screen& screen) override {
    if (const int code = g_end_code.load()) return code;
    const auto now = std::chrono::steady_clock::now();
    if (now - last_look_ < kInputLookInterval) return 0;
    last_look_ = now;
    ReadAvailableInput(false);
    if (input_.HasInterrupt()) return kInterruptCode;
    model_ = screen;
    ActOnEvents();
    return 0;
  }

 private:
  bool TooSmall() const { return TooSmallForScreen(session_.cols(), session_.rows()); }

  // A click lands where the console shows that cell of the screen.
  std::optional<Key> OnScreen(Key key) const {
    if (!key.click) return key;
    key.row += top_ - 1;
    if (key.row > kScreenRows || key.col > kScreenCols) return std::nullopt;
    return key;
  }

  void ActOnEvents() {
    if (const int code = g_end_code.load()) throw ProgramExit{code, "", false};
    if (input_.TakeResize()) {
      session_.FitBuffer();
      shown_.reset();
      Show(model_);
    }
  }

  // Writes the cells through the rows the window has room for, when they changed.
  void Show(const Screen& screen) {
    if (&screen != &model_) model_ = screen;
    if (TooSmall()) {
      ShowNotice();
      return;
    }
    const int top = FirstShownRow(screen, session_.rows());
    const int bottom = std::min(kScreenRows, top + session_.rows() - 1);
    if (top != top_ || !shown_ || *shown_ != screen) {
      top_ = top;
      ToConsoleCells(screen, cells_);
      SMALL_RECT area = {0, 0, kScreenCols - 1, static_cast<SHORT>(bottom - top)};
      WriteConsoleOutputW(session_.output(), cells_.data(), {kScreenCols, kScreenRows},
                          {0, static_cast<SHORT>(top - 1)}, &area);
      shown_ = screen;
    }
    const Cursor& cursor = screen.GetCursor();
    const bool visible = cursor.visible && cursor.row >= top && cursor.row <= bottom;
    const CONSOLE_CURSOR_INFO shape = {25, visible ? TRUE : FALSE};
    SetConsoleCursorInfo(session_.output(), &shape);
    SetConsoleCursorPosition(session_.output(),
                             {static_cast<SHORT>(cursor.col - 1),
                              static_cast<SHORT>(std::clamp(cursor.row, top, bottom) - top)});
  }

  // Waits for input, a control event or the timeout; input that came is read at once, so
  // that what arrived together is read together.
  void WaitForInput(DWORD timeout) {
    const HANDLE handles[2] = {g_end_event, g_input};
    const DWORD woke = WaitForMultipleObjects(2, handles, FALSE, timeout);
    if (woke == WAIT_OBJECT_0) ActOnEvents();
    if (woke == WAIT_OBJECT_0 + 1) ReadAvailableInput(true);
    if (woke == WAIT_FAILED) throw ProgramExit{kClosedCode, "", false};
  }

  // Reads every record waiting; false when none was.
  bool ReadAvailableInput(bool at_once) {
    std::vector<INPUT_RECORD> records;
    for (;;) {
      DWORD waiting = 0;
      if (!GetNumberOfConsoleInputEvents(g_input, &waiting) || waiting == 0) break;
      const size_t start = records.size();
      records.resize(start + waiting);
      DWORD got = 0;
      if (!ReadConsoleInputW(g_input, records.data() + start, waiting, &got)) {
        throw ProgramExit{kClosedCode, "", false};
      }
      records.resize(start + got);
    }
    if (records.empty()) return false;
    input_.Feed(records.data(), records.size(), at_once);
    return true;
  }

  void ShowNotice() {
    shown_.reset();
    const HANDLE output = session_.output();
    const DWORD cells = static_cast<DWORD>(session_.cols() * session_.rows());
    DWORD done = 0;
    FillConsoleOutputCharacterW(output, L' ', cells, {0, 0}, &done);
    FillConsoleOutputAttribute(output, kDefaultAttr, cells, {0, 0}, &done);
    SHORT row = 0;
    for (const std::string& line : SizeNotice(session_.cols(), session_.rows())) {
      if (row >= session_.rows()) break;
      const std::wstring wide(line.begin(), line.end());
      WriteConsoleOutputCharacterW(
          output, wide.c_str(),
          static_cast<DWORD>(std::min<size_t>(wide.size(), static_cast<size_t>(session_.cols()))),
          {0, row++}, &done);
    }
    const CONSOLE_CURSOR_INFO hidden = {25, FALSE};
    SetConsoleCursorInfo(output, &hidden);
  }

  ConsoleSession& session_;
  ConsoleInput input_;
  std::chrono::steady_clock::time_point last_look_;
  Screen model_;
  std::optional<Screen> shown_;
  int top_ = 1;
  ConsoleCells cells_;
};

}  // namespace

int RunWithTerminal(const std::function<int(Machine&)>& program) {
  HandleOutputStream out(kStandardOutput);
  DWORD mode = 0;
  if (!GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode)) {
    HandleOutputStream err(kStandardError);
    err << "RODEDEDA needs a console: standard input is not one.\n";
    return 1;
  }
  g_input_mode = mode;
  ProgramExit result;
  Screen last;
  {
    ConsoleSession session;
    try {
      session.SetUp();
    } catch (const Failure& failure) {
      HandleOutputStream err(kStandardError);
      err << failure.message << "\n";
      return 1;
    }
    ConsoleTerminal terminal(session);
    Machine machine(terminal);
    try {
      result = RunProgram(machine, program);
    } catch (const std::exception& error) {
      result = ProgramExit{1, std::string("RODEDEDA stopped: ") + error.what(), false};
    } catch (...) {
      result = ProgramExit{1, "RODEDEDA stopped on an unexpected error.", false};
    }
    last = machine.screen;
  }
  // Names and paths in these texts come from outside: no byte of them may act on the console.
  if (result.keep_screen) out << ScreenDump(last, true);
  if (!result.report.empty()) out << TerminalText(result.report, true) << "\n";
  out.flush();
  return result.code;
}

}  // namespace rod
