// The field editors: each changes one field of CurrentRecord through its box (or, for the
// fairy-rescue flag, a toggle), writes the record back and redraws the one value in place,
// or the whole screen when the write-back brought in another process's changes.
#pragma once

#include "editor/editor_state.h"
#include "editor/field_table.h"

namespace rod {

void EditField(Editor& editor, const FieldRow& row);

}  // namespace rod
