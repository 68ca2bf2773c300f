// Taking changes back. Every write-back of a change goes through WriteChange, which
// remembers it; U takes the newest one back, then the one before, across records.
#pragma once

#include "editor/editor_state.h"

namespace rod {

// WriteCurrentRecord, and the change remembered when the write changed the file.
WriteBack WriteChange(Editor& editor);

// U: shows the record of the newest change, after writing back each field the change set
// with the value the file held before it, through the merging write under one lock. A field
// the file no longer holds as the change wrote it (the game changed it since) stays as the
// file has it, and a box names it. The undo itself is not remembered. Nothing to undo: a
// beep; so always under --read-only, where no change is ever written.
void UndoLastChange(Editor& editor);

}  // namespace rod
