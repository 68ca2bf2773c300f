// The fifteen fields on the record screen, one row each: the key that edits it, where the
// label and value stand, how the value is shown, the box that edits it, and how many blanks
// wipe its old value. What the field is and holds comes from the record's field table.
#pragma once

#include <cstdint>
#include <span>

#include "database/player_fields.h"

namespace rod {

// How a value is shown behind its label.
enum class ValueFormat {
  kText,       // the colour code, then the text
  kNumber,     // "`@" and the number
  kCount,      // "`#None" for 0, else "`$" and the number
  kThousands,  // as kCount, with commas between groups of three digits
  kYesNope,    // "`@Yes! " for any value but 0, else "`0Nope!"
};

struct FieldRow {
  const PlayerField* field;  // the record's field the row shows and edits
  char key;
  const char* label;  // colour-coded; the value text follows it at once
  int label_col;
  int label_row;
  bool ends_line;  // written with WriteColoredLine rather than WriteColored
  int value_col;   // where the value begins, and where an editor blanks and rewrites it
  int value_row;
  ValueFormat format;
  const char* text_color;  // kText values: the colour code before the text
  const char* title;       // box title
  const char* prompt;      // box prompt
  uint8_t blanks;
};

std::span<const FieldRow> FieldTable();
// The row of a field key, upper or lower case; nullptr for any other key.
const FieldRow* FindField(char key);

}  // namespace rod
