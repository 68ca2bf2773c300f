// G: a number box asks for a record from 1 to the number of records, counted afresh when it
// opens, and offers the current one. OK reads and shows that record; Esc stays.
#pragma once

#include "editor/editor_state.h"

namespace rod {

void GoToRecord(Editor& editor);

}  // namespace rod
