// The framed window every box opens: placed on the screen, drawn over what is there, and
// closed by putting back exactly the cells, attributes and cursor that lay beneath it.
// A Window must be closed on the same screen it was opened on.
#pragma once

#include <string>

#include "platform/screen.h"

namespace rod {

struct Window {
  Rect frame;         // the window itself, frame included
  SavedArea beneath;  // the frame's cells, the shadow's and the cursor before opening
};

// The frame of a window of this size: centred along an axis whose coordinate is 0, otherwise
// its top-left corner at col, row, moved in as far as needed to stay on the screen.
Rect PlaceWindow(int col, int row, int width, int height);

// Saves what lies beneath, then draws the frame, the shadow, the blank body and the title
// centred in the top border (cut to fit; an empty title shows none).
Window OpenWindow(Screen& screen, Rect frame, const std::string& title);
void CloseWindow(Screen& screen, const Window& window);

// Writes the bytes as glyphs from col onwards, at most max_width of them.
void PutText(Screen& screen, int col, int row, const std::string& text, uint8_t attr,
             int max_width);

}  // namespace rod
