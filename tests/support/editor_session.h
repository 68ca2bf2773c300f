// Whole-editor runs for hardening tests: a module directory that is also the current one
// (an empty RODEDEDA.CFG, so GLIMPLAY.DAT lies beside it), the editor run on a terminal
// until it ends, and a terminal that lets a test act between two keys as another process
// would. The session must outlive every run made in it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/run_program.h"
#include "platform/scripted_terminal.h"
#include "support/file_fixture.h"

namespace rod::testing {

// A scripted terminal that runs a chosen action just before it hands out a chosen key.
class HookedTerminal : public ScriptedTerminal {
 public:
  // `action` runs just before key number `nth` (counted from 1) is handed out.
  HookedTerminal& Before(int nth, std::function<void()> action);
  Key ReadKey() override;

 private:
  std::map<int, std::function<void()>> actions_;
};

class EditorSession {
 public:
  // Writes GLIMPLAY.DAT with `database` and an empty RODEDEDA.CFG into a fresh directory.
  explicit EditorSession(const std::string& database);

  const TempDir& dir() const { return dir_; }
  std::string DatabaseFile() const { return dir_ / "GLIMPLAY.DAT"; }
  std::string Database() const { return ReadFile(DatabaseFile()); }

  // Runs the editor in the session's directory until it ends. A script that runs out of
  // keys counts as a failure of the test's own making: it ends the run with code -1.
  ExitResult Run(Terminal& terminal, FileSystem& files,
                 const std::vector<std::string>& parameters = {});

 private:
  TempDir dir_;
};

}  // namespace rod::testing
