// The fifteen fields of a player record as the program's users know them: the name each goes
// by, its kind, the bounds the editor keeps it to, and reading and writing its value. The
// record screen, the field editors and the batch modes all walk this one table, in file order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "database/player_record.h"

namespace rod {

// The upper bound of the gold and wisdom boxes.
constexpr int32_t MaxGoldWisdom = 1000000000;

// A text, a number, or a flag that means yes for any value but 0.
enum class FieldKind { kText, kNumber, kFlag };

struct PlayerField {
  const char* name;  // the record's member, as the batch modes name it
  FieldKind kind;
  int32_t upper;  // numbers: the editor accepts 0 to upper; 0 for the others
  size_t room;    // texts: the most characters the field holds; 0 for the others

  // Numbers and the flag: the value widened to 32 bits, bytes without sign, 16-bit fields
  // with theirs. Storing keeps the low 8, 16 or all 32 bits, as wide as the field is.
  int32_t Number(const PlayerRecord& record) const { return number_(record); }
  void SetNumber(PlayerRecord& record, int32_t value) const { set_number_(record, value); }
  // Texts: the text (cut to the room) and SetText of the record's ShortText.
  std::string Text(const PlayerRecord& record) const { return text_(record); }
  void SetText(PlayerRecord& record, const std::string& text) const { set_text_(record, text); }
  // Any kind: the field of `from` whole into `to`, a name with the bytes behind its text.
  void Copy(const PlayerRecord& from, PlayerRecord& to) const { copy_(from, to); }

  int32_t (*number_)(const PlayerRecord&);
  void (*set_number_)(PlayerRecord&, int32_t);
  std::string (*text_)(const PlayerRecord&);
  void (*set_text_)(PlayerRecord&, const std::string&);
  void (*copy_)(const PlayerRecord&, PlayerRecord&);
};

std::span<const PlayerField> PlayerFields();
// The field's place in the table, which is its place in a FieldSet.
size_t FieldPlace(const PlayerField& field);
// The field of that name, spelt as in the table; nullptr for any other name.
const PlayerField* PlayerFieldNamed(std::string_view name);

}  // namespace rod
