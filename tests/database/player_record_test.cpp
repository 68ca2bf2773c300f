/*
 * Checks the 97-byte packed form of a player record. It covers where each field sits and in what
 * byte order, and that unpacking then packing gives back every byte, even length bytes past a
 * name's room. It also covers how SetText treats a name's length byte and the old chars behind it,
 * and how DifferingFields and TakeFields treat the bytes as whole fields. Records and byte strings
 * come from the record fixture's helpers, so each test compares raw bytes.
 */
#include "database/player_record.h"

#include <gtest/gtest.h>

#include "support/record_fixture.h"

namespace rod {
namespace {

using testing::ToRecordBytes;
using testing::ToString;

TEST(PlayerRecord, FieldsSitAtTheirOffsetsLittleEndian) {
  PlayerRecord record;
  record.RealName.SetText("Bob");
  record.LordName.SetText("`%Al");
  record.LordPlayerNumber = 200;
  record.VisitsToday = 11;
  record.Adoptions = 21;
  record.Lays = 255;
  record.FairyRescue = 7;
  record.HitMax = -2;
  record.Strength = 0x1234;
  record.Defense = -32768;
  record.Charm = 32767;
  record.ForestFights = 1;
  record.Gems = 16001;
  record.GoldFound = -1000000001;
  record.Wisdom = 0x01020304;
  const std::string bytes = ToString(PackRecord(record));
  ASSERT_EQ(bytes.size(), 97u);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x03"
                                            "Bob",
                                            4));
  EXPECT_EQ(bytes.substr(51, 5), std::string("\x04`%Al", 5));
  // The one-byte fields sit at 72 to 76: 200 packs as 0xC8, 11 as 0x0B, 21 as 0x15 and 255 as
  // 0xFF.
  EXPECT_EQ(bytes.substr(72, 5), std::string("\xC8\x0B\x15\xFF\x07", 5));
  // The two-byte fields start at 77, low byte first: -2 is FE FF, 0x1234 is 34 12, -32768 is 00 80
  // and 16001 (0x3E81) is 81 3E.
  EXPECT_EQ(bytes.substr(77, 12),
            std::string("\xFE\xFF\x34\x12\x00\x80\xFF\x7F\x01\x00\x81\x3E", 12));
  // The four-byte fields start at 89: -1000000001 is 0xC46535FF, so FF 35 65 C4, then 0x01020304
  // as 04 03 02 01.
  EXPECT_EQ(bytes.substr(89, 8), std::string("\xFF\x35\x65\xC4\x04\x03\x02\x01", 8));
}

TEST(PlayerRecord, EveryByteRoundTrips) {
  std::vector<std::string> samples = {std::string(97, '\0'), std::string(97, '\xFF'),
                                      testing::PatternRecordBytes(7)};
  std::string corrupt = testing::PatternRecordBytes(3);
  corrupt[0] = 51;       // one above the room of RealName
  corrupt[51] = '\xC8';  // far above the room of LordName
  samples.push_back(corrupt);
  for (const std::string& sample : samples) {
    // Packing after unpacking must keep the corrupt length bytes and every byte past each name's
    // length exactly as loaded.
    EXPECT_EQ(ToString(PackRecord(UnpackRecord(ToRecordBytes(sample)))), sample);
  }
  const PlayerRecord record = UnpackRecord(ToRecordBytes(corrupt));
  // Text() clamps a length above the room, so 51 gives all 50 chars of RealName and 200 gives all
  // 20 of LordName.
  EXPECT_EQ(record.RealName.Text(), corrupt.substr(1, 50));
  EXPECT_EQ(record.LordName.Text(), corrupt.substr(52, 20));
}

TEST(PlayerRecord, NewNamesKeepTheTailOfOlderLongerOnes) {
  PlayerRecord record;
  record.RealName.SetText("Abcdefghij");
  // A shorter name rewrites only the length byte and its own three chars, so bytes 4 to 10 still
  // hold "defghij".
  record.RealName.SetText("Xyz");
  EXPECT_EQ(record.RealName.length, 3);
  EXPECT_EQ(ToString(PackRecord(record)).substr(0, 11), std::string("\x03Xyzdefghij", 11));

  // Texts longer than the room are cut: 60 chars store 50, length byte 0x32, and exactly 20 fit
  // LordName as 0x14.
  record.RealName.SetText(std::string(60, 'r'));
  record.LordName.SetText(std::string(20, 'l'));
  const std::string bytes = ToString(PackRecord(record));
  EXPECT_EQ(bytes.substr(0, 51), "\x32" + std::string(50, 'r'));
  EXPECT_EQ(bytes.substr(51, 21), "\x14" + std::string(20, 'l'));
}

TEST(PlayerRecord, ACorruptLengthSurvivesUntilTheNameIsEdited) {
  std::string bytes = testing::PatternRecordBytes(5);
  bytes[51] = 99;
  PlayerRecord record = UnpackRecord(ToRecordBytes(bytes));
  // Setting the very text it already shows, the 20 chars Text() clamps to, leaves the loaded
  // length byte at 99.
  record.LordName.SetText(record.LordName.Text());
  EXPECT_EQ(record.LordName.length, 99);
  record.LordName.SetText("Ann");
  EXPECT_EQ(record.LordName.length, 3);
  EXPECT_EQ(record.LordName.Text(), "Ann");
}

// Each field whole: a name with its length byte and the bytes behind its text, a number
// with all its bytes.
TEST(PlayerRecord, FieldsDifferAndAreTakenWhole) {
  struct Case {
    size_t byte;  // the one byte changed
    size_t field;
  } cases[] = {{0, 0},  {50, 0},  {51, 1},  {71, 1},  {72, 2},  {76, 6},  {77, 7},
               {78, 7}, {87, 12}, {88, 12}, {89, 13}, {92, 13}, {93, 14}, {96, 14}};
  // Each case flips one byte at a field's edge: 0 and 50 bound RealName, 51 and 71 LordName, 72
  // and 76 the first and last one-byte fields, and 77 and 78 both bytes of HitMax, on to Wisdom at
  // 93 to 96.
  const RecordBytes base = ToRecordBytes(testing::PatternRecordBytes(4));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.byte);
    RecordBytes other = base;
    // XOR with 0x5A changes any byte value, so exactly one field differs.
    other[c.byte] ^= 0x5A;
    FieldSet one;
    one.set(c.field);
    EXPECT_EQ(DifferingFields(base, other), one);
    EXPECT_EQ(DifferingFields(other, base), one);
    // TakeFields takes the fields in the set from the second record and every other field from the
    // first.
    EXPECT_EQ(TakeFields(base, other, one), other);
    EXPECT_EQ(TakeFields(base, other, ~one), base);
  }
  EXPECT_EQ(DifferingFields(base, base), FieldSet{});
  const RecordBytes zero{};
  EXPECT_EQ(DifferingFields(base, zero).count(), kPlayerFieldCount);
  // Taking every field gives the zero record only if the fields together cover all 97 bytes.
  EXPECT_EQ(TakeFields(base, zero, FieldSet{}.set()), zero);
}

}  // namespace
}  // namespace rod
