#include "editor/command_loop.h"

#include <cstdint>

#include "console/color_writers.h"
#include "console/key_set.h"
#include "editor/field_editors.h"
#include "editor/go_to_record.h"
#include "editor/keys_help.h"
#include "editor/notice.h"
#include "editor/player_search.h"
#include "editor/record_screen.h"
#include "editor/reset_stats.h"
#include "editor/undo.h"
#include "toolkit/message_box.h"

namespace rod {
namespace {

constexpr char kOtherCommands[] = "QX][*UGH?";

// Key 3: the player number is display-only unless the program was started with /DEBUG.
void PlayerNumberCommand(Editor& editor, const FieldRow& field) {
  ColorConsole& console = editor.console;
  MoveCursor(console, 1, 20);
  WriteColoredLine(console, "  `0The `$LORD Player Number `0field is display-only.  I don't see ");
  WriteColoredLine(console, "  `0a valid reason to allow it to be edited.  3-second delay. ");
  WaitOnNotice(editor);
  if (editor.DebugMode) {
    WriteBlankLines(console, 1);
    WriteColoredLine(console, "  `0Usage of `!/DEBUG `0parameter was detected, so user is ");
    WriteColoredLine(console, "  `0allowed to modify the Player Number field.  Do so with ");
    WriteColoredLine(console, "  `@CAUTION `0because it is a `@VERY `0important database field.");
    WaitOnNotice(editor);
    EditField(editor, field);
  }
  DrawRecordScreen(editor);
}

// ] and [ wrap round at both ends, over the count as it is now.
void StepRecord(Editor& editor, bool forward) {
  Database& database = editor.database;
  const uint64_t count = CountRecords(database);
  uint64_t& index = database.CurrentIndex;
  if (forward) {
    index = index + 1 >= count ? 0 : index + 1;
  } else {
    index = index > 0 ? index - 1 : count > 0 ? count - 1 : 0;
  }
  ReadCurrentRecord(database);
  DrawRecordScreen(editor);
}

// Decides on the record as shown; only the fields it sets back go over the file's values.
void ResetCommand(Editor& editor) {
  ResetPlayerStats(editor);
  DrawRecordScreen(editor);
  if (WriteChange(editor).brought_in.any()) DrawRecordScreen(editor);
}

// The field keys, the fairy toggle among them, the player number where /DEBUG lets it be
// changed, and the reset.
bool WouldWrite(const Editor& editor, char key) {
  if (key == '*') return true;
  if (key == '3') return editor.DebugMode;
  return FindField(key) != nullptr;
}

}  // namespace

std::string CommandKeys() {
  std::string keys;
  for (const FieldRow& field : FieldTable()) keys += field.key;
  return keys + kOtherCommands;
}

void RunCommandLoop(Editor& editor) {
  DrawRecordScreen(editor);
  const std::string command_keys = CommandKeys();
  for (;;) {
    const char key = ReadKeyFromSet(editor.machine, command_keys);
    if (editor.database.ReadOnly && WouldWrite(editor, key)) {
      MessageBox(editor.machine, " Read-Only ",
                 "RODEDEDA was started with --read-only:|nothing can be changed.");
      continue;
    }
    if (const FieldRow* field = FindField(key)) {
      if (key == '3') {
        PlayerNumberCommand(editor, *field);
      } else {
        EditField(editor, *field);
      }
      continue;
    }
    switch (key) {
      case 'Q': return;
      case 'X': SearchPlayer(editor); break;
      case ']': StepRecord(editor, true); break;
      case '[': StepRecord(editor, false); break;
      case '*': ResetCommand(editor); break;
      case 'U': UndoLastChange(editor); break;
      case 'G': GoToRecord(editor); break;
      case 'H':
      case '?': ShowKeysHelp(editor); break;
    }
  }
}

}  // namespace rod
