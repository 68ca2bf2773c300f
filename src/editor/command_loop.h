// The editor's interactive life: the record screen, then one command key at a time until Q.
// Every change is written to the file at once; there is no separate save.
#pragma once

#include "editor/editor_state.h"

namespace rod {

constexpr const char* CommandKeys = "1234567890ABCDEQX][*";

// Returns after Q, when CurrentRecord and the file agree.
void RunCommandLoop(Editor& editor);

}  // namespace rod
