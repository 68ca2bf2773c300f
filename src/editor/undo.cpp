#include "editor/undo.h"

#include <optional>
#include <string>

#include "console/color_codes.h"
#include "editor/field_table.h"
#include "editor/record_screen.h"
#include "toolkit/message_box.h"

namespace rod {
namespace {

constexpr char kKeptTitle[] = " Undo ";
constexpr char kKeptText[] =
    "These fields were changed in the file since, and keep the file's values:";

// "(D) Gold Found": the field's label as the record screen shows it, without the colon.
std::string Caption(const Editor& editor, const FieldRow& row) {
  const std::string label = StripColorCodes(row.label, editor.console.TranslateColorCodes);
  const std::string name = label.substr(0, label.find(':'));
  return name.substr(0, name.find_last_not_of(' ') + 1);
}

// One line for the heading, then one for each field.
std::string KeptText(const Editor& editor, const FieldSet& kept) {
  std::string text = kKeptText;
  for (const FieldRow& row : FieldTable())
    if (kept[FieldPlace(*row.field)]) text += "|" + Caption(editor, row);
  return text;
}

}  // namespace

WriteBack WriteChange(Editor& editor) {
  const WriteBack back = WriteCurrentRecord(editor.database);
  if (back.written != back.found)
    editor.history.Remember({editor.database.CurrentIndex, back.found, back.written});
  return back;
}

void UndoLastChange(Editor& editor) {
  const std::optional<UndoStep> step = editor.history.TakeNewest();
  if (!step) {
    Beep(editor.machine);
    return;
  }
  // The change taken back is written as the operator's change from what it wrote to what
  // the file held before; where the file changed too, the file's value wins.
  Database& database = editor.database;
  database.CurrentIndex = step->index;
  database.LastKnownRecord = step->written;
  database.CurrentRecord = UnpackRecord(step->found);
  const WriteBack back = WriteCurrentRecord(database, BothChanged::kFileWins);
  DrawRecordScreen(editor);
  if (back.kept.any()) MessageBox(editor.machine, kKeptTitle, KeptText(editor, back.kept));
}

}  // namespace rod
