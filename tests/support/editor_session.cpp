/*
 * Runs the whole editor for hardening tests in a directory that is made current for each run.
 * HookedTerminal runs a chosen action just before it hands out a chosen key. EditorSession::Run
 * gives each run a new RecordingClock and Machine and turns a script that ran out of keys into
 * exit code -1.
 */
#include "support/editor_session.h"

#include "editor/startup.h"
#include "platform/clock.h"
#include "platform/machine.h"

namespace rod::testing {

HookedTerminal& HookedTerminal::Before(int nth, std::function<void()> action) {
  actions_[nth] = std::move(action);
  return *this;
}

Key HookedTerminal::ReadKey() {
  // keys_read + 1 is the number, from 1, of the key about to be handed out. The action is skipped
  // once no keys remain.
  const auto action = actions_.find(keys_read + 1);
  if (action != actions_.end() && !keys.empty()) action->second();
  return ScriptedTerminal::ReadKey();
}

EditorSession::EditorSession(const std::string& database) {
  // An empty line, so the editor finds GLIMPLAY.DAT in the current directory.
  WriteFile(dir_ / "RODEDEDA.CFG", "\r\n");
  WriteFile(dir_ / "GLIMPLAY.DAT", database);
}

ExitResult EditorSession::Run(Terminal& terminal, FileSystem& files,
                              const std::vector<std::string>& parameters) {
  ChangeDirectory cd(dir_.path());
  RecordingClock clock;
  Machine machine(terminal, clock);
  try {
    return RunProgram(machine, [&](Machine& m) { return RunEditor(m, files, parameters); });
  } catch (const ScriptEnded&) {
    return ExitResult{-1, "the script ran out of keys", false};
  }
}

}  // namespace rod::testing
