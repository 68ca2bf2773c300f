// A terminal for headless runs: keys come from a script, presented screens are kept.
// When the script runs out, ReadKey throws ScriptEnded so a test can tell it apart
// from a real exit of the program. A test may act at each key read, before the script is
// looked at: watch the screen, change a file as another process would, or add keys. Waits
// are recorded, never slept.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal.h"

namespace rod {

struct ScriptEnded {};

class ScriptedTerminal : public Terminal {
 public:
  void Present(const Screen& screen) override;
  Key ReadKey(const Screen& screen) override;
  void Wait(const Screen& screen, int milliseconds) override;
  void Beep() override { ++beeps; }
  int PendingExit(const Screen&) override { return pending_exit; }

  ScriptedTerminal& Push(Key key);
  // Each byte of the CP437 text as a key of its own.
  ScriptedTerminal& Type(const std::string& text);
  // The keys of a bracketed paste of these bytes (UTF-8 text), as the real terminal
  // decodes them: begin mark, characters, end mark.
  ScriptedTerminal& PasteText(std::string_view bytes);

  std::deque<Key> keys;
  // Runs at every key read, the one that finds the script empty included.
  std::function<void()> before_read;
  Screen last_shown;
  int presents = 0;
  // Every wait's length, and the screen shown when it began.
  std::vector<int> waits;
  std::vector<Screen> waited_on;
  int beeps = 0;
  int keys_read = 0;
  // What PendingExit reports: set it to let an exit signal arrive.
  int pending_exit = 0;
};

}  // namespace rod
