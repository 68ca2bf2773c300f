// Everything the editor works on, passed by reference to every command: the machine
// (screen, keys, timer), the colour writers over its screen, the database state and the
// changes that can be taken back.
// The machine and the database must outlive the editor.
#pragma once

#include "console/color_console.h"
#include "database/player_database.h"
#include "editor/undo_history.h"
#include "platform/machine.h"

namespace rod {

// How the editor is asked to start, from the command line.
struct StartOptions {
  bool DebugMode = false;  // "/DEBUG", in any case, as the first parameter that is no option
  bool ReadOnly = false;   // --read-only
};

// The database's ReadOnly is the run's read-only state: every command that would write asks it.
struct Editor {
  Editor(Machine& m, Database& d) : machine(m), console{m.screen}, database(d) {}
  Machine& machine;
  ColorConsole console;
  Database& database;
  bool DebugMode = false;  // only then may the LORD player number be changed
  UndoHistory history;
};

}  // namespace rod
