#include "database/player_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace rod {
namespace {

// Storing keeps as many low bits as the field holds; reading widens bytes without sign and
// the wider fields with theirs.
TEST(PlayerFields, NumbersKeepTheFieldsWidthAndSign) {
  const struct {
    const char* name;
    int32_t stored;
    int32_t read;
  } cases[] = {
      {"LordPlayerNumber", -1, 255},
      {"VisitsToday", 256 + 7, 7},
      {"FairyRescue", 2, 2},
      {"HitMax", -1, -1},
      {"Gems", 70000, 70000 - 65536},
      {"Charm", 32768, -32768},
      {"GoldFound", -2147483647 - 1, -2147483647 - 1},
      {"Wisdom", 2147483647, 2147483647},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerField& field = *PlayerFieldNamed(c.name);
    PlayerRecord record;
    field.SetNumber(record, c.stored);
    EXPECT_EQ(field.Number(record), c.read);
    // No other field moved.
    PlayerRecord other = record;
    field.SetNumber(other, 0);
    EXPECT_EQ(PackRecord(other), PackRecord(PlayerRecord{}));
  }
}

TEST(PlayerFields, TextsHaveTheRoomOfTheirRecordField) {
  const PlayerField& real = *PlayerFieldNamed("RealName");
  const PlayerField& lord = *PlayerFieldNamed("LordName");
  EXPECT_EQ(real.room, 50u);
  EXPECT_EQ(lord.room, 20u);
  PlayerRecord record;
  lord.SetText(record, std::string(30, 'x'));
  EXPECT_EQ(lord.Text(record), std::string(20, 'x'));
  EXPECT_EQ(record.RealName.length, 0);
  PlayerRecord copy;
  record.LordName.length = 2;
  lord.Copy(record, copy);
  EXPECT_EQ(lord.Text(copy), "xx");
  EXPECT_EQ(copy.LordName.chars, record.LordName.chars);  // the bytes behind the text too
  EXPECT_EQ(PlayerFieldNamed("Nobody"), nullptr);
}

// The table is in file order, so the batch modes' columns follow the record.
TEST(PlayerFields, TheTableNamesEveryFieldInFileOrder) {
  std::string names;
  for (const PlayerField& field : PlayerFields()) names += std::string(field.name) + " ";
  EXPECT_EQ(names,
            "RealName LordName LordPlayerNumber VisitsToday Adoptions Lays FairyRescue HitMax "
            "Strength Defense Charm ForestFights Gems GoldFound Wisdom ");
}

// The redraw after a write-back and the undo's notice find a field by its place in a
// FieldSet: each field of the table must stand where it does in the record.
TEST(PlayerFields, EachFieldsPlaceIsItsPlaceInAFieldSet) {
  PlayerRecord start;
  start.RealName.SetText("Ann");
  start.LordName.SetText("A");
  for (const PlayerField& field : PlayerFields()) {
    SCOPED_TRACE(field.name);
    PlayerRecord changed = start;
    if (field.kind == FieldKind::kText) {
      field.SetText(changed, "Other");
    } else {
      field.SetNumber(changed, field.Number(start) + 1);
    }
    FieldSet one;
    one.set(FieldPlace(field));
    EXPECT_EQ(DifferingFields(PackRecord(start), PackRecord(changed)), one);
  }
}

}  // namespace
}  // namespace rod
