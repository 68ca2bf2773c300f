// The state the colour-coded writers work on: the screen they draw into and whether backtick
// colour codes are translated. The screen must outlive the console.
#pragma once

#include "platform/screen.h"

namespace rod {

struct ColorConsole {
  Screen& screen;
  // Off until the editor switches it on once at start-up; while off, backticks are plain text.
  bool TranslateColorCodes = false;
};

}  // namespace rod
