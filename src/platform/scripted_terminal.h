// A terminal for headless runs: keys come from a script, presented screens are kept.
// When the script runs out, ReadKey throws ScriptEnded so a test can tell it apart
// from a real exit of the program.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/terminal.h"

namespace rod {

struct ScriptEnded {};

class ScriptedTerminal : public Terminal {
 public:
  void Present(const Screen& screen) override;
  Key ReadKey() override;
  void Beep() override { ++beeps; }
  int PendingExit() override { return pending_exit; }

  ScriptedTerminal& Push(Key key);
  // Each byte of the CP437 text as a key of its own.
  ScriptedTerminal& Type(const std::string& text);
  // The keys of a bracketed paste of these bytes (UTF-8 text), as the real terminal
  // decodes them: begin mark, characters, end mark.
  ScriptedTerminal& PasteText(std::string_view bytes);

  std::deque<Key> keys;
  Screen last_shown;
  int presents = 0;
  int beeps = 0;
  int keys_read = 0;
  // What PendingExit reports: set it to let an exit signal arrive.
  int pending_exit = 0;
};

}  // namespace rod
