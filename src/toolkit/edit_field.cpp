/*
 * Keeps a one-line text, its cursor and its first visible index in step as typed characters,
 * editing keys and clicks change them. Every change ends in ScrollToCursor, which restores the
 * view. DrawField and FieldCursorCol only read the state. The untouched flag lets the first typed
 * character replace the whole text. Any handled editing key, any click and any replacement clear
 * that flag.
 */
#include "toolkit/edit_field.h"

#include <algorithm>

namespace rod {
namespace {

void ScrollToCursor(EditField& f) {
  const size_t width = static_cast<size_t>(f.width);
  // Text that fits always shows from its first character.
  if (f.text.size() <= width) {
    f.scroll = 0;
    return;
  }
  // Moves the view only as far as needed to bring the cursor into it.
  if (f.cursor < f.scroll) f.scroll = f.cursor;
  // Width 10, text of 20, cursor at 20: scroll = 20 - 10 + 1 = 11. Characters 11..19 fill nine
  // cells and the cursor takes the tenth.
  if (f.cursor >= f.scroll + width) f.scroll = f.cursor - width + 1;
  // No blank tail while there is text hidden on the left: the last cell is for the cursor.
  if (f.text.size() - f.scroll < width - 1) f.scroll = f.text.size() - width + 1;
}

}  // namespace

EditField MakeEditField(const std::string& text, size_t max_length, int width) {
  EditField field;
  field.text = text;
  field.max_length = max_length;
  // A width of at least 1 keeps the width - 1 in ScrollToCursor and FieldCursorCol from going
  // below zero.
  field.width = std::max(1, width);
  field.cursor = text.size();
  ScrollToCursor(field);
  return field;
}

TypeResult TypeChar(EditField& field, uint8_t ch) {
  if (field.untouched) {
    field.text.clear();
    field.cursor = 0;
  }
  field.untouched = false;
  const char c = static_cast<char>(ch);
  if (field.insert) {
    // The length check comes before the insert, so insert mode never passes max_length.
    if (field.text.size() >= field.max_length) return TypeResult::kFull;
    field.text.insert(field.cursor, 1, c);
  } else if (field.cursor < field.text.size()) {
    field.text[field.cursor] = c;
  } else {
    if (field.text.size() >= field.max_length) return TypeResult::kNoRoom;
    field.text.push_back(c);
  }
  // Leaves the cursor just after the stored character in every mode.
  ++field.cursor;
  ScrollToCursor(field);
  return TypeResult::kStored;
}

bool EditKey(EditField& field, const Key& key) {
  if (key.click) return false;
  // Backspace arrives as a character; it removes the character before the cursor and moves the
  // cursor back onto that place.
  if (key.ch == keys::kBackspace) {
    if (field.cursor > 0) field.text.erase(--field.cursor, 1);
  } else if (key.ch != 0) {
    return false;
  } else if (key.scan == keys::kDel) {
    if (field.cursor < field.text.size()) field.text.erase(field.cursor, 1);
  } else if (key.scan == keys::kLeft) {
    if (field.cursor > 0) --field.cursor;
  } else if (key.scan == keys::kRight) {
    if (field.cursor < field.text.size()) ++field.cursor;
  } else if (key.scan == keys::kHome) {
    field.cursor = 0;
  } else if (key.scan == keys::kEnd) {
    field.cursor = field.text.size();
  } else if (key.scan == keys::kIns) {
    // Only the mode changes here; TypeChar reads it on the next character.
    field.insert = !field.insert;
  } else {
    return false;
  }
  // Any handled key ends the untouched state, even one that changes nothing, such as Left at the
  // start.
  field.untouched = false;
  ScrollToCursor(field);
  return true;
}

void ClickField(EditField& field, int offset) {
  field.untouched = false;
  // With scroll 5 and offset 3, the cursor goes to index 8, or to the text's end if the text is
  // shorter. A negative offset counts as 0.
  field.cursor =
      std::min(field.text.size(), field.scroll + static_cast<size_t>(std::max(0, offset)));
  ScrollToCursor(field);
}

void ReplaceFieldText(EditField& field, const std::string& text) {
  field.text = text;
  field.cursor = text.size();
  field.untouched = false;
  ScrollToCursor(field);
}

void DrawField(Screen& screen, const EditField& field, int col, int row, uint8_t attr) {
  for (int i = 0; i < field.width; ++i) {
    const size_t at = field.scroll + static_cast<size_t>(i);
    // Cells past the end of the text are drawn as blanks in the same colour.
    const uint8_t ch = at < field.text.size() ? static_cast<uint8_t>(field.text[at]) : ' ';
    screen.Put(col + i, row, Cell{ch, attr});
  }
}

int FieldCursorCol(const EditField& field, int col) {
  const int offset = static_cast<int>(field.cursor - field.scroll);
  // Never places the cursor beyond the view's last cell.
  return col + std::min(offset, field.width - 1);
}

}  // namespace rod
