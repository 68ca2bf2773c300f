// F1, ? and H: a box listing the keys of the record screen beside those of the boxes. It
// closes with Enter or Esc and puts back the screen beneath it, as every box does.
#pragma once

#include <string>

#include "editor/editor_state.h"

namespace rod {

// The box's text: a line of each column's heading, then a line for each key.
std::string KeysHelpText();

void ShowKeysHelp(Editor& editor);

}  // namespace rod
