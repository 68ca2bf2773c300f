// The one-line edit field of the input boxes: insert or overtype, and a view `width` columns
// wide that scrolls sideways to keep the cursor in sight.
// Invariant: cursor <= text.size(), and the cursor's cell lies inside the view.
#pragma once

#include <cstdint>
#include <string>

#include "platform/key.h"
#include "platform/screen.h"

namespace rod {

struct EditField {
  std::string text;
  size_t max_length = 0;  // the most characters typing can bring the text to
  int width = 1;          // columns on the screen
  size_t cursor = 0;
  size_t scroll = 0;  // index of the first character in view
  bool insert = true;
  bool untouched = true;  // no key has reached the field yet: a typed character replaces all
};

// The cursor starts behind the text, so an editing key pressed first edits what is there.
EditField MakeEditField(const std::string& text, size_t max_length, int width);

enum class TypeResult { kStored, kFull, kNoRoom };
// kFull: insert mode and the text already at its maximum. kNoRoom: overtype at the end of
// a full text. Neither changes the field.
TypeResult TypeChar(EditField& field, uint8_t ch);
// Backspace, Del, Left, Right, Home, End and Ins; false for any other key.
bool EditKey(EditField& field, const Key& key);
// Puts the cursor under the clicked column of the view (no further than the text's end).
void ClickField(EditField& field, int offset);
void ReplaceFieldText(EditField& field, const std::string& text);

void DrawField(Screen& screen, const EditField& field, int col, int row, uint8_t attr);
// The screen column of the cursor when the field starts at col.
int FieldCursorCol(const EditField& field, int col);

}  // namespace rod
