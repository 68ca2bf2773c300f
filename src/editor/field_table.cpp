/*
 * Holds the record screen's part of each player field, paired by position with PlayerFields().
 * kScreenRows gives each row's key, label and value positions, format, box title and prompt, and
 * blanks, with the field pointer left null. FieldTable fills in the field pointers once, and
 * FindField looks a key up in the result. The fairy-rescue row has no box texts because it is
 * toggled rather than edited in a box.
 */
#include "editor/field_table.h"

#include <array>

#include "platform/ascii_case.h"

namespace rod {
namespace {

using F = ValueFormat;

// The screen's part of each field, in the order of PlayerFields(); the field is filled in
// from that table.
constexpr std::array<FieldRow, kPlayerFieldCount> kScreenRows = {{
    {nullptr, '1', "`#(`%1`#) `!Real Name    `%: ", 3, 4, true, 22, 4, F::kText, "`!",
     " Player Real Name Change ", "Enter REAL name for player", 50},
    {nullptr, '2', "`#(`%2`#) `!LORD Name    `%: ", 3, 5, false, 22, 5, F::kText, "`$",
     " Player Lord Name Change ", "Enter LORD Name for player", 20},
    {nullptr, '3', "`#(`%3`#) `!Player #`%: ", 45, 5, true, 59, 5, F::kNumber, "",
     " LORD Player Number Change ", "Enter player's LORD Player # (0-160)?", 5},
    {nullptr, '4', "`#(`%4`#) `!Visits Today `%: ", 3, 6, false, 22, 6, F::kCount, "",
     " Visits Today Change", "Enter Visits Today (0-10)?", 5},
    {nullptr, '5', "`#(`%5`#) `!Kids Adopted  `%: ", 38, 6, true, 58, 6, F::kCount, "",
     " Adoptions Change", "Enter # of Adoptions (0-20)?", 6},
    {nullptr, '6', "`#(`%6`#) `!Lay Points   `%: ", 3, 7, false, 22, 7, F::kCount, "",
     " Lays Change ", "Enter # of Lays (0-20)?", 6},
    {nullptr, '7', "`#(`%7`#) `!Fairy Rescue? `%: ", 38, 7, true, 58, 7, F::kYesNope, "", "", "",
     6},
    {nullptr, '8', "`#(`%8`#) `!Max HitPoints`%: ", 3, 8, false, 22, 8, F::kThousands, "",
     " HitMax Potions Change ", "Enter HitMax Points (0-16,000)?", 6},
    {nullptr, '9', "`#(`%9`#) `!Strength Pts  `%: ", 38, 8, true, 58, 8, F::kThousands, "",
     " Strength Points Potions Change ", "Enter Strength Points  (0-16,000)?", 6},
    {nullptr, '0', "`#(`%0`#) `!Defense Pts  `%: ", 3, 9, false, 22, 9, F::kThousands, "",
     " Defense Points Change", "Enter Defense Points (0-16,000)?", 8},
    {nullptr, 'A', "`#(`%A`#) `!Charm Points  `%: ", 38, 9, true, 58, 9, F::kThousands, "",
     " Charm Points Change", "Enter Charm Points (0-16,000)?", 8},
    {nullptr, 'B', "`#(`%B`#) `!Forest Fights`%: ", 3, 10, false, 22, 10, F::kThousands, "",
     " Forest Fights Change", "Enter # of Forest Fights (0-16,000)?", 6},
    {nullptr, 'C', "`#(`%C`#) `!Gems Found    `%: ", 38, 10, true, 58, 10, F::kThousands, "",
     " Gems Change", "Enter # of Gems (0-16,000)?", 6},
    {nullptr, 'D', "`#(`%D`#) `!Gold Found   `%: ", 3, 11, true, 22, 11, F::kThousands, "",
     " Gold Found/Lost Change", "Enter Gold Found/Lost (0-1 Billion)?", 14},
    {nullptr, 'E', "`#(`%E`#) `!Wisdom Points`%: ", 3, 12, true, 22, 12, F::kThousands, "",
     " Wisdom Gained/Lost Change", "Enter Wisdom Gained/Lost (0-1 Billion)?", 14},
}};

}  // namespace

std::span<const FieldRow> FieldTable() {
  // The table is built once, on the first call, from a copy of kScreenRows, and kept for the run,
  // so the spans and row pointers handed out stay valid. Row i gets field i, so both tables must
  // list the fields in the same order.
  static const std::array<FieldRow, kPlayerFieldCount> rows = [] {
    std::array<FieldRow, kPlayerFieldCount> filled = kScreenRows;
    for (size_t i = 0; i < filled.size(); ++i) filled[i].field = &PlayerFields()[i];
    return filled;
  }();
  return rows;
}

const FieldRow* FindField(char key) {
  for (const FieldRow& row : FieldTable())
    if (row.key == UpperCaseChar(key)) return &row;
  return nullptr;
}

}  // namespace rod
