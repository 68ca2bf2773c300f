// Reset Player Stats: every counter and points field of CurrentRecord back to zero, the
// fairy-rescue flag cleared and the LORD player number capped at 160, with an advisory box
// for each field changed. It changes CurrentRecord only; the caller redraws and writes.
#pragma once

#include "editor/editor_state.h"

namespace rod {

void ResetPlayerStats(Editor& editor);

}  // namespace rod
