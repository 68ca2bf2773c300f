#include "editor/field_editors.h"

#include <algorithm>

#include "console/color_codes.h"
#include "console/color_writers.h"
#include "console/text.h"
#include "editor/record_screen.h"
#include "editor/undo.h"
#include "toolkit/number_box.h"
#include "toolkit/text_box.h"

namespace rod {

void EditField(Editor& editor, const FieldRow& row) {
  PlayerRecord& record = editor.database.CurrentRecord;
  // A value the module stored outside the editor's range can be wider than the field's
  // blanks (-16,000 where 16,000 fits), and must not leave a stray digit behind.
  const size_t old_width =
      StripColorCodes(FormatFieldValue(editor, row), editor.console.TranslateColorCodes).size();
  const PlayerField& field = *row.field;
  switch (field.kind) {
    case FieldKind::kText:
      field.SetText(record, TextInputBox(editor.machine, 0, 0, static_cast<int>(field.room),
                                         row.prompt, row.title, field.Text(record), false));
      break;
    case FieldKind::kNumber:
      // The box answers within the field's bounds, which 32 bits hold.
      field.SetNumber(
          record, static_cast<int32_t>(NumberInputBox(editor.machine, 0, 0, row.prompt, row.title,
                                                      field.Number(record), 0, field.upper, true)));
      break;
    case FieldKind::kFlag:
      if (const int32_t flag = field.Number(record); flag <= 1) field.SetNumber(record, 1 - flag);
      break;
  }
  FieldSet brought_in = WriteChange(editor).brought_in;
  // The write-back kept what another process changed meanwhile in other fields; the
  // operator must see it.
  brought_in.reset(FieldPlace(field));
  if (brought_in.any()) {
    DrawRecordScreen(editor);
    return;
  }
  const auto blanks = static_cast<uint8_t>(std::max<size_t>(row.blanks, old_width));
  WriteAt(editor.console, row.value_col, row.value_row, RepeatChar(blanks, ' '));
  WriteAt(editor.console, row.value_col, row.value_row, FormatFieldValue(editor, row));
}

}  // namespace rod
