// Search by name: one pass over the file from the first record, offering each record whose
// LORD or real name holds the typed text (in any case) until the operator accepts one.
// It only reads.
#pragma once

#include "editor/editor_state.h"

namespace rod {

// On a Yes, makes that record current and redraws the screen; otherwise leaves both alone.
void SearchPlayer(Editor& editor);

}  // namespace rod
