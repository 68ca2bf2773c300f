// The record screen: title, record position, the fifteen fields with their keys, the
// legend and the prompt, all through the colour-coded writers.
#pragma once

#include <string>

#include "editor/editor_state.h"
#include "editor/field_table.h"

namespace rod {

// Clears the screen and draws it whole for CurrentRecord; leaves the cursor behind the
// prompt on row 17, switched off. Counts the records afresh.
void DrawRecordScreen(Editor& editor);
// The colour-coded value text of a field of CurrentRecord; switches the cursor off.
std::string FormatFieldValue(Editor& editor, const FieldRow& row);
// "`$<index + 1> `%of `@<count>", the count taken afresh.
std::string RecordPositionText(Editor& editor);

}  // namespace rod
