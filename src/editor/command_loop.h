// The editor's interactive life: the record screen, then one command key at a time until Q.
// Every change is written to the file at once; there is no separate save.
#pragma once

#include <string>

#include "editor/editor_state.h"

namespace rod {

// The keys the loop accepts: every field key of the table, in its order, then Q, X, ], [,
// *, U, G, H and ? (F1 counts as ?). Built from the table, so that no key can reach a field
// without a row.
std::string CommandKeys();

// Returns after Q, when CurrentRecord and the file agree.
void RunCommandLoop(Editor& editor);

}  // namespace rod
