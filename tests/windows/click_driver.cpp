// Clicks into the console of a program under test, as a mouse would, for the tests under wine
// (whose console in a terminal never reports the mouse): `click_driver MARK PROGRAM` starts
// PROGRAM in this console, waits until the file MARK holds "COL ROW", writes a left button's
// press and release at that cell (counted from 1) into the console's input, and ends with
// PROGRAM's exit code.
#include <windows.h>

#include <fstream>
#include <string>

namespace {

INPUT_RECORD Button(SHORT col, SHORT row, DWORD buttons) {
  INPUT_RECORD record = {};
  record.EventType = MOUSE_EVENT;
  record.Event.MouseEvent.dwMousePosition = {static_cast<SHORT>(col - 1),
                                             static_cast<SHORT>(row - 1)};
  record.Event.MouseEvent.dwButtonState = buttons;
  return record;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::string command = std::string("\"") + argv[2] + "\"";
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return 3;
  }
  int col = 0;
  int row = 0;
  while (!(std::ifstream(argv[1]) >> col >> row)) {
    if (WaitForSingleObject(process.hProcess, 20) == WAIT_OBJECT_0) break;
  }
  const HANDLE input =
      CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  const INPUT_RECORD click[] = {
      Button(static_cast<SHORT>(col), static_cast<SHORT>(row), FROM_LEFT_1ST_BUTTON_PRESSED),
      Button(static_cast<SHORT>(col), static_cast<SHORT>(row), 0)};
  DWORD written = 0;
  WriteConsoleInputW(input, click, 2, &written);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 1;
  GetExitCodeProcess(process.hProcess, &code);
  return static_cast<int>(code);
}
