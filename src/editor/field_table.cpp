#include "editor/field_table.h"

#include <array>

#include "platform/ascii_case.h"

namespace rod {
namespace {

using K = FieldEditorKind;

constexpr std::array<FieldRow, 15> kFields = {{
    {'1', "RealName", "`#(`%1`#) `!Real Name    `%: ", 3, 4, true, 22, 4, K::kText,
     " Player Real Name Change ", "Enter REAL name for player", 50, 50},
    {'2', "LordName", "`#(`%2`#) `!LORD Name    `%: ", 3, 5, false, 22, 5, K::kText,
     " Player Lord Name Change ", "Enter LORD Name for player", 20, 20},
    {'3', "LordPlayerNumber", "`#(`%3`#) `!Player #`%: ", 45, 5, true, 59, 5, K::kNumber,
     " LORD Player Number Change ", "Enter player's LORD Player # (0-160)?", 160, 5},
    {'4', "VisitsToday", "`#(`%4`#) `!Visits Today `%: ", 3, 6, false, 22, 6, K::kNumber,
     " Visits Today Change", "Enter Visits Today (0-10)?", 10, 5},
    {'5', "Adoptions", "`#(`%5`#) `!Kids Adopted  `%: ", 38, 6, true, 58, 6, K::kNumber,
     " Adoptions Change", "Enter # of Adoptions (0-20)?", 20, 6},
    {'6', "Lays", "`#(`%6`#) `!Lay Points   `%: ", 3, 7, false, 22, 7, K::kNumber, " Lays Change ",
     "Enter # of Lays (0-20)?", 20, 6},
    {'7', "FairyRescue", "`#(`%7`#) `!Fairy Rescue? `%: ", 38, 7, true, 58, 7, K::kToggle, "", "",
     1, 6},
    {'8', "HitMax", "`#(`%8`#) `!Max HitPoints`%: ", 3, 8, false, 22, 8, K::kNumber,
     " HitMax Potions Change ", "Enter HitMax Points (0-16,000)?", 16000, 6},
    {'9', "Strength", "`#(`%9`#) `!Strength Pts  `%: ", 38, 8, true, 58, 8, K::kNumber,
     " Strength Points Potions Change ", "Enter Strength Points  (0-16,000)?", 16000, 6},
    {'0', "Defense", "`#(`%0`#) `!Defense Pts  `%: ", 3, 9, false, 22, 9, K::kNumber,
     " Defense Points Change", "Enter Defense Points (0-16,000)?", 16000, 8},
    {'A', "Charm", "`#(`%A`#) `!Charm Points  `%: ", 38, 9, true, 58, 9, K::kNumber,
     " Charm Points Change", "Enter Charm Points (0-16,000)?", 16000, 8},
    {'B', "ForestFights", "`#(`%B`#) `!Forest Fights`%: ", 3, 10, false, 22, 10, K::kNumber,
     " Forest Fights Change", "Enter # of Forest Fights (0-16,000)?", 16000, 6},
    {'C', "Gems", "`#(`%C`#) `!Gems Found    `%: ", 38, 10, true, 58, 10, K::kNumber,
     " Gems Change", "Enter # of Gems (0-16,000)?", 16000, 6},
    {'D', "GoldFound", "`#(`%D`#) `!Gold Found   `%: ", 3, 11, true, 22, 11, K::kNumber,
     " Gold Found/Lost Change", "Enter Gold Found/Lost (0-1 Billion)?", MaxGoldWisdom, 14},
    {'E', "Wisdom", "`#(`%E`#) `!Wisdom Points`%: ", 3, 12, true, 22, 12, K::kNumber,
     " Wisdom Gained/Lost Change", "Enter Wisdom Gained/Lost (0-1 Billion)?", MaxGoldWisdom, 14},
}};

}  // namespace

std::span<const FieldRow> FieldTable() { return kFields; }

const FieldRow* FindField(char key) {
  for (const FieldRow& field : kFields)
    if (field.key == UpperCaseChar(key)) return &field;
  return nullptr;
}

size_t FieldPlace(const FieldRow& field) { return static_cast<size_t>(&field - kFields.data()); }

int32_t FieldNumber(const PlayerRecord& r, char key) {
  switch (UpperCaseChar(key)) {
    case '3': return r.LordPlayerNumber;
    case '4': return r.VisitsToday;
    case '5': return r.Adoptions;
    case '6': return r.Lays;
    case '7': return r.FairyRescue;
    case '8': return r.HitMax;
    case '9': return r.Strength;
    case '0': return r.Defense;
    case 'A': return r.Charm;
    case 'B': return r.ForestFights;
    case 'C': return r.Gems;
    case 'D': return r.GoldFound;
    case 'E': return r.Wisdom;
    default: return 0;
  }
}

void SetFieldNumber(PlayerRecord& r, char key, int32_t value) {
  const auto low8 = static_cast<uint8_t>(value);
  const auto low16 = static_cast<int16_t>(static_cast<uint16_t>(value));
  switch (UpperCaseChar(key)) {
    case '3': r.LordPlayerNumber = low8; break;
    case '4': r.VisitsToday = low8; break;
    case '5': r.Adoptions = low8; break;
    case '6': r.Lays = low8; break;
    case '7': r.FairyRescue = low8; break;
    case '8': r.HitMax = low16; break;
    case '9': r.Strength = low16; break;
    case '0': r.Defense = low16; break;
    case 'A': r.Charm = low16; break;
    case 'B': r.ForestFights = low16; break;
    case 'C': r.Gems = low16; break;
    case 'D': r.GoldFound = value; break;
    case 'E': r.Wisdom = value; break;
    default: break;
  }
}

}  // namespace rod
