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

void EditField(Editor& editor, const FieldRow& field) {
  PlayerRecord& record = editor.database.CurrentRecord;
  // A value the module stored outside the editor's range can be wider than the field's
  // blanks (-16,000 where 16,000 fits), and must not leave a stray digit behind.
  const size_t old_width =
      StripColorCodes(editor.console, FormatFieldValue(editor, field.key)).size();
  switch (field.kind) {
    case FieldEditorKind::kText: {
      const std::string start = field.key == '1' ? record.RealName.Text() : record.LordName.Text();
      const std::string typed = TextInputBox(editor.machine, 0, 0, static_cast<int>(field.upper),
                                             field.prompt, field.title, start, false);
      if (field.key == '1') {
        record.RealName.SetText(typed);
      } else {
        record.LordName.SetText(typed);
      }
      break;
    }
    case FieldEditorKind::kNumber:
      // The box answers within the field's bounds, which 32 bits hold.
      SetFieldNumber(record, field.key,
                     static_cast<int32_t>(
                         NumberInputBox(editor.machine, 0, 0, field.prompt, field.title,
                                        FieldNumber(record, field.key), 0, field.upper, true)));
      break;
    case FieldEditorKind::kToggle:
      if (record.FairyRescue <= 1) record.FairyRescue = record.FairyRescue == 1 ? 0 : 1;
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
  const auto blanks = static_cast<uint8_t>(std::max<size_t>(field.blanks, old_width));
  WriteAt(editor.console, field.value_col, field.value_row, RepeatChar(blanks, ' '));
  WriteAt(editor.console, field.value_col, field.value_row, FormatFieldValue(editor, field.key));
}

}  // namespace rod
