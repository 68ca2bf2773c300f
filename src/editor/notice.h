// The editor's notices: texts written on the screen that stay three seconds (each says
// "3-second delay" or "after 3 seconds"), after which the command goes on.
#pragma once

#include "editor/editor_state.h"

namespace rod {

constexpr int kNoticeWait = 3000;

// Shows the notice written so far for its three seconds.
inline void WaitOnNotice(Editor& editor) { Wait(editor.machine, kNoticeWait); }

}  // namespace rod
