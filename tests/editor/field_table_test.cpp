#include "editor/field_table.h"

#include <gtest/gtest.h>

#include "support/record_fixture.h"

namespace rod {
namespace {

// The redraw after a write-back and the undo's notice find a row by its field's place in a
// FieldSet: each row must stand where its field does in the record.
TEST(FieldTable, EachRowStandsAtItsFieldsPlaceInTheRecord) {
  const PlayerRecord start = testing::BusyPlayer("Ann", "A");
  for (const FieldRow& field : FieldTable()) {
    SCOPED_TRACE(field.key);
    PlayerRecord changed = start;
    if (field.key == '1') {
      changed.RealName.SetText("Other");
    } else if (field.key == '2') {
      changed.LordName.SetText("Other");
    } else {
      SetFieldNumber(changed, field.key, FieldNumber(start, field.key) + 1);
    }
    FieldSet one;
    one.set(FieldPlace(field));
    EXPECT_EQ(DifferingFields(PackRecord(start), PackRecord(changed)), one);
    EXPECT_EQ(FindField(field.key), &field);
  }
}

}  // namespace
}  // namespace rod
