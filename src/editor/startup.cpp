/*
 * Runs the editor from start to end. RunEditor builds the Database and Editor on the given machine
 * and files, clears the screen, and turns on colour-code translation. It then reads the
 * configuration and composes the database path. If that file is missing, MissingDatabase writes
 * its error text, waits, and throws ProgramExit. Otherwise the first record is read, the command
 * loop runs, and the credits box and screen restore follow. Colour-code translation is set before
 * anything is written, so the error text also shows in colour.
 */
#include "editor/startup.h"

#include "console/color_writers.h"
#include "console/file_helpers.h"
#include "console/text.h"
#include "database/configuration.h"
#include "editor/command_loop.h"
#include "editor/notice.h"
#include "editor/program_info.h"
#include "platform/program_exit.h"
#include "toolkit/message_box.h"
#include "toolkit/text_mode.h"

namespace rod {
namespace {

// Never returns: it ends the run by throwing ProgramExit with code 0.
[[noreturn]] void MissingDatabase(Editor& editor) {
  ColorConsole& console = editor.console;
  const std::string lines[] = {
      " ",
      "  `@ERROR:  `0RODEDEDA `!could not locate the `@Glimmerfen's ",
      "  `#GLIMPLAY.DAT `!file, which is `%REQUIRED `!for you to edit ",
      "  `!the IGM's database records.",
      " ",
      "  `0RODEDEDA `!looked for this file, which was not found: ",
      "    `$" + editor.database.DatabasePath,
      " ",
      "  `!Terminating `0RODEDEDA `!after 3 seconds delay.  ",
  };
  for (const std::string& line : lines) WriteColoredLine(console, line);
  // Below the DOS text, and written as it is: a path's backticks and tildes are no codes.
  WriteColored(console, "`!");
  for (const std::string& line : MissingDatabaseHint(editor.database)) {
    // Written straight to the screen, so backticks and tildes in the hint show as typed.
    console.screen.Write("  " + line);
    console.screen.NewLine();
  }
  WaitOnNotice(editor);
  // The throw carries exit code 0 and an empty text, leaving the error lines on the screen.
  throw ProgramExit{0, "", true};
}

}  // namespace

void ShowCredits(Editor& editor) {
  const std::string text = std::string("RODEDEDA.EXE ") + ProgramVersion +
                           "||v1.00 released officially on:  " + ReleaseDate +
                           "  ||Database Path: " + editor.database.DatabasePath;
  MessageBox(editor.machine, " The Glimmerfen's Player Database Editor Credits: ", CutText(text));
}

int RunEditor(Machine& machine, FileSystem& files, const StartOptions& options) {
  StartUtilities(files);
  Database database(files);
  // Read-only is set first, since it decides below whether RemoveDaxFile runs.
  database.ReadOnly = options.ReadOnly;
  Editor editor(machine, database);

  machine.screen.Clear();
  CursorOff(machine);
  editor.console.TranslateColorCodes = true;
  editor.DebugMode = options.DebugMode;
  // Record 0 is the one ReadCurrentRecord loads before the command loop.
  database.CurrentIndex = 0;
  // A read-only start leaves the DAX file in place.
  if (!database.ReadOnly) RemoveDaxFile(files);
  ReadConfiguration(database, machine);
  ComposeDatabasePath(database);
  // The path is checked only after ReadConfiguration and ComposeDatabasePath, and before the first
  // record is read.
  if (!FileExists(files, database.DatabasePath)) MissingDatabase(editor);

  ReadCurrentRecord(database);
  RunCommandLoop(editor);
  ShowCredits(editor);
  RestoreScreenAtEnd(machine);
  return 0;
}

}  // namespace rod
