// The fifteen fields of the record screen, one row each: the record's field it shows, where
// the label and value stand, how the field is edited, and how many blanks wipe its old value.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "database/player_record.h"

namespace rod {

// The upper bound of the gold and wisdom boxes.
constexpr int32_t MaxGoldWisdom = 1000000000;

enum class FieldEditorKind { kText, kNumber, kToggle };

struct FieldRow {
  char key;
  const char* name;   // the record's field, as the batch modes name it
  const char* label;  // colour-coded; the value text follows it at once
  int label_col;
  int label_row;
  bool ends_line;  // written with WriteColoredLine rather than WriteColored
  int value_col;   // where the value begins, and where an editor blanks and rewrites it
  int value_row;
  FieldEditorKind kind;
  const char* title;   // box title
  const char* prompt;  // box prompt
  int32_t upper;       // number boxes: 0 to upper; text boxes: the maximum length
  uint8_t blanks;
};

// The rows stand in the order of the record's fields, so a row's place in the table is its
// field's place in a FieldSet.
std::span<const FieldRow> FieldTable();
// The row of a field key, upper or lower case; nullptr for any other key.
const FieldRow* FindField(char key);
// The place of a row of the table, and of its field in a FieldSet.
size_t FieldPlace(const FieldRow& field);

// A number field's value widened to 32 bits: bytes without sign, 16-bit fields with theirs.
int32_t FieldNumber(const PlayerRecord& record, char key);
// Stores the low 8, 16 or all 32 bits, as wide as the field is.
void SetFieldNumber(PlayerRecord& record, char key, int32_t value);

}  // namespace rod
